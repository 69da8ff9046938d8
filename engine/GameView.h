#pragma once
// What the game tells the game window, in the game's own terms: a box of the sheet shows a score,
// a die shows a face, the announcement blinks, the throw button waits. The window's ui
// (engine/ui/GameModelView) puts each on its controls; a test may record what it was told.
#include "engine/Category.h"
#include "platform/Language.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace quinx {

class FormModel;

class GameView {
public:
    virtual ~GameView() = default;

    // The dice area and the sheet as a new program shows them: captions and colours.
    virtual void showStart() = 0;

    // The sheet
    // A category's box: its score once filled, else the greyed preview of what the dice on the
    // table would take, else nothing.
    virtual void showScoreBox(Category c, std::optional<int> score, std::optional<int> preview) = 0;
    // A category's button takes clicks while the category is free.
    virtual void showCategoryFree(Category c, bool free) = 0;
    // The upper part's subtotal (none before its first box), the bonus (none until decided) and
    // the total.
    virtual void showTotals(std::optional<int> upperSubtotal, std::optional<int> bonus, int total) = 0;
    // The sheet's two parts take clicks while dice are on the table.
    virtual void showSheetOpen(bool open) = 0;
    // The sheet in sight, or put away for a table.
    virtual void showSheetVisible(bool shown) = 0;
    // The sheet's colours: a tournament's, or an ordinary game's.
    virtual void showTournamentColours(bool tournament) = 0;
    // Whose sheet it is, and whether its total is the game's final score.
    virtual void showSheetOwner(const QString &name) = 0;
    virtual void showScoreFinal(bool final) = 0;

    // The dice
    // A die's face (none: no die on the table) in one of its two drawings (0 or 1).
    virtual void showDieFace(int die, std::optional<int> face, int drawing) = 0;
    virtual void showDieKept(int die, bool kept) = 0;
    // The sum of the dice on the table; none without dice.
    virtual void showDiceSum(std::optional<int> sum) = 0;
    // The dice and their sum in sight, or put away; the throw button likewise.
    virtual void showDiceArea(bool shown) = 0;
    virtual void showThrowButton(bool shown) = 0;
    // "Essai n°" shown with the dice of a turn, and the number of the throw (0: none).
    virtual void showThrowLabel(bool shown) = 0;
    virtual void showThrowNumber(int number) = 0;
    // The throw button takes clicks.
    virtual void showThrowAllowed(bool allowed) = 0;

    // The announcement of a throw, in one of its two blink phases; the reproach with it, when the
    // throw deserves one (none: the line stays as it is).
    virtual void showAnnouncement(const QString &text, const std::optional<QString> &reproach, bool lit) = 0;
    virtual void clearAnnouncement() = 0;

    // Where the keyboard waits: the throw button, a category's button, or nowhere in particular.
    virtual void focusThrow() = 0;
    virtual void focusCategory(Category c) = 0;
    virtual void focusNowhere() = 0;

    // The tournament's target, which tells what it takes to lead.
    virtual void showTarget(bool shown) = 0;

    // The window's title (the player and the game's number).
    virtual void showTitle(const QString &title) = 0;
    // The marks of the switches in the menus, of the language the next start takes, and of the
    // computers' instant play.
    virtual void showSwitches(bool sound, bool suggestions, bool pointsPreview) = 0;
    virtual void showNextLanguage(Language language) = 0;
    virtual void showInstantComputers(bool instant) = 0;
    // The saving line: what the saving has to say, or nothing.
    virtual void showSavingNotice(const QString &text) = 0;
};

// Makes the game window's view over its model (the program's and the tests' is
// engine/ui/GameModelView).
using GameViewMaker = std::function<std::unique_ptr<GameView>(FormModel &window)>;

} // namespace quinx
