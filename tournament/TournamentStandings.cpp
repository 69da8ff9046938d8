// The standings window and the winner window: their provisional and final forms, the scores
// panel, the exact average, the blinking winner and the way out of a tournament.
#include "Tournament.h"

#include "engine/Core.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tournament/TournoiNames.h"
#include "tournament/TropheeNames.h"

#include <QCoreApplication>
#include <algorithm>

namespace quinx {

void Tournament::resetStandingsModel()
{
    m_standings = Standings{};
    m_blink = Blink::Still;
    showStandingsForm();
    m_timChampion.stop();

    m_trophy.setCaption(QCoreApplication::translate("Tournoi", " Et le vainqueur est :"));
    m_trophy(frmTrophee::Image3).picture = QStringLiteral(":/pictures/trophy.svg");
    m_standingsOpen = true;
}

int Tournament::championColour() const
{
    switch (m_blink) {
    case Blink::Shown: return kBlue;
    case Blink::Hidden: return kStandingsBack;
    case Blink::Still: break;
    }
    // The leader in blue, unless the first two rounded averages tie.
    const QList<StandingRow> &rows = m_standings.rows;
    return rows.size() >= 2 && rows[0].shownAverage == rows[1].shownAverage ? kWindowText : kBlue;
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
    const bool sharedFinal = s.final && s.tiedLeaderCount() != 0;
    for (int r = 1; r <= s.rows.size(); ++r) {
        const StandingRow &row = s.rows[r - 1];
        rows << spokenStandingRow(row, sharedFinal && row.tiedFirst ? 1 : r);
    }
    text += QLatin1Char(' ') + rows.join(QCoreApplication::translate("Tournoi", " ; ")) + QLatin1Char('.');
    if (!s.final) {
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

void Tournament::showStandingsForm()
{
    FormModel &f = m_standingsForm;
    const Standings &s = m_standings;
    const int rounds = m_st.roundCount;
    const int k = s.completedRounds;
    // After a manche of several: who plays next; at the end, the three ways out.
    const bool provisional = k > 0 && rounds != 1;
    if (s.final)
        f.setCaption(QCoreApplication::translate("Tournoi", "  TOURNOI EN %1 MANCHE%2   -   CLASSEMENT FINAL")
                         .arg(rounds)
                         .arg(rounds > 1 ? QCoreApplication::translate("Tournoi", "S") : QString()));
    else if (provisional)
        f.setCaption(QCoreApplication::translate("Tournoi", " TOURNOI - Classement temporaire après %1 manche%2 sur %3")
                         .arg(k)
                         .arg(k > 1 ? QStringLiteral("s") : QString())
                         .arg(rounds));
    else
        f.setCaption(QCoreApplication::translate("Tournoi", "TOURNOI"));
    f.setText(frmTournoi::Label6, QCoreApplication::translate("Tournoi", "Place"));
    f.setText(frmTournoi::Label7, QCoreApplication::translate("Tournoi", "Joueur"));
    f.setText(frmTournoi::Label2, QCoreApplication::translate("Tournoi", "Meilleur score"));
    f.setText(frmTournoi::Label3, QCoreApplication::translate("Tournoi", "Moins bon"));
    f.setText(frmTournoi::Label4, QCoreApplication::translate("Tournoi", "Moyenne"));

    // The rows, in rank order. A shared first place at the end: each of them in blue, the place
    // written once.
    const QList<StandingRow> &rows = s.rows;
    const bool sharedFinal = s.final && s.tiedLeaderCount() != 0;
    for (int r = 1; r <= 8; ++r) {
        const bool used = r <= rows.size();
        const StandingRow row = used ? rows[r - 1] : StandingRow{};
        int colour = r == 1 ? championColour() : kWindowText;
        if (sharedFinal && row.tiedFirst)
            colour = kBlue;
        Ctl &place = f(frmTournoi::etiplace(r));
        place.text = QString::number(r);
        place.visible = used && !(sharedFinal && row.tiedFirst && r != 1);
        // Only the winner's name and average blink; the place stays blue.
        place.fore = r == 1 && m_blink != Blink::Still ? kBlue : colour;
        f.setText(frmTournoi::etiNom(r), row.name);
        f.setText(frmTournoi::etiBest(r), used ? QString::number(row.best) : QString());
        f.setText(frmTournoi::etiPire(r), used ? QString::number(row.worst) : QString());
        f.setText(frmTournoi::etiMoy(r), used ? QString::number(row.shownAverage) : QString());
        // A screen reader hears the whole row on the name, and the player with the average.
        const int shownPlace = sharedFinal && row.tiedFirst ? 1 : r;
        f(frmTournoi::etiNom(r)).spoken = used ? spokenStandingRow(row, shownPlace) : QStringLiteral("");
        f(frmTournoi::etiMoy(r)).spoken =
            used ? QCoreApplication::translate("Tournoi", "%1 : moyenne %2").arg(row.name).arg(row.shownAverage)
                 : QStringLiteral("");
        f.setFore(frmTournoi::etiNom(r), colour);
        f.setFore(frmTournoi::etiMoy(r), colour);
        // A computer participant is marked beside its name.
        f.setVisible(frmTournoi::imaOrdi(r), row.computer.has_value());
        f(frmTournoi::etiNom(r)).tooltip =
            row.computer
                ? QCoreApplication::translate("Tournoi", "L'ordinateur, niveau %1").arg(levelName(*row.computer))
                : QString();
        f(frmTournoi::etiMoy(r)).tooltip = used ? QCoreApplication::translate("Tournoi", " Moyenne exacte :  ")
                                                      + row.averageField + QStringLiteral(" ")
                                                : QString();
    }

    // The hidden sort lists, best first in lisGood and last first in lisClassMoy.
    QStringList sortStrings;
    for (const StandingRow &r : rows)
        sortStrings << r.averageField + ';' + r.name + ';' + QString::number(r.best) + ';' + QString::number(r.worst)
                           + ';';
    f(frmTournoi::lisGood).items = sortStrings;
    std::reverse(sortStrings.begin(), sortStrings.end());
    f(frmTournoi::lisClassMoy).items = sortStrings;
    f.setVisible(frmTournoi::lisGood, false);
    f.setVisible(frmTournoi::lisClassMoy, false);

    // The scores panel.
    f.setText(frmTournoi::etiScores, QCoreApplication::translate("Tournoi", "SCORES"));
    f.setText(frmTournoi::cmdScores, QCoreApplication::translate("Tournoi", "Cacher les scores"));
    f(frmTournoi::lisJeux).items = s.scoresListed;
    for (const QString &c : {frmTournoi::etiScores, frmTournoi::cmdScores, frmTournoi::lisJeux})
        f.setVisible(c, s.scoresShown);

    // The bottom line: the information, then "On peut continuer" or the three ways out.
    Ctl &icon = f(frmTournoi::etiIconInfo);
    icon.picture = QStringLiteral(":/pictures/info.svg");
    icon.tooltip = QCoreApplication::translate("Tournoi", " Clique ici pour quelques infos... ");
    f.setText(frmTournoi::etiInfo,
              provisional
                  ? QCoreApplication::translate("Tournoi", "  Joueur suivant : %1  ").arg(upperName(m_st.name(1)))
                  : QCoreApplication::translate("Tournoi", "Joueur suivant : Toto"));
    f.setVisible(frmTournoi::etiInfo, !s.final);
    f.setText(frmTournoi::cmdOK, QCoreApplication::translate("Tournoi", "On peut continuer"));
    f.setVisible(frmTournoi::cmdOK, !s.final);
    f.setText(frmTournoi::cmdRetour, QCoreApplication::translate("Tournoi", "Retour au jeu normal"));
    f.setText(frmTournoi::cmdNew, QCoreApplication::translate("Tournoi", "Vite, un autre Tournoi !"));
    f.setText(frmTournoi::cmdFin, QCoreApplication::translate("Tournoi", "Quitter"));
    for (const QString &c : {frmTournoi::cmdRetour, frmTournoi::cmdNew, frmTournoi::cmdFin})
        f.setVisible(c, s.final);
}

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
    for (int p = 1; p <= m_st.participantCount(); ++p)
        if (m_st.name(p) == name)
            return p;
    return 0;
}

QStringList Tournament::getPointsTournoi(int p) const
{
    QStringList lines;
    const QList<qint32> scores = m_st.gameScores.value(p - 1);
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
    if (!m_standings.final)
        standingsContinue();
}

void Tournament::standingsRetour()
{
    standingsHideScores();
    a.s.tournamentActive = false;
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
    if (!m_standingsOpen)
        resetStandingsModel();
    m_standings.final = true;
    showStandingsForm();
    if (m_views)
        m_views->showStandings(false);

    // A shared first place has no trophy.
    if (m_standings.tiedLeaderCount() != 0 || m_standings.rows.isEmpty())
        return;
    m_timChampion.start();
    m_trophy.setText(frmTrophee::etiWin, m_standings.rows.first().name);
    if (m_views)
        m_views->showTrophy();
}

void Tournament::onChampionTick()
{
    m_blink = championColour() == kBlue ? Blink::Hidden : Blink::Shown;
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
    m_computers.stop();
    m_timChampion.stop();
    m_standings = Standings{};
    m_blink = Blink::Still;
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
