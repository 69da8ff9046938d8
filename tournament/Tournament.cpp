// The rounds of a tournament: the menu entry, the end of every game, the standings computation,
// the lead gap and the return to normal play.
#include "Tournament.h"

#include "engine/Core.h"
#include "platform/Colours.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <algorithm>

namespace quinx {

QStringList TournamentState::names() const
{
    // The names come in turn order, so index p-1 holds participant p.
    QStringList n;
    for (const Participant &p : participants)
        n << p.name;
    return n;
}

int Standings::tiedLeaderCount() const
{
    // Only rankParticipants sets tiedFirst, and only when the first two averages are equal, so a
    // lone leader gives a count of 0. For example, four rows with the first two at 4550 hundredths
    // give 2.
    const auto tied = std::count_if(rows.cbegin(), rows.cend(), [](const StandingRow &r) { return r.tiedFirst; });
    return tied >= 2 ? int(tied) : 0;
}

// m_view is declared after the three FormModels, so they are built before makeView is given
// references to them. m_computers is built with *this before this body runs.
Tournament::Tournament(Core &app, advisor::Advisor &advisor, const TournamentViewMaker &makeView)
    : a(app), m_advisor(advisor), m_computers(app, advisor, *this),
      m_view(makeView({m_options, m_standingsForm, m_trophy}))
{
    // The champion's blink ticks every 300 ms through onChampionTick, as long as the timer runs
    // (championBlinking).
    m_timChampion.setInterval(300);
    QObject::connect(&m_timChampion, &QTimer::timeout, &m_timChampion, [this] { onChampionTick(); });
    resetStandingsModel();
    // Clearing this after the reset makes the first TournoiAfficheTableau reset the standings
    // model again.
    m_standingsOpen = false;
}

void Tournament::setSheetColours(bool tournament) { a.gameView().showTournamentColours(tournament); }

void Tournament::TournoiCleanVariables()
{
    // The state is emptied but turnIndex is set to 1, so name(turnIndex) and titreTournoi() point
    // at the first participant once participants are set.
    m_st = TournamentState{};
    m_st.turnIndex = 1;
    m_computers.stop();
}

QString Tournament::titreTournoi() const
{
    return QCoreApplication::translate("Tournoi", " QUINX - TOURNOI EN COURS          Manche ")
           + QString::number(m_st.currentRound) + QCoreApplication::translate("Tournoi", " sur ")
           + QString::number(m_st.roundCount) + QCoreApplication::translate("Tournoi", "          Joueur ")
           + QString::number(m_st.turnIndex) + QCoreApplication::translate("Tournoi", " sur ")
           + QString::number(m_st.participantCount()) + QCoreApplication::translate("Tournoi", " : ")
           + upperName(m_st.name(m_st.turnIndex));
}

void Tournament::menuTournoi()
{
    // With no tournament running, this entry opens the setup window instead of stopping anything.
    if (!a.s.tournamentActive) {
        a.joueSon(SoundId::Photo, false);
        TournoiCleanVariables();
        if (m_views)
            m_views->showOptions(true);
        a.focusBackToMain();
        return;
    }
    // A computer's turn is never cut short here. The question is asked once that turn is over.
    if (m_computers.playing()) {
        // The computer finishes its turn first; the question comes between two turns.
        m_computers.requestStop();
        return;
    }
    askToStop();
}

void Tournament::askToStop()
{
    // On No nothing changes and the tournament goes on.
    if (!a.msg.askYes(QCoreApplication::translate("Tournoi", "TOURNOI EN COURS"),
                      QCoreApplication::translate("Tournoi", "Veux-tu arrêter ce tournoi en cours ?")))
        return;
    a.s.tournamentActive = false;
    a.s.gameInProgress = false;
    m_holdsGameWindow = false;
    emit a.events.availabilityChanged();
    // The flags are cleared and availabilityChanged is emitted before the computers stop and the
    // sheet goes back to the ordinary colours.
    m_computers.stop();
    setSheetColours(false);
    a.recordsPanel().inviteToNewGame();
    a.recordsPanel().hideEndOfGameOffers();
    a.gameView().showTarget(false);
    retourJeuNormal();
}

void Tournament::retourJeuNormal()
{
    a.game.effaceDes();
    a.s.selectionFromGame = true;
    a.s.returnToSelection = true;
    if (m_views)
        m_views->enableMain(false);
    emit a.events.tournamentStopped();
}

void Tournament::TournoiEndGame()
{
    // An out-of-range turn (for example 0 after TournoiCleanVariables with no participant) records
    // nothing.
    const int p = m_st.turnIndex;
    if (p < 1 || p > m_st.participantCount())
        return;

    showGameOver();
    const qint32 score = finalScore();
    recordScore(p, score);
    // lastOfTournament is true only for the last participant of the last manche. The score is
    // already recorded, so a stop asked for now comes after it.
    m_computers.gameEnded(p == m_st.participantCount() && m_st.currentRound == m_st.roundCount);
    if (!a.s.tournamentActive)
        return; // stopped at the end of a computer's game

    // Next participant, or the end of the manche with its standings.
    ++m_st.turnIndex;
    // Wrapping past the last participant ends a manche. The box names participantCount(), which is
    // p, the one who just played, and the standings use currentRound already raised.
    if (m_st.turnIndex > m_st.participantCount()) {
        m_st.turnIndex = 1;
        ++m_st.currentRound;
        a.msg.say(QCoreApplication::translate("Tournoi", " T O U R N O I"),
                  upperName(m_st.name(m_st.participantCount())) + QCoreApplication::translate("Tournoi", " : ")
                      + QString::number(score) + QCoreApplication::translate("Tournoi", " points"));
        TournoiAfficheTableau();
    }

    // With 3 manches, the end of the third raises currentRound to 4, which ends the tournament.
    // passSheetOn is then skipped, and the final form takes the place of the box and the title.
    if (m_st.currentRound > m_st.roundCount) {
        // The tournament is over.
        a.joueSon(SoundId::BigClap, false);
        finalForm();
        if (m_views)
            m_views->showMain(false);
    } else {
        passSheetOn(score);
    }
    // The next game is set up here only when passSheetOn has not left it to the standings.
    if (!m_st.standingsPending) {
        a.game.nouveauJeu();
        m_computers.gameSetUp();
    }
}

void Tournament::showGameOver()
{
    a.s.gameInProgress = false;
    a.s.gameAreaShown = false;
    emit a.events.availabilityChanged();
    a.gameView().showScoreFinal(true);
    a.gameView().showSheetOpen(false);
}

qint32 Tournament::finalScore()
{
    GameSession &s = a.s;
    // Nobody leaves with nothing.
    if (a.game.sheet().scoreTotal() == 0) {
        a.msg.say(QCoreApplication::translate("Tournoi", "         SCORE DE ") + upperName(s.currentPlayerName)
                      + QStringLiteral(" = 0 "),
                  QCoreApplication::translate("Tournoi", "      Comment as-tu fait pour ne marquer aucun point ?")
                      + CRLF
                      + QCoreApplication::translate("Tournoi",
                                                    "Allez je t'en donne quand même un pour ne pas te ridiculiser..."));
        // The total is read again after giveOnePoint, and that is the value returned and recorded.
        a.game.giveOnePoint();
        a.game.showSheet();
    }
    return a.game.sheet().scoreTotal();
}

void Tournament::recordScore(int p, qint32 score)
{
    // Participant p is at index p-1 in every list.
    const int i = p - 1;
    // The first manche overwrites whatever the lists held. Later manches fold the score in: scores
    // 120, 90 and 150 give best 150, worst 90 and total 360.
    if (m_st.currentRound == 1) {
        m_st.bestScores[i] = score;
        m_st.worstScores[i] = score;
        m_st.totalScores[i] = score;
    } else {
        if (score > m_st.bestScores[i])
            m_st.bestScores[i] = score;
        if (score < m_st.worstScores[i])
            m_st.worstScores[i] = score;
        m_st.totalScores[i] += score;
    }
    // leadTotal only ever rises. It is the highest total reached so far, whoever holds it.
    if (m_st.totalScores[i] > m_st.leadTotal)
        m_st.leadTotal = m_st.totalScores[i];
    // A manche beyond the size of gameScores[i] is left out of the per-game list, but still counts
    // in best, worst and total.
    if (m_st.currentRound >= 1 && m_st.currentRound <= m_st.gameScores[i].size())
        m_st.gameScores[i][m_st.currentRound - 1] = score;
}

void Tournament::passSheetOn(qint32 score)
{
    // After the last participant of a manche the standings come first.
    if (m_st.turnIndex == 1) {
        // turnIndex is 1 here only just after a manche wrapped, so no box names the next player.
        // The standings will show who plays next.
        m_st.standingsPending = true;
    } else {
        a.msg.say(QCoreApplication::translate("Tournoi", " T O U R N O I"),
                  upperName(m_st.name(m_st.turnIndex - 1)) + QCoreApplication::translate("Tournoi", " : ")
                      + QString::number(score) + QCoreApplication::translate("Tournoi", " points") + CRLF + CRLF
                      + QCoreApplication::translate("Tournoi", "Joueur suivant : ")
                      + upperName(m_st.name(m_st.turnIndex)));
    }
    a.gameView().showTitle(titreTournoi());
}

bool Tournament::gameEnded()
{
    // gameEnded reports false exactly once per manche and clears the flag, so the next game end
    // starts fresh.
    TournoiEndGame();
    if (!m_st.standingsPending)
        return true;
    m_st.standingsPending = false;
    return false;
}

QList<StandingRow> rankParticipants(const TournamentState &st, int completedRounds, QChar separator)
{
    QList<StandingRow> rows;
    for (int p = 1; p <= st.participantCount(); ++p) {
        StandingRow r;
        r.participant = p;
        r.name = st.name(p);
        r.computer = st.computerLevel(p);
        r.best = st.bestScores.value(p - 1);
        r.worst = st.worstScores.value(p - 1);
        r.total = st.total(p);
        // Each row keeps only the completed manches' scores. A negative count is clamped to none.
        r.scores = st.gameScores.value(p - 1).mid(0, qMax(completedRounds, 0));
        // The average is split at the separator of its formatted text. For 45.50, whole is 45 and
        // decimals is 50, which gives hundredths 4550, averageField 045.50 and shownAverage
        // roundHalfEven(45.5), which is 46.
        const QString text = formatAverage(st.total(p), completedRounds, separator);
        const int sep = text.indexOf(separator);
        const QString whole = text.left(sep);
        const QString decimals = text.mid(sep + 1);
        r.hundredths = whole.toLongLong() * 100 + decimals.toLongLong();
        r.averageField = whole.rightJustified(3, QChar('0')) + separator + decimals;
        r.shownAverage = roundHalfEven(double(r.hundredths) / 100.0);
        rows << r;
    }
    // The sort is stable and descending on every key: higher hundredths, then the name later in
    // collation, then best and worst compared as their decimal text rather than as numbers.
    std::stable_sort(rows.begin(), rows.end(), [](const StandingRow &x, const StandingRow &y) {
        if (x.hundredths != y.hundredths)
            return x.hundredths > y.hundredths;
        if (const int c = collateNames(x.name, y.name))
            return c > 0;
        if (const int c = collateNames(QString::number(x.best), QString::number(y.best)))
            return c > 0;
        return collateNames(QString::number(x.worst), QString::number(y.worst)) > 0;
    });
    // Ranks run 1, 2, 3... even through ties. tiedFirst stays false for every row unless the first
    // two hundredths are equal.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].rank = i + 1;
    // The first place is shared when the first two-decimal averages are equal.
    if (rows.size() >= 2 && rows[0].hundredths == rows[1].hundredths)
        for (StandingRow &r : rows)
            r.tiedFirst = r.hundredths == rows[0].hundredths;
    return rows;
}

void Tournament::TournoiAfficheTableau()
{
    // currentRound has already been raised at the end of the manche, so k is the number of manches
    // completed.
    const int k = m_st.currentRound - 1;
    // After the last manche, remaining is false: no sound plays and no window opens from here, and
    // finalForm takes over.
    const bool remaining = m_st.currentRound <= m_st.roundCount;
    if (!m_standingsOpen)
        resetStandingsModel();

    if (remaining)
        a.joueSon(SoundId::Photo, false);

    m_standings.rows = rankParticipants(m_st, k, a.s.decimalSeparator);
    m_standings.completedRounds = k;
    m_standings.final = false;
    m_blink = StandingsBlink::Still;
    showStandingsForm();

    if (remaining) {
        BriefBoxes waiting(a.msg, false); // the standings wait for the players, whoever has just played
        if (m_views)
            m_views->showStandings(true);
        a.gameView().focusThrow();
    }
}

LeadGap Tournament::leadGap() const
{
    const qint32 t = m_st.total(m_st.turnIndex);
    const qint32 lead = m_st.leadTotal;
    if (t == lead)
        return {lead != 0 ? LeadGap::Kind::Leading : LeadGap::Kind::NoScoreYet, 0};
    // The first of a manche is told how far behind; the others what this game must bring.
    if (m_st.turnIndex == 1)
        return {LeadGap::Kind::Behind, lead - t};
    // Equal totals count as leading (or no score when both are 0), so overtaking needs one point
    // more. With a lead of 300 and 250 points, the first of a manche is told Behind 50, and the
    // others ToLead 51.
    return {LeadGap::Kind::ToLead, lead - t + 1};
}

void Tournament::imaCibleClick()
{
    const LeadGap gap = leadGap();
    const QString name = a.s.currentPlayerName;
    // The plural s is added only above one point, so a gap of exactly 1 reads "1 point".
    const QString points = QString::number(gap.points) + QCoreApplication::translate("Tournoi", " point")
                           + (gap.points > 1 ? QStringLiteral("s") : QString());
    switch (gap.kind) {
    case LeadGap::Kind::Leading:
        a.msg.say(QCoreApplication::translate("Tournoi", "   Continue ") + name
                      + QCoreApplication::translate("Tournoi", " !"),
                  QCoreApplication::translate("Tournoi", "C'est toi qui es en tête."));
        return;
    case LeadGap::Kind::NoScoreYet:
        a.msg.say(QCoreApplication::translate("Tournoi", " Calmos ! "),
                  QCoreApplication::translate("Tournoi", "Joue d'abord") + CRLF
                      + QCoreApplication::translate("Tournoi", "il n'y a pas encore") + CRLF
                      + QCoreApplication::translate("Tournoi", "de score."));
        return;
    case LeadGap::Kind::Behind:
        a.msg.say(QCoreApplication::translate("Tournoi", "   Courage ") + name
                      + QCoreApplication::translate("Tournoi", " !"),
                  QCoreApplication::translate("Tournoi", "Tu n'as que ") + points
                      + QCoreApplication::translate("Tournoi", " de retard..."));
        return;
    case LeadGap::Kind::ToLead:
        a.msg.say(QCoreApplication::translate("Tournoi", "   Courage ") + name
                      + QCoreApplication::translate("Tournoi", " !"),
                  QCoreApplication::translate("Tournoi", "Pour passer en tête il te faut faire ") + points
                      + QStringLiteral("."));
        return;
    }
}

} // namespace quinx
