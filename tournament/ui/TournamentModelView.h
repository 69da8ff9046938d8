#pragma once
// The tournament's three windows as its view (tournament/Tournament): the setup, the standings and
// the trophy written onto their models under the controls' names, with the Part's captions and
// colours.
#include "tournament/Tournament.h"

namespace quinx {

class TournamentModelView : public TournamentView {
public:
    // Names the three models' controls.
    explicit TournamentModelView(const TournamentWindowModels &models);

    void showSetupStart(const std::array<int, 8> &gameCounts) override;
    void showSetup(const TournamentSetup &s) override;
    void focusSetup(SetupFocus where) override;
    void selectTypedName() override;
    void showStandings(const Standings &standings, int rounds, const QString &nextPlayer,
                       StandingsBlink blink) override;
    void showTrophyStart() override;
    void showWinner(const QString &name) override;

private:
    FormModel &m_options;
    FormModel &m_standings;
    FormModel &m_trophy;
};

// The TournamentViewMaker of the program and of the tests.
std::unique_ptr<TournamentView> makeTournamentModelView(const TournamentWindowModels &models);

} // namespace quinx
