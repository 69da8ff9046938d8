// The standings window and the winner window: their provisional and final forms, the scores
// panel, the exact average, the blinking winner and the way out of a tournament.
#include "Tournament.h"

#include "engine/App.h"
#include "platform/Platform.h"
#include "platform/Text.h"

namespace quinx {

void Tournament::resetStandingsModel()
{
    FormModel &f = standings;
    f.setCaption(QStringLiteral("TOURNOI"));
    f.setText("Label6", QStringLiteral("Place"));
    f.setText("Label7", QStringLiteral("Joueur"));
    f.setText("Label2", QStringLiteral("Meilleur score"));
    f.setText("Label3", QStringLiteral("Moins bon"));
    f.setText("Label4", QStringLiteral("Moyenne"));
    for (int r = 1; r <= 8; ++r) {
        const int colour = r == 1 ? kBlue : kWindowText;
        Ctl &place = f(idx("etiplace", r)); // used before any other control is created: that may move it
        place.text = QString::number(r);
        place.visible = true;
        place.fore = colour;
        for (const char *base : {"etiNom", "etiBest", "etiPire", "etiMoy"})
            f.setText(idx(base, r), QString());
        f(idx("etiMoy", r)).tooltip = QString();
        f.setFore(idx("etiNom", r), colour);
        f.setFore(idx("etiMoy", r), colour);
        f.setVisible(idx("imaOrdi", r), false);
    }
    f.setText("etiScores", QStringLiteral("SCORES"));
    f.setVisible("etiScores", false);
    f("lisJeux").items.clear();
    f.setVisible("lisJeux", false);
    f.setText("cmdScores", QStringLiteral("Cacher les scores"));
    f.setVisible("cmdScores", false);
    f("lisClassMoy").items.clear();
    f.setVisible("lisClassMoy", false);
    f("lisGood").items.clear();
    f.setVisible("lisGood", false);
    Ctl &icon = f("etiIconInfo");
    icon.picture = QStringLiteral(":/pictures/info.svg");
    icon.tooltip = QStringLiteral(" Clique ici pour quelques infos... ");
    f.setText("etiInfo", QStringLiteral("Joueur suivant : Toto"));
    f.setVisible("etiInfo", true);
    f.setText("cmdOK", QStringLiteral("On peut continuer"));
    f.setVisible("cmdOK", true);
    f.setText("cmdRetour", QStringLiteral("Retour au jeu normal"));
    f.setText("cmdNew", QStringLiteral("Vite, un autre Tournoi !"));
    f.setText("cmdFin", QStringLiteral("Quitter"));
    for (const char *c : {"cmdRetour", "cmdNew", "cmdFin"})
        f.setVisible(QString::fromUtf8(c), false);
    timChampion.stop();

    trophy.setCaption(QStringLiteral(" Et le vainqueur est :"));
    trophy("Image3").picture = QStringLiteral(":/pictures/trophy.svg");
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
        lines << QStringLiteral("   ") + QString::number(r) + QStringLiteral(" - ") + QString::number(scores.value(r - 1));
    return lines;
}

void Tournament::standingsNameClick(int i)
{
    FormModel &f = standings;
    const QString name = f.text(idx("etiNom", i));
    if (name.isEmpty())
        return;
    for (const char *c : {"etiScores", "cmdScores", "lisJeux"})
        f.setVisible(QString::fromUtf8(c), true);
    const int p = participantNamed(name);
    if (p == 0)
        return;
    a.joueSon(SoundId::Plop, false);
    QStringList lines;
    lines << QStringLiteral("      ") + upperName(name) << QStringLiteral("   ------------------------");
    lines << getPointsTournoi(p);
    f("lisJeux").items = lines;
}

void Tournament::standingsHideScores()
{
    for (const char *c : {"lisJeux", "cmdScores", "etiScores"})
        standings.setVisible(QString::fromUtf8(c), false);
}

void Tournament::standingsAverageClick(int i)
{
    const QString name = standings.text(idx("etiNom", i));
    if (name.isEmpty())
        return;
    const int p = participantNamed(name);
    if (p == 0)
        return;
    const int games = st.currentRound - 1;
    say(QStringLiteral("Moyenne exacte :"),
        name + QStringLiteral(" : ") + formatAverage(st.total(p), games, a.s.decimalSeparator) + QStringLiteral(" points."));
}

void Tournament::standingsInfoClick()
{
    say(QStringLiteral("Petits trucs sympas..."),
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
    f.setVisible("cmdOK", false);
    f.setVisible("etiInfo", false);
    for (const char *c : {"cmdFin", "cmdNew", "cmdRetour"})
        f.setVisible(QString::fromUtf8(c), true);
    f.setCaption(QStringLiteral("  TOURNOI EN ") + QString::number(st.roundCount) + QStringLiteral(" MANCHE")
                 + (st.roundCount > 1 ? QStringLiteral("S") : QString()) + QStringLiteral("   -   CLASSEMENT FINAL"));
    call(views.showStandings, false);

    if (st.tiedLeaderCount != 0) {
        const QString leaderAverage = f.text("etiMoy(1)");
        for (int r = 1; r <= st.tiedLeaderCount && r <= 8; ++r) {
            if (f.text(idx("etiMoy", r)) != leaderAverage)
                continue;
            f.setFore(idx("etiNom", r), kBlue);
            f.setFore(idx("etiMoy", r), kBlue);
            f.setVisible(idx("etiplace", r), false);
        }
        f.setVisible("etiplace(1)", true);
        f.setFore("etiplace(1)", kBlue);
        return;
    }
    timChampion.start();
    trophy.setText("etiWin", f.text("etiNom(1)"));
    call(views.showTrophy);
}

void Tournament::onChampionTick()
{
    FormModel &f = standings;
    const int next = f.get("etiNom(1)").fore == kBlue ? kStandingsBack : kBlue;
    f.setFore("etiNom(1)", next);
    f.setFore("etiMoy(1)", next);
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
    f.setFore("etiNom(1)", kBlue);
    f.setFore("etiMoy(1)", kBlue);
    f.setVisible("cmdOK", true);
    f.setVisible("etiInfo", true);
    for (const char *c : {"cmdFin", "cmdNew", "cmdRetour"})
        f.setVisible(QString::fromUtf8(c), false);
    for (int r = 1; r <= st.participantCount && r <= 8; ++r) {
        f.setVisible(idx("etiplace", r), false);
        for (const char *base : {"etiNom", "etiBest", "etiPire", "etiMoy"})
            f.setText(idx(base, r), QString());
        f.setVisible(idx("imaOrdi", r), false);
        f.setFore(idx("etiNom", r), kWindowText);
        f.setFore(idx("etiMoy", r), kWindowText);
    }
    // 3. The main window back in its ordinary look.
    setSheetColours(false);
    for (const char *e : {"mnuChange", "mnuNewPlayer", "mnuClear", "mnuReset"})
        m.setEnabled(QString::fromUtf8(e), true);
    m.setVisible("mnuChange2", true);
    m.setVisible(QStringLiteral("mnuGénéral2"), true);
    m.setVisible("mnuFinTournoi2", false);
    m.setVisible("imaCible", false);
    // 4.
    call(views.closeTrophy);
    closeStandingsWindow();
}

} // namespace quinx
