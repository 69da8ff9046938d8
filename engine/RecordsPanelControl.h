#pragma once
// What the game, the players and the tournament ask of the records panel that lies on the game
// window, without knowing it: the panel (stats/RecordsPanel) implements it, keeps the answer to
// endOfGameOffersShown() as its own state and writes the panel's controls itself. shell/App gives
// the panel to Core (Core::setRecordsPanel); until then, and in a program without the panel, the
// requests do nothing.
#include <QString>

namespace quinx {

class RecordsPanelControl {
public:
    virtual ~RecordsPanelControl() = default;
    // The frame of the best and worst tables goes: a game takes the sheet again.
    virtual void hide() = 0;
    // The series box closes.
    virtual void hideSeries() = 0;
    // The offers of the end of a game go (a new game, the last throw, the ranking) with the line
    // of the average.
    virtual void hideEndOfGameOffers() = 0;
    // Whether those offers are up: an ordinary game ended and its panel is still shown.
    virtual bool endOfGameOffersShown() const = 0;
    // The line of the average alone goes.
    virtual void hideAverage() = 0;
    // The line of the average invites to a new game ("Clique sur ce petit dé !").
    virtual void inviteToNewGame() = 0;
    // The line of the average tells the player's exact average after the game just ended.
    virtual void showExactAverage(const QString &average) = 0;
    // Every row of the tables and the series' list are emptied (the game is reset).
    virtual void clearTables() = 0;
    // The keyboard focus goes to the panel's OK.
    virtual void focusOk() = 0;
    // The focus on the offer of a new game, shown after an ordinary game ended.
    virtual void focusNewGameOffer() = 0;
};

} // namespace quinx
