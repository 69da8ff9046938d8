#include "Ranking.h"

#include "engine/Core.h"
#include "engine/MainNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "stats/TableauNames.h"

#include <QCollator>
#include <algorithm>
#include <cmath>

namespace quinx {

namespace {

QString nom(int i) { return frmTableau::etiNom(i); }
QString moy(int i) { return frmTableau::etiMoy(i); }
QString jeux(int i) { return frmTableau::etiNbJeux(i); }
QString best(int i) { return frmTableau::etiBest(i); }
QString pire(int i) { return frmTableau::etiPire(i); }
QString placeName(int i) { return frmTableau::etiplace(i); }

// The average part of a sort string, read back as a number.
double sortAverage(const QString &sortString)
{
    QString head = sortString.section(QChar(';'), 0, 0);
    head.replace(QChar(','), QChar('.'));
    return head.toDouble();
}

struct Player {
    QString name;
    qint64 points = 0;
    int games = 0;
    int best = 0;
    int worst = 0;
    int quinx = 0;
    QString key; // the sort string; the fields above are shown, never parsed back from it
};

// Descending order of the sort strings, without regard to case, in the locale's collation; equal
// averages go by name in reverse collation order, whatever characters the names hold.
bool ranksAbove(const QCollator &collator, const Player &x, const Player &y)
{
    const QString ax = x.key.section(QChar(';'), 0, 0), ay = y.key.section(QChar(';'), 0, 0);
    if (const int c = collator.compare(ax, ay))
        return c > 0;
    if (const int c = collator.compare(x.name, y.name))
        return c > 0;
    return collator.compare(x.key, y.key) > 0;
}

QString exactTooltip(qint64 points, qint64 games, QChar separator)
{
    return QStringLiteral(" Moyenne exacte :  ") + formatAverage(points, games, separator) + QStringLiteral(" ");
}

// The sheet, the records and the last throw give way to the ranking.
void hideGameArea(FormModel &main)
{
    main.setVisible(frmMain::grpBest, false);
    main.setVisible(frmMain::picTemp, false);
    main.setVisible(frmMain::grpScore, false);
}

// The roster in the file's order.
QList<Player> readRoster(DataFile &d, int count)
{
    QList<Player> players;
    for (int n = 1; n <= count; ++n) {
        const PlayerStats r = d.player(n);
        players.append(
            {r.playerName.trimmed(), r.totalPoints, r.gamesPlayed, r.bestScore, r.worstScore, r.quinxCount, {}});
    }
    return players;
}

// A single player: one row in the normal colour, nothing else.
void showLonePlayer(FormModel &m, const Player &p, QChar separator)
{
    const double avg = Ranking::average(p.points, p.games);
    m.setText(nom(1), p.name);
    m.setText(best(1), QString::number(p.best));
    m.setText(pire(1), QString::number(p.worst));
    m.setText(moy(1), QString::number(roundHalfEven(avg)));
    m(moy(1)).tooltip = exactTooltip(p.points, p.games, separator);
    m.setText(jeux(1), QString::number(p.games));
    m.setFore(placeName(1), Ranking::WindowText);
    m.setFore(nom(1), Ranking::WindowText);
    m.setFore(moy(1), Ranking::WindowText);
}

// Descending order of the sort strings, without regard to case, in the locale's collation.
void rank(QList<Player> &players, QChar separator)
{
    for (Player &p : players)
        p.key = Ranking::sortString(p.points, p.games, p.name, p.best, p.worst, separator);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(players.begin(), players.end(),
                     [&collator](const Player &x, const Player &y) { return ranksAbove(collator, x, y); });
}

// One row per player in rank order; the average shown is the sort string's.
void showRows(FormModel &m, const QList<Player> &players, QChar separator)
{
    for (int r = 1; r <= players.size(); ++r) {
        const Player &p = players.at(r - 1);
        const double avg = sortAverage(p.key);
        m.setText(moy(r), QString::number(roundHalfEven(avg)));
        m.setText(nom(r), p.name);
        m.setText(best(r), QString::number(p.best));
        m.setText(pire(r), QString::number(p.worst));
        m.setText(jeux(r), QString::number(p.games));
        m(moy(r)).tooltip = exactTooltip(qRound64(avg * 100), 100, separator); // the sort string's two decimals
    }
}

// The roster's best and worst scores wherever they stand, in their colours.
void colourExtremes(FormModel &m, int count, const QString &overallBest, const QString &overallWorst)
{
    for (int r = 1; r <= count; ++r) {
        if (m.text(pire(r)) == overallWorst)
            m.setFore(pire(r), Ranking::Red);
        if (m.text(best(r)) == overallBest)
            m.setFore(best(r), Ranking::Blue);
    }
}

} // namespace

Ranking::Ranking(Core &app, QObject *parent) : QObject(parent), a(app)
{
    timChampion.setInterval(300);
    connect(&timChampion, &QTimer::timeout, this, &Ranking::onChampionTick);
    initModel();
}

double Ranking::average(qint64 points, qint64 games)
{
    if (games == 0)
        return 0.0;
    return double(float(points) / float(games));
}

QString Ranking::sortString(qint64 points, int games, const QString &name, int best, int worst, QChar separator)
{
    const QString avg = formatAverage(points, games, separator);
    const QString whole = avg.section(separator, 0, 0);
    return whole.rightJustified(3, QChar('0')) + separator + avg.section(separator, 1) + QChar(';') + name + QChar(';')
           + QString::number(best) + QChar(';') + QString::number(worst) + QChar(';') + QString::number(games)
           + QChar(';');
}

void Ranking::initModel()
{
    FormModel &m = model;
    m.setCaption(QStringLiteral("T A B L E A U    D E S    S C O R E S"));
    const std::pair<QString, const char *> titles[] = {
        {frmTableau::Label6, "Place"},     {frmTableau::Label1, "Joueur"},  {frmTableau::Label2, "Meilleur score"},
        {frmTableau::Label3, "Moins bon"}, {frmTableau::Label4, "Moyenne"}, {frmTableau::Label5, "Nbre de jeux"}};
    for (const auto &[name, caption] : titles) {
        Ctl &c = m(name);
        c.text = QString::fromUtf8(caption);
        c.fore = WindowText;
    }
    for (int n = 1; n <= 8; ++n) {
        for (const QString &name : {placeName(n), nom(n), best(n), pire(n), moy(n), jeux(n)}) {
            Ctl &c = m(name);
            c.text = QString();
            c.fore = WindowText;
        }
    }
    m.setText(placeName(1), QStringLiteral("1"));
    m.setFore(placeName(1), Blue);
    m.setFore(nom(1), Blue);
    m.setFore(moy(1), Blue);
    for (const QString &name : {nom(0), best(0), pire(0), moy(0), jeux(0)})
        m.setText(name, QString());
    m.setFore(nom(0), WindowText);
    m.setFore(best(0), Blue);
    m.setFore(pire(0), Red);
    m.setFore(moy(0), WindowText);
    m.setFore(jeux(0), WindowText);
    m(frmTableau::etiIconInfo).tooltip = QStringLiteral(" Clique ici pour quelques infos... ");
    m(frmTableau::etiIconInfo).picture = QStringLiteral(":/pictures/info.svg");
    m.setVisible(frmTableau::etiInfo1, false);
    m.setBack(frmTableau::etiInfo1, 0xFFFFC0);
    m.setFore(frmTableau::etiInfo1, WindowText);
    m.setText(frmTableau::cmdOK, QStringLiteral("OK"));
}

void Ranking::open()
{
    a.s.enteredBestTable = false;
    a.s.enteredWorstTable = false;
    afficheTableau();
}

void Ranking::load() { a.joueSon(SoundId::Info, false); }

void Ranking::afficheTableau()
{
    FormModel &m = model;
    DataFile &d = a.data;
    const QChar sep = a.s.decimalSeparator;

    hideGameArea(a.main);
    const int count = d.rosterSize();
    a.s.playerCount = count;
    QList<Player> players = readRoster(d, count);
    if (count == 1) {
        showLonePlayer(m, players.first(), sep);
        totalPoints = players.first().points;
        totalGames = players.first().games;
        return;
    }

    for (int n = 2; n <= count; ++n)
        m.setText(placeName(n), QString::number(n));
    m.setText(nom(0), QStringLiteral("Tous les joueurs :"));

    // The roster's totals and extremes.
    totalPoints = d.getTotalPoints(count);
    totalGames = d.getTotalJeux(count);
    const double overall = average(totalPoints, totalGames);
    const QString overallBest = QString::number(d.getMeilleurScore(count));
    const QString overallWorst = QString::number(d.getPireScore(count));

    rank(players, sep);
    showRows(m, players, sep);
    showTotalsRow(overall, overallBest, overallWorst);
    colourExtremes(m, count, overallBest, overallWorst);
    crownLeader();
}

void Ranking::showTotalsRow(double overall, const QString &overallBest, const QString &overallWorst)
{
    FormModel &m = model;
    m.setText(moy(0), QString::number(roundHalfEven(overall)));
    m.setText(best(0), overallBest);
    m.setText(pire(0), overallWorst);
    m.setText(jeux(0), QString::number(totalGames));
    m(moy(0)).tooltip = exactTooltip(totalPoints, totalGames, a.s.decimalSeparator);
}

void Ranking::crownLeader()
{
    FormModel &m = model;
    if (m.text(moy(1)) == m.text(moy(2))) {
        m.setFore(placeName(1), WindowText);
        m.setFore(nom(1), WindowText);
        m.setFore(moy(1), WindowText);
    } else {
        timChampion.start();
    }
}

void Ranking::onChampionTick()
{
    FormModel &m = model;
    if (m.get(nom(1)).fore == Blue) {
        m.setFore(nom(1), Back);
        m.setFore(moy(1), Back);
    } else {
        m.setFore(nom(1), Blue);
        m.setFore(moy(1), Blue);
        if (++blinkCount >= 7) {
            timChampion.stop();
            blinkCount = 0;
        }
    }
}

void Ranking::etiMoyClick(int i)
{
    FormModel &m = model;
    const QString name = m.text(nom(i));
    if (name.isEmpty())
        return;
    qint64 points = 0, games = 0;
    if (i == 0) {
        points = totalPoints;
        games = totalGames;
    } else {
        for (int n = 1; n <= a.s.playerCount; ++n) {
            const PlayerStats r = a.data.player(n);
            if (r.playerName.trimmed() == name) {
                points = r.totalPoints;
                games = r.gamesPlayed;
                break;
            }
        }
    }
    const QString avg = formatAverage(points, games, a.s.decimalSeparator);
    m.setText(frmTableau::etiInfo1, QStringLiteral("MOYENNE EXACTE") + CRLF + CRLF + name
                                        + (name.contains(QChar(':')) ? QString() : QStringLiteral(" :"))
                                        + QStringLiteral(" ") + avg + QStringLiteral(" points."));
    m.setVisible(frmTableau::etiInfo1, true);
    a.joueSon(SoundId::Info, false);
}

void Ranking::etiNbJeuxClick(int i)
{
    FormModel &m = model;
    if (m.text(jeux(i)).isEmpty())
        return;
    qint64 sumGames = 0, sumQuinx = 0, g = 0, q = 0;
    bool found = false;
    const QString name = m.text(nom(i));
    for (int n = 1; n <= a.s.playerCount; ++n) {
        const PlayerStats r = a.data.player(n);
        sumGames += r.gamesPlayed;
        sumQuinx += r.quinxCount;
        if (i >= 1 && !found && r.playerName.trimmed() == name) {
            found = true;
            g = r.gamesPlayed;
            q = r.quinxCount;
        }
    }
    if (i == 0) {
        g = sumGames;
        q = sumQuinx;
    }
    const long long pct = g == 0 ? 0 : roundHalfEven(q * 100.0 / g);
    const QString tail = QString::number(q) + QStringLiteral(" en ") + QString::number(g) + QStringLiteral(" partie")
                         + (g > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" (") + QString::number(pct)
                         + QStringLiteral("%") + QStringLiteral(")");
    const QString who = i == 0 ? QStringLiteral("Tous les joueurs : ") : name + QStringLiteral(" : ");
    m.setText(frmTableau::etiInfo1, QStringLiteral("NOMBRE DE QUINX") + CRLF + CRLF + who + tail);
    m.setVisible(frmTableau::etiInfo1, true);
    a.joueSon(SoundId::Info, false);
}

void Ranking::etiInfo1Click()
{
    model.setVisible(frmTableau::etiInfo1, false);
    a.joueSon(SoundId::Info, false);
}

void Ranking::etiIconInfoClick()
{
    a.msg.info(QStringLiteral("Petits trucs sympas..."),
               QStringLiteral("Un clic sur le nombre de jeux = le nombre de quinx sortis et le pourcentage") + CRLF
                   + CRLF + QStringLiteral("Le curseur sur la moyenne OU un clic = la moyenne EXACTE") + CRLF + CRLF);
}

void Ranking::close()
{
    a.s.recordsPanelShown = false;
    timChampion.stop();
    a.main.setVisible(frmMain::grpScore, true);
    if (a.s.gameAreaShown || a.s.gameInProgress)
        a.game.afficheDes();
    else
        a.focusBackToMain();
}

} // namespace quinx
