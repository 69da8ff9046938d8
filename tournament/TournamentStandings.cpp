// The standings window and the winner window: their provisional and final forms, the scores
// panel, the exact average, the blinking winner and the way out of a tournament.
#include "Tournament.h"

#include "engine/Core.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <algorithm>

namespace quinx {

// Starts from blank standings with a still winner label, stops the blink timer and marks the
// window as open. finalForm calls it when the window is not open yet.
void Tournament::resetStandingsModel()
{
    m_standings = Standings{};
    m_blink = StandingsBlink::Still;
    showStandingsForm();
    m_timChampion.stop();
    m_view->showTrophyStart();
    m_standingsOpen = true;
}

bool championInBlue(const Standings &standings, StandingsBlink blink)
{
    switch (blink) {
    case StandingsBlink::Shown: return true;
    case StandingsBlink::Hidden: return false;
    case StandingsBlink::Still: break;
    }
    // When still, the leader is shown in blue unless the first two rows show the same average. For
    // example, 212 and 212 gives no blue; a single row is blue.
    const QList<StandingRow> &rows = standings.rows;
    return !(rows.size() >= 2 && rows[0].shownAverage == rows[1].shownAverage);
}

QString spokenStandingRow(const StandingRow &row, int place)
{
    // A computer's name says what it is ("Ordi Maître").
    return QCoreApplication::translate("Tournoi", "%1. %2 : moyenne %3").arg(place).arg(row.name).arg(row.shownAverage);
}

QString Tournament::spokenStandings() const
{
    const Standings &s = m_standings;
    const int rounds = m_st.roundCount;
    QString text =
        s.final ? QCoreApplication::translate("Tournoi", "Classement final.")
                : QCoreApplication::translate("Tournoi", "Classement après %1 sur %2.")
                      .arg(s.completedRounds <= 1
                               ? QCoreApplication::translate("Tournoi", "%n manche", nullptr, s.completedRounds)
                               : QCoreApplication::translate("Tournoi", "%n manches", nullptr, s.completedRounds))
                      .arg(rounds);
    QStringList rows;
    // In the final standings, every row flagged tiedFirst is read out as place 1; every other row
    // is read out by its position.
    const bool sharedFinal = s.final && s.tiedLeaderCount() != 0;
    for (int r = 1; r <= s.rows.size(); ++r) {
        const StandingRow &row = s.rows[r - 1];
        rows << spokenStandingRow(row, sharedFinal && row.tiedFirst ? 1 : r);
    }
    text += QLatin1Char(' ') + rows.join(QCoreApplication::translate("Tournoi", " ; ")) + QLatin1Char('.');
    if (!s.final) {
        // Provisional standings end by naming the next player, participant 1 of m_st.
        text += QLatin1Char(' ')
                + QCoreApplication::translate("Tournoi", "Joueur suivant : %1.").arg(upperName(m_st.name(1)));
    } else if (!s.rows.isEmpty()) {
        if (sharedFinal) {
            QStringList first;
            for (const StandingRow &row : s.rows)
                if (row.tiedFirst)
                    first << row.name;
            text += QLatin1Char(' ')
                    + QCoreApplication::translate("Tournoi", "Premiers ex æquo : %1.")
                          .arg(first.join(QCoreApplication::translate("Tournoi", " et ")));
        } else {
            text += QLatin1Char(' ')
                    + QCoreApplication::translate("Tournoi", "Et le vainqueur est : %1 !").arg(s.rows.first().name);
        }
    }
    return text;
}

void Tournament::showStandingsForm() { m_view->showStandings(m_standings, m_st.roundCount, m_st.name(1), m_blink); }

void Tournament::standingsClosed()
{
    m_standingsOpen = false;
    m_timChampion.stop();
}

void Tournament::closeStandingsWindow()
{
    if (m_views)
        m_views->closeStandings();
    standingsClosed();
}

int Tournament::participantNamed(const QString &name) const
{
    // Participants are numbered from 1, and 0 means no participant has that name.
    for (int p = 1; p <= m_st.participantCount(); ++p)
        if (m_st.name(p) == name)
            return p;
    return 0;
}

QStringList Tournament::getPointsTournoi(int p) const
{
    QStringList lines;
    const QList<qint32> scores = m_st.gameScores.value(p - 1);
    // Only finished rounds are listed: with currentRound 4, rounds 1 to 3 appear. value() gives 0
    // for a missing entry.
    for (int r = 1; r <= m_st.currentRound - 1; ++r)
        lines << QStringLiteral("   ") + QString::number(r) + QStringLiteral(" - ")
                     + QString::number(scores.value(r - 1));
    return lines;
}

void Tournament::standingsNameClick(int i)
{
    if (i < 1 || i > m_standings.rows.size())
        return;
    const StandingRow &row = m_standings.rows[i - 1];
    a.joueSon(SoundId::Plop, false);
    QStringList lines;
    lines << QStringLiteral("      ") + upperName(row.name) << QStringLiteral("   ------------------------");
    lines << getPointsTournoi(row.participant);
    m_standings.scoresListed = lines;
    m_standings.scoresShown = true;
    showStandingsForm();
}

void Tournament::standingsHideScores()
{
    m_standings.scoresShown = false;
    showStandingsForm();
}

void Tournament::standingsAverageClick(int i)
{
    if (i < 1 || i > m_standings.rows.size())
        return;
    const StandingRow &row = m_standings.rows[i - 1];
    // The same count of finished rounds, currentRound − 1, is what formatAverage divides the total
    // by.
    const int games = m_st.currentRound - 1;
    a.msg.say(QCoreApplication::translate("Tournoi", "Moyenne exacte :"),
              row.name + QCoreApplication::translate("Tournoi", " : ")
                  + formatAverage(row.total, games, a.s.decimalSeparator)
                  + QCoreApplication::translate("Tournoi", " points."));
}

void Tournament::standingsInfoClick()
{
    a.msg.say(QCoreApplication::translate("Tournoi", "Petits trucs sympas..."),
              QCoreApplication::translate("Tournoi", "Un clic sur le prénom = les scores du joueur") + CRLF + CRLF
                  + QCoreApplication::translate("Tournoi", "Le curseur sur la moyenne OU un clic = la moyenne EXACTE")
                  + CRLF + CRLF);
}

void Tournament::standingsContinue()
{
    a.game.nouveauJeu();
    a.game.effaceDes();
    a.game.finTour();
    closeStandingsWindow();
    a.joueSon(SoundId::Photo, false);
    m_computers.gameSetUp();
}

void Tournament::standingsEscape()
{
    // Final standings ignore Escape; only their buttons leave them.
    if (!m_standings.final)
        standingsContinue();
}

void Tournament::standingsRetour()
{
    standingsHideScores();
    a.s.tournamentActive = false;
    // Leaves the tournament for good: it is marked inactive before cleanTournoi resets the
    // standings and retourJeuNormal restores the game.
    cleanTournoi();
    retourJeuNormal();
}

void Tournament::standingsNew()
{
    standingsHideScores();
    cleanTournoi();
    if (m_views)
        m_views->showOptions(false);
    closeStandingsWindow();
}

void Tournament::standingsQuit()
{
    closeStandingsWindow();
    if (m_views)
        m_views->quitProgram();
}

void Tournament::finalForm()
{
    // The final form can arrive without the provisional window having been opened first.
    if (!m_standingsOpen)
        resetStandingsModel();
    m_standings.final = true;
    showStandingsForm();
    if (m_views)
        m_views->showStandings(false);

    // A shared first place has no trophy.
    if (m_standings.tiedLeaderCount() != 0 || m_standings.rows.isEmpty())
        return;
    // The timer drives onChampionTick, which makes the winner's row blink beside the trophy
    // window.
    m_timChampion.start();
    m_view->showWinner(m_standings.rows.first().name);
    if (m_views)
        m_views->showTrophy();
}

void Tournament::onChampionTick()
{
    // Each tick flips the blink state. From Still it follows championInBlue's answer, so the first
    // tick hides a leader shown in blue.
    m_blink = championInBlue(m_standings, m_blink) ? StandingsBlink::Hidden : StandingsBlink::Shown;
    showStandingsForm();
}

void Tournament::fermeTrophee()
{
    if (m_views) {
        m_views->closeTrophy();
        m_views->centreStandings();
    }
}

void Tournament::cleanTournoi()
{
    // 1-2. The standings back to their first look.
    m_st.leadTotal = 0;
    // The computers and the blink timer are stopped before the standings are reset and redrawn.
    m_computers.stop();
    m_timChampion.stop();
    m_standings = Standings{};
    m_blink = StandingsBlink::Still;
    showStandingsForm();
    // 3. The main window back in its ordinary look.
    setSheetColours(false);
    m_holdsGameWindow = false;
    emit a.events.availabilityChanged();
    a.gameView().showTarget(false);
    // 4.
    if (m_views)
        m_views->closeTrophy();
    closeStandingsWindow();
}

} // namespace quinx
