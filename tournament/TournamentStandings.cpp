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

// Rank r numbered and empty, the first one in the leader's colour.
void clearRow(FormModel &f, int r)
{
    const int colour = r == 1 ? Tournament::kBlue : Tournament::kWindowText;
    Ctl &place = f(frmTournoi::etiplace(r)); // used before any other control is created: that may move it
    place.text = QString::number(r);
    place.visible = true;
    place.fore = colour;
    for (const QString &name :
         {frmTournoi::etiNom(r), frmTournoi::etiBest(r), frmTournoi::etiPire(r), frmTournoi::etiMoy(r)})
        f.setText(name, QString());
    f(frmTournoi::etiMoy(r)).tooltip = QString();
    f.setFore(frmTournoi::etiNom(r), colour);
    f.setFore(frmTournoi::etiMoy(r), colour);
    f.setVisible(frmTournoi::imaOrdi(r), false);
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
    FormModel &f = standings;
    f.setCaption(QStringLiteral("TOURNOI"));
    showColumnTitles(f);
    for (int r = 1; r <= 8; ++r)
        clearRow(f, r);
    clearScoresPanel(f);
    showMancheFooter(f);
    timChampion.stop();

    trophy.setCaption(QStringLiteral(" Et le vainqueur est :"));
    trophy(frmTrophee::Image3).picture = QStringLiteral(":/pictures/trophy.svg");
    standingsOpen = true;
}

void Tournament::standingsClosed()
{
    standingsOpen = false;
    timChampion.stop();
}

void Tournament::closeStandingsWindow()
{
    call(views.closeStandings);
    standingsClosed();
}

int Tournament::participantNamed(const QString &name) const
{
    for (int p = 1; p <= st.participantCount; ++p)
        if (st.name(p) == name)
            return p;
    return 0;
}

QStringList Tournament::getPointsTournoi(int p) const
{
    QStringList lines;
    const QList<qint32> scores = st.gameScores.value(p - 1);
    for (int r = 1; r <= st.currentRound - 1; ++r)
        lines << QStringLiteral("   ") + QString::number(r) + QStringLiteral(" - ")
                     + QString::number(scores.value(r - 1));
    return lines;
}

void Tournament::standingsNameClick(int i)
{
    FormModel &f = standings;
    const QString name = f.text(frmTournoi::etiNom(i));
    if (name.isEmpty())
        return;
    for (const QString &c : {frmTournoi::etiScores, frmTournoi::cmdScores, frmTournoi::lisJeux})
        f.setVisible(c, true);
    const int p = participantNamed(name);
    if (p == 0)
        return;
    a.joueSon(SoundId::Plop, false);
    QStringList lines;
    lines << QStringLiteral("      ") + upperName(name) << QStringLiteral("   ------------------------");
    lines << getPointsTournoi(p);
    f(frmTournoi::lisJeux).items = lines;
}

void Tournament::standingsHideScores()
{
    for (const QString &c : {frmTournoi::lisJeux, frmTournoi::cmdScores, frmTournoi::etiScores})
        standings.setVisible(c, false);
}

void Tournament::standingsAverageClick(int i)
{
    const QString name = standings.text(frmTournoi::etiNom(i));
    if (name.isEmpty())
        return;
    const int p = participantNamed(name);
    if (p == 0)
        return;
    const int games = st.currentRound - 1;
    a.msg.say(QStringLiteral("Moyenne exacte :"), name + QStringLiteral(" : ")
                                                      + formatAverage(st.total(p), games, a.s.decimalSeparator)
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
    computers.gameSetUp();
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
    call(views.showOptions, false);
    closeStandingsWindow();
}

void Tournament::standingsQuit()
{
    closeStandingsWindow();
    call(views.quitProgram);
}

void Tournament::finalForm()
{
    FormModel &f = standings;
    if (!standingsOpen)
        resetStandingsModel();
    f.setVisible(frmTournoi::cmdOK, false);
    f.setVisible(frmTournoi::etiInfo, false);
    for (const QString &c : {frmTournoi::cmdFin, frmTournoi::cmdNew, frmTournoi::cmdRetour})
        f.setVisible(c, true);
    f.setCaption(QStringLiteral("  TOURNOI EN ") + QString::number(st.roundCount) + QStringLiteral(" MANCHE")
                 + (st.roundCount > 1 ? QStringLiteral("S") : QString()) + QStringLiteral("   -   CLASSEMENT FINAL"));
    call(views.showStandings, false);

    if (st.tiedLeaderCount != 0) {
        const QString leaderAverage = f.text(frmTournoi::etiMoy(1));
        for (int r = 1; r <= st.tiedLeaderCount && r <= 8; ++r) {
            if (f.text(frmTournoi::etiMoy(r)) != leaderAverage)
                continue;
            f.setFore(frmTournoi::etiNom(r), kBlue);
            f.setFore(frmTournoi::etiMoy(r), kBlue);
            f.setVisible(frmTournoi::etiplace(r), false);
        }
        f.setVisible(frmTournoi::etiplace(1), true);
        f.setFore(frmTournoi::etiplace(1), kBlue);
        return;
    }
    timChampion.start();
    trophy.setText(frmTrophee::etiWin, f.text(frmTournoi::etiNom(1)));
    call(views.showTrophy);
}

void Tournament::onChampionTick()
{
    FormModel &f = standings;
    const int next = f.get(frmTournoi::etiNom(1)).fore == kBlue ? kStandingsBack : kBlue;
    f.setFore(frmTournoi::etiNom(1), next);
    f.setFore(frmTournoi::etiMoy(1), next);
}

void Tournament::fermeTrophee()
{
    call(views.closeTrophy);
    call(views.centreStandings);
}

void Tournament::cleanTournoi()
{
    FormModel &f = standings;
    FormModel &m = a.main;
    // 1-2. The standings back to their first look.
    st.leadTotal = 0;
    computers.stop();
    timChampion.stop();
    f.setFore(frmTournoi::etiNom(1), kBlue);
    f.setFore(frmTournoi::etiMoy(1), kBlue);
    f.setVisible(frmTournoi::cmdOK, true);
    f.setVisible(frmTournoi::etiInfo, true);
    for (const QString &c : {frmTournoi::cmdFin, frmTournoi::cmdNew, frmTournoi::cmdRetour})
        f.setVisible(c, false);
    for (int r = 1; r <= st.participantCount && r <= 8; ++r) {
        f.setVisible(frmTournoi::etiplace(r), false);
        for (const QString &name :
             {frmTournoi::etiNom(r), frmTournoi::etiBest(r), frmTournoi::etiPire(r), frmTournoi::etiMoy(r)})
            f.setText(name, QString());
        f.setVisible(frmTournoi::imaOrdi(r), false);
        f.setFore(frmTournoi::etiNom(r), kWindowText);
        f.setFore(frmTournoi::etiMoy(r), kWindowText);
    }
    // 3. The main window back in its ordinary look.
    setSheetColours(false);
    for (const QString &e : {frmMain::mnuChange, frmMain::mnuNewPlayer, frmMain::mnuClear, frmMain::mnuReset})
        m.setEnabled(e, true);
    m.setVisible(frmMain::mnuChange2, true);
    m.setVisible(frmMain::mnuGeneral2, true);
    m.setVisible(frmMain::mnuFinTournoi2, false);
    m.setVisible(frmMain::imaCible, false);
    // 4.
    call(views.closeTrophy);
    closeStandingsWindow();
}

} // namespace quinx
