// The rounds of a tournament: the menu entry, the end of every game, the standings computation,
// the lead gap and the return to normal play.
#include "Tournament.h"

#include "engine/Core.h"
#include "engine/MainNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tournament/TournoiNames.h"

#include <algorithm>

namespace quinx {

namespace {
constexpr int kCell = 0x80FFFF;
constexpr int kFrame = 0x00C0C0;
constexpr int kTournamentCell = 0xFFDDDD;
constexpr int kTournamentFrame = 0xFF8080;

} // namespace

Tournament::Tournament(Core &app, advisor::Advisor &advisor)
    : computers(app, advisor, *this), a(app), m_advisor(advisor)
{
    timChampion.setInterval(300);
    QObject::connect(&timChampion, &QTimer::timeout, &timChampion, [this] { onChampionTick(); });
    resetStandingsModel();
    standingsOpen = false;
}

void Tournament::initMainModel()
{
    Ctl &c = a.main(frmMain::imaCible);
    c.visible = false;
    c.picture = QStringLiteral(":/pictures/target.svg");
    c.tooltip = QStringLiteral(" Combien dois-je faire pour passer en tête ? ");
}

void Tournament::setSheetColours(bool tournament)
{
    FormModel &m = a.main;
    for (int c = 1; c <= 13; ++c)
        m.setBack(frmMain::etiNbre(c), tournament ? kTournamentCell : kCell);
    m.setBack(frmMain::etiSubtotal, tournament ? kTournamentCell : kCell);
    m.setBack(frmMain::etiBonus, tournament ? kTournamentCell : kCell);
    for (const QString &f : {frmMain::grpScore, frmMain::grp6, frmMain::grp7})
        m.setBack(f, tournament ? kTournamentFrame : kFrame);
}

void Tournament::TournoiCleanVariables()
{
    st.participantCount = 0;
    st.roundCount = 0;
    st.currentRound = 0;
    st.turnIndex = 1;
    st.leadTotal = 0;
    st.computerLevels.clear();
    computers.stop();
}

QString Tournament::titreTournoi() const
{
    return QStringLiteral(" QUINX - TOURNOI EN COURS          Manche ") + QString::number(st.currentRound)
           + QStringLiteral(" sur ") + QString::number(st.roundCount) + QStringLiteral("          Joueur ")
           + QString::number(st.turnIndex) + QStringLiteral(" sur ") + QString::number(st.participantCount)
           + QStringLiteral(" : ") + upperName(st.name(st.turnIndex));
}

void Tournament::menuTournoi()
{
    if (!a.s.tournamentActive) {
        a.joueSon(SoundId::Photo, false);
        TournoiCleanVariables();
        call(views.showOptions, true);
        a.focusBackToMain();
        return;
    }
    if (computers.playing()) {
        // The computer finishes its turn first; the question comes between two turns.
        computers.requestStop();
        return;
    }
    askToStop();
}

void Tournament::askToStop()
{
    FormModel &m = a.main;
    if (!a.msg.askYes(QStringLiteral("TOURNOI EN COURS"), QStringLiteral("Veux-tu arrêter ce tournoi en cours ?")))
        return;
    a.s.tournamentActive = false;
    a.s.gameInProgress = false;
    computers.stop();
    setSheetColours(false);
    for (const QString &e :
         {frmMain::mnuChange, frmMain::mnuScore, frmMain::mnuClear, frmMain::mnuNewPlayer, frmMain::mnuReset})
        m.setEnabled(e, true);
    m.setVisible(frmMain::mnuChange2, true);
    m.setVisible(frmMain::mnuGeneral2, true);
    m.setVisible(frmMain::mnuFinTournoi2, false);
    m.setText(frmMain::etiMoyenne, QStringLiteral("Clique sur ce petit dé !"));
    for (const QString &c :
         {frmMain::etiMoyenne, frmMain::imaUnautre, frmMain::imaLastCoup, frmMain::imaTableau, frmMain::imaCible})
        m.setVisible(c, false);
    retourJeuNormal();
}

void Tournament::retourJeuNormal()
{
    a.game.effaceDes();
    a.s.selectionFromGame = true;
    a.s.returnToSelection = true;
    call(views.enableMain, false);
    if (views.openPlayerSelection)
        views.openPlayerSelection();
    else
        emit a.events.tournamentStopped();
}

void Tournament::TournoiEndGame()
{
    const int p = st.turnIndex;
    if (p < 1 || p > st.participantCount)
        return;

    showGameOver();
    const qint32 score = finalScore();
    recordScore(p, score);
    computers.gameEnded(p == st.participantCount && st.currentRound == st.roundCount);
    if (!a.s.tournamentActive)
        return; // stopped at the end of a computer's game

    // Next participant, or the end of the manche with its standings.
    ++st.turnIndex;
    if (st.turnIndex > st.participantCount) {
        st.turnIndex = 1;
        ++st.currentRound;
        a.msg.say(QStringLiteral(" T O U R N O I"), upperName(st.name(st.participantCount)) + QStringLiteral(" : ")
                                                        + QString::number(score) + QStringLiteral(" points"));
        TournoiAfficheTableau();
    }

    if (st.currentRound > st.roundCount) {
        // The tournament is over.
        a.joueSon(SoundId::BigClap, false);
        finalForm();
        call(views.showMain, false);
    } else {
        passSheetOn(score);
    }
    st.tiedLeaderCount = 0;
    if (!st.standingsPending) {
        a.game.nouveauJeu();
        computers.gameSetUp();
    }
}

void Tournament::showGameOver()
{
    FormModel &m = a.main;
    a.s.gameInProgress = false;
    a.s.gameAreaShown = false;
    for (const QString &e : {frmMain::mnuFin, frmMain::mnuTournoi, frmMain::mnuFinTournoi2, frmMain::mnuLisez})
        m.setEnabled(e, true);
    m.setEnabled(frmMain::mnuGeneral, true);
    m.setText(frmMain::etiScoreActuel, QStringLiteral("SCORE FINAL"));
    m.setEnabled(frmMain::grp6, false);
    m.setEnabled(frmMain::grp7, false);
}

qint32 Tournament::finalScore()
{
    GameSession &s = a.s;
    // Nobody leaves with nothing.
    if (a.game.sheet.scoreTotal() == 0) {
        a.msg.say(QStringLiteral("         SCORE DE ") + upperName(s.currentPlayerName) + QStringLiteral(" = 0 "),
                  QStringLiteral("      Comment as-tu fait pour ne marquer aucun point ?") + CRLF
                      + QStringLiteral("Allez je t'en donne quand même un pour ne pas te ridiculiser..."));
        a.game.sheet.giveOnePoint();
        a.main.setText(frmMain::etiScore(0), QStringLiteral("1"));
    }
    return a.game.sheet.scoreTotal();
}

void Tournament::recordScore(int p, qint32 score)
{
    const int i = p - 1;
    if (st.currentRound == 1) {
        st.bestScores[i] = score;
        st.worstScores[i] = score;
        st.totalScores[i] = score;
    } else {
        if (score > st.bestScores[i])
            st.bestScores[i] = score;
        if (score < st.worstScores[i])
            st.worstScores[i] = score;
        st.totalScores[i] += score;
    }
    if (st.totalScores[i] > st.leadTotal)
        st.leadTotal = st.totalScores[i];
    if (st.currentRound >= 1 && st.currentRound <= st.gameScores[i].size())
        st.gameScores[i][st.currentRound - 1] = score;
}

void Tournament::passSheetOn(qint32 score)
{
    // After the last participant of a manche the standings come first.
    if (st.turnIndex == 1) {
        st.standingsPending = true;
    } else {
        a.msg.say(QStringLiteral(" T O U R N O I"), upperName(st.name(st.turnIndex - 1)) + QStringLiteral(" : ")
                                                        + QString::number(score) + QStringLiteral(" points") + CRLF
                                                        + CRLF + QStringLiteral("Joueur suivant : ")
                                                        + upperName(st.name(st.turnIndex)));
    }
    a.main.setCaption(titreTournoi());
}

bool Tournament::gameEnded()
{
    TournoiEndGame();
    if (!st.standingsPending)
        return true;
    st.standingsPending = false;
    return false;
}

QList<StandingRow> rankParticipants(const TournamentState &st, int completedRounds, QChar separator)
{
    QList<StandingRow> rows;
    for (int p = 1; p <= st.participantCount; ++p) {
        StandingRow r;
        r.name = st.name(p);
        r.best = st.bestScores.value(p - 1);
        r.worst = st.worstScores.value(p - 1);
        const QString text = formatAverage(st.total(p), completedRounds, separator);
        const int sep = text.indexOf(separator);
        const QString whole = text.left(sep);
        const QString decimals = text.mid(sep + 1);
        r.hundredths = whole.toLongLong() * 100 + decimals.toLongLong();
        r.averageField = whole.rightJustified(3, QChar('0')) + separator + decimals;
        rows << r;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const StandingRow &x, const StandingRow &y) {
        if (x.hundredths != y.hundredths)
            return x.hundredths > y.hundredths;
        if (const int c = collateNames(x.name, y.name))
            return c > 0;
        if (const int c = collateNames(QString::number(x.best), QString::number(y.best)))
            return c > 0;
        return collateNames(QString::number(x.worst), QString::number(y.worst)) > 0;
    });
    return rows;
}

