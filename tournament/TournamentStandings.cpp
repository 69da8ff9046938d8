// The standings window and the winner window: their provisional and final forms, the scores
// panel, the exact average, the blinking winner and the way out of a tournament.
#include "Tournament.h"

#include "engine/Core.h"
#include "engine/MainNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tournament/TournoiNames.h"
#include "tournament/TropheeNames.h"

namespace quinx {

namespace {

void showColumnTitles(FormModel &f)
{
    f.setText(frmTournoi::Label6, QStringLiteral("Place"));
    f.setText(frmTournoi::Label7, QStringLiteral("Joueur"));
    f.setText(frmTournoi::Label2, QStringLiteral("Meilleur score"));
    f.setText(frmTournoi::Label3, QStringLiteral("Moins bon"));
    f.setText(frmTournoi::Label4, QStringLiteral("Moyenne"));
}

// The scores panel and the sort lists, empty and hidden.
void clearScoresPanel(FormModel &f)
{
    f.setText(frmTournoi::etiScores, QStringLiteral("SCORES"));
    f.setVisible(frmTournoi::etiScores, false);
    f(frmTournoi::lisJeux).items.clear();
    f.setVisible(frmTournoi::lisJeux, false);
    f.setText(frmTournoi::cmdScores, QStringLiteral("Cacher les scores"));
    f.setVisible(frmTournoi::cmdScores, false);
    f(frmTournoi::lisClassMoy).items.clear();
    f.setVisible(frmTournoi::lisClassMoy, false);
    f(frmTournoi::lisGood).items.clear();
    f.setVisible(frmTournoi::lisGood, false);
}

// The information icon and line, and the buttons of a manche's standings (the final ones hidden).
void showMancheFooter(FormModel &f)
{
    Ctl &icon = f(frmTournoi::etiIconInfo);
    icon.picture = QStringLiteral(":/pictures/info.svg");
    icon.tooltip = QStringLiteral(" Clique ici pour quelques infos... ");
    f.setText(frmTournoi::etiInfo, QStringLiteral("Joueur suivant : Toto"));
    f.setVisible(frmTournoi::etiInfo, true);
    f.setText(frmTournoi::cmdOK, QStringLiteral("On peut continuer"));
    f.setVisible(frmTournoi::cmdOK, true);
    f.setText(frmTournoi::cmdRetour, QStringLiteral("Retour au jeu normal"));
    f.setText(frmTournoi::cmdNew, QStringLiteral("Vite, un autre Tournoi !"));
    f.setText(frmTournoi::cmdFin, QStringLiteral("Quitter"));
    for (const QString &c : {frmTournoi::cmdRetour, frmTournoi::cmdNew, frmTournoi::cmdFin})
        f.setVisible(c, false);
}

} // namespace

void Tournament::resetStandingsModel()
{
    FormModel &f = m_standingsForm;
    f.setCaption(QStringLiteral("TOURNOI"));
    showColumnTitles(f);
    m_standings = Standings{};
    m_blink = Blink::Still;
    showStandingRows();
    clearScoresPanel(f);
    showMancheFooter(f);
    m_timChampion.stop();

    m_trophy.setCaption(QStringLiteral(" Et le vainqueur est :"));
    m_trophy(frmTrophee::Image3).picture = QStringLiteral(":/pictures/trophy.svg");
    m_standingsOpen = true;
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
    FormModel &f = m_standingsForm;
    if (i < 1 || i > m_standings.rows.size())
        return;
    const StandingRow &row = m_standings.rows[i - 1];
    for (const QString &c : {frmTournoi::etiScores, frmTournoi::cmdScores, frmTournoi::lisJeux})
        f.setVisible(c, true);
    a.joueSon(SoundId::Plop, false);
    QStringList lines;
    lines << QStringLiteral("      ") + upperName(row.name) << QStringLiteral("   ------------------------");
    lines << getPointsTournoi(row.participant);
    f(frmTournoi::lisJeux).items = lines;
}

void Tournament::standingsHideScores()
{
    for (const QString &c : {frmTournoi::lisJeux, frmTournoi::cmdScores, frmTournoi::etiScores})
        m_standingsForm.setVisible(c, false);
}

void Tournament::standingsAverageClick(int i)
{
    if (i < 1 || i > m_standings.rows.size())
        return;
    const StandingRow &row = m_standings.rows[i - 1];
    const int games = m_st.currentRound - 1;
    a.msg.say(QStringLiteral("Moyenne exacte :"), row.name + QStringLiteral(" : ")
                                                      + formatAverage(row.total, games, a.s.decimalSeparator)
                                                      + QStringLiteral(" points."));
}

void Tournament::standingsInfoClick()
{
    a.msg.say(QStringLiteral("Petits trucs sympas..."),
              QStringLiteral("Un clic sur le prénom = les scores du joueur") + CRLF + CRLF
                  + QStringLiteral("Le curseur sur la moyenne OU un clic = la moyenne EXACTE") + CRLF + CRLF);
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
    FormModel &f = m_standingsForm;
    if (!m_standingsOpen)
        resetStandingsModel();
    f.setVisible(frmTournoi::cmdOK, false);
    f.setVisible(frmTournoi::etiInfo, false);
    for (const QString &c : {frmTournoi::cmdFin, frmTournoi::cmdNew, frmTournoi::cmdRetour})
        f.setVisible(c, true);
    f.setCaption(QStringLiteral("  TOURNOI EN ") + QString::number(m_st.roundCount) + QStringLiteral(" MANCHE")
                 + (m_st.roundCount > 1 ? QStringLiteral("S") : QString()) + QStringLiteral("   -   CLASSEMENT FINAL"));
    m_standings.final = true;
    showStandingRows();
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
    showStandingRows();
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
    FormModel &f = m_standingsForm;
    FormModel &m = a.main;
    // 1-2. The standings back to their first look.
    m_st.leadTotal = 0;
    m_computers.stop();
    m_timChampion.stop();
    m_standings = Standings{};
    m_blink = Blink::Still;
    showStandingRows();
    f.setVisible(frmTournoi::cmdOK, true);
    f.setVisible(frmTournoi::etiInfo, true);
    for (const QString &c : {frmTournoi::cmdFin, frmTournoi::cmdNew, frmTournoi::cmdRetour})
        f.setVisible(c, false);
    // 3. The main window back in its ordinary look.
    setSheetColours(false);
    for (const QString &e : {frmMain::mnuChange, frmMain::mnuNewPlayer, frmMain::mnuClear, frmMain::mnuReset})
        m.setEnabled(e, true);
    m.setVisible(frmMain::mnuChange2, true);
    m.setVisible(frmMain::mnuGeneral2, true);
    m.setVisible(frmMain::mnuFinTournoi2, false);
    m.setVisible(frmMain::imaCible, false);
    // 4.
    if (m_views)
        m_views->closeTrophy();
    closeStandingsWindow();
}

} // namespace quinx
