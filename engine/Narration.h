#pragma once
// What a player who plays by ear is told, in words: each throw with its dice and the dice kept, a
// die kept or released, an entry with its points and the new total (and the bonus when it comes),
// the announcements and reproaches once each, and the end of a game. The game's signals bring the
// facts; the texts wait in `take()` until the window has drawn the step, and the window hands them
// to the screen reader. Nothing is put into words while no reader listens.
// The readings on demand (the dice, the free categories with what the dice would score there)
// are plain functions of the dice and the sheet.
#include "engine/Category.h"
#include "engine/Dice.h"
#include "engine/ScoreSheet.h"
#include "engine/Suggestions.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace quinx {

class Core;

class Narrator : public QObject {
    Q_OBJECT
public:
    explicit Narrator(Core &core);

    // Whether a screen reader listens now; until one is set, nobody does.
    void setListening(std::function<bool()> listening) { m_listening = std::move(listening); }

    // The texts of the steps since the last call, in order, as one text; empty when nothing was said.
    QString take();
    // The category announced since the last take() ("Full !"), which needs no suggestion besides.
    std::optional<Category> announcedCategory() const { return m_announced; }

    // News of the subsystems on the game window (a computer's turn, the last throw shown again),
    // said after the game's own steps of the moment.
    void tell(const QString &text);

    // The facts, as the game reports them.
    void thrown(int throwNumber, const Dice &dice);
    void dieToggled(int die, bool kept);
    void entered(Category c, const ScoreSheet &sheet);
    void announced(const rules::Announcement &an);
    void gameOver(int finalScore);
    void tournamentGameOver(const QString &name, int score);

private:
    bool listening() const { return m_listening && m_listening(); }
    void say(const QString &text);

    Core &a;
    std::function<bool()> m_listening;
    QStringList m_pending;
    std::optional<Category> m_announced;
};

// The words of a category ("les 3", "Full"), of its points ("1 point", "30 points").
QString spokenCategory(Category c);
// The caption of a category's box on the sheet ("3", "Brelan", "Suite 30").
QString sheetCaption(Category c);
QString spokenPoints(int points);
// "Essai 2 : 3, 5, 5, 2, 6 ; gardés : les deux 5" (throwNumber 0: no throw number).
QString spokenThrow(int throwNumber, const Faces &faces, const DiceFlags &kept);
// The dice again, or that none is thrown yet; the last throw of the game while its view is up.
QString diceReading(const Dice &dice, bool lastThrowShown = false);
// The last throw of the game, shown again on the sheet: "Dernier lancer : 3, 5, 5, 2, 6."
QString lastThrowReading(const Dice &dice);
// What Enter says when a third throw is on the table and no category has the focus.
QString chooseCue();
// The free categories with what these dice would score there, then the subtotal, bonus and total.
QString sheetReading(const ScoreSheet &sheet, const Dice &dice);

} // namespace quinx