void Tournament::TournoiAfficheTableau()
{
    const int k = st.currentRound - 1;
    const bool remaining = st.currentRound <= st.roundCount;
    if (!standingsOpen)
        resetStandingsModel();
    FormModel &f = standings;

    if (remaining)
        a.joueSon(SoundId::Photo, false);
    f(frmTournoi::lisClassMoy).items.clear();
    f(frmTournoi::lisGood).items.clear();
    if (st.roundCount != 1)
        showProvisionalTitle(k);
    for (int r = st.participantCount + 1; r <= 8; ++r)
        f.setVisible(frmTournoi::etiplace(r), false);

    const QList<StandingRow> rows = rankParticipants(st, k, a.s.decimalSeparator);
    fillSortLists(rows);
    countTiedLeaders(rows);
    const QList<long long> shown = showStandingRows(rows);
    // The leader in blue, unless the first two rounded averages tie.
    const int leader = shown.size() >= 2 && shown[0] == shown[1] ? kWindowText : kBlue;
    for (const QString &c : {frmTournoi::etiplace(1), frmTournoi::etiNom(1), frmTournoi::etiMoy(1)})
        f.setFore(c, leader);

    if (remaining) {
        BriefBoxes waiting(a.msg, false); // the standings wait for the players, whoever has just played
        call(views.showStandings, true);
        a.main.setFocus(frmMain::cmdLancer);
    }
}

