#pragma once
// The game window's controls as the game's view: each thing the game tells (engine/GameView) is
// written onto the window's model under the controls' names (engine/MainNames), which the binder
// renders (platform/qt/Widgets).
#include "engine/GameView.h"

namespace quinx {

class GameModelView : public GameView {
public:
    // Names the window's controls (engine/ui/MainNames).
    explicit GameModelView(FormModel &window);

    void showStart() override;
    void showScoreBox(Category c, std::optional<int> score, std::optional<int> preview) override;
    void showCategoryFree(Category c, bool free) override;
    void showTotals(std::optional<int> upperSubtotal, std::optional<int> bonus, int total) override;
    void showSheetOpen(bool open) override;
    void showSheetOwner(const QString &name) override;
    void showScoreFinal(bool final) override;
    void showSheetVisible(bool shown) override;
    void showTournamentColours(bool tournament) override;
    void showDieFace(int die, std::optional<int> face, int drawing) override;
    void showDieKept(int die, bool kept) override;
    void showDiceSum(std::optional<int> sum) override;
    void showDiceArea(bool shown) override;
    void showThrowButton(bool shown) override;
    void showThrowLabel(bool shown) override;
    void showThrowNumber(int number) override;
    void showThrowAllowed(bool allowed) override;
    void showAnnouncement(const QString &text, const std::optional<QString> &reproach, bool lit) override;
    void clearAnnouncement() override;
    void focusThrow() override;
    void focusCategory(Category c) override;
    void focusNowhere() override;
    void showTarget(bool shown) override;
    void showTitle(const QString &title) override;
    void showSwitches(bool sound, bool suggestions, bool pointsPreview) override;
    void showNextLanguage(Language language) override;
    void showInstantComputers(bool instant) override;
    void showSavingNotice(const QString &text) override;

private:
    FormModel &m;
};

// The GameViewMaker of the program and of the tests.
std::unique_ptr<GameView> makeGameModelView(FormModel &window);

} // namespace quinx