void Tournament::showProvisionalTitle(int completedRounds)
{
    FormModel &f = standings;
    const int k = completedRounds;
    f.setCaption(QStringLiteral(" TOURNOI - Classement temporaire après ") + QString::number(k)
                 + QStringLiteral(" manche") + (k > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" sur ")
                 + QString::number(st.roundCount));
    f.setText(frmTournoi::etiInfo,
              QStringLiteral("  Joueur suivant : ") + upperName(st.name(1)) + QStringLiteral("  "));
}

void Tournament::fillSortLists(const QList<StandingRow> &rows)
{
    FormModel &f = standings;
    QStringList sortStrings;
    for (const StandingRow &r : rows)
        sortStrings << r.averageField + ';' + r.name + ';' + QString::number(r.best) + ';' + QString::number(r.worst)
                           + ';';
    f(frmTournoi::lisGood).items = sortStrings;
    std::reverse(sortStrings.begin(), sortStrings.end());
    f(frmTournoi::lisClassMoy).items = sortStrings;
}

void Tournament::countTiedLeaders(const QList<StandingRow> &rows)
{
    if (rows.size() >= 2 && rows[0].hundredths == rows[1].hundredths) {
        st.tiedLeaderCount = int(std::count_if(
            rows.begin(), rows.end(), [&](const StandingRow &r) { return r.hundredths == rows[0].hundredths; }));
    }
}

QList<long long> Tournament::showStandingRows(const QList<StandingRow> &rows)
{
    FormModel &f = standings;
    QList<long long> shown;
    for (int r = 1; r <= rows.size() && r <= 8; ++r) {
        const StandingRow &row = rows[r - 1];
        const long long whole = roundHalfEven(double(row.hundredths) / 100.0);
        shown << whole;
        f.setVisible(frmTournoi::etiplace(r), true);
        f.setText(frmTournoi::etiNom(r), row.name);
        f.setText(frmTournoi::etiBest(r), QString::number(row.best));
        f.setText(frmTournoi::etiPire(r), QString::number(row.worst));
        f.setText(frmTournoi::etiMoy(r), QString::number(whole));
        // A computer participant is marked beside its name.
        const int p = participantNamed(row.name);
        const std::optional<advisor::Level> level = st.computerLevel(p);
        f.setVisible(frmTournoi::imaOrdi(r), level.has_value());
        f(frmTournoi::etiNom(r)).tooltip =
            level ? QStringLiteral("L'ordinateur, niveau %1").arg(levelName(*level)) : QStringLiteral("");
        f(frmTournoi::etiMoy(r)).tooltip =
            QStringLiteral(" Moyenne exacte :  ") + row.averageField + QStringLiteral(" ");
    }
    return shown;
}

void Tournament::imaCibleClick()
{
    const qint32 t = st.total(st.turnIndex);
    const QString name = a.s.currentPlayerName;
    if (t == st.leadTotal && st.leadTotal != 0) {
        a.msg.say(QStringLiteral("   Continue ") + name + QStringLiteral(" !"),
                  QStringLiteral("C'est toi qui es en tête."));
        return;
    }
    if (t == st.leadTotal) {
        a.msg.say(QStringLiteral(" Calmos ! "), QStringLiteral("Joue d'abord") + CRLF
                                                    + QStringLiteral("il n'y a pas encore") + CRLF
                                                    + QStringLiteral("de score."));
        return;
    }
    QString text;
    if (st.turnIndex == 1) {
        const qint32 gap = st.leadTotal - t;
        text = QStringLiteral("Tu n'as que ") + QString::number(gap) + QStringLiteral(" point")
               + (gap > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" de retard...");
    } else {
        const qint32 gap = st.leadTotal - t + 1;
        text = QStringLiteral("Pour passer en tête il te faut faire ") + QString::number(gap) + QStringLiteral(" point")
               + (gap > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(".");
    }
    a.msg.say(QStringLiteral("   Courage ") + name + QStringLiteral(" !"), text);
}

} // namespace quinx
