#pragma once
// The general ranking (frmTableau): every player of the roster ranked by average, the totals of
// the roster, the extremes in colour, the blinking leader and the small information box.
#include "platform/FormModel.h"
#include "stats/TableauNames.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace quinx {

class Core;

class Ranking : public QObject {
    Q_OBJECT
public:
    explicit Ranking(Core &app, QObject *parent = nullptr);

    FormModel model{frmTableau::all()}; // frmTableau
    QTimer timChampion;
    int blinkCount = 0;
    qint64 totalPoints = 0; // sums of the roster, in 64 bits: damaged counts cannot overflow them
    qint64 totalGames = 0;

    // Puts every control in its start state.
    void initModel();
    // Opening from the game window: clears the table highlights, then afficheTableau.
    void open();
    // Computes the ranking and fills the window.
    void afficheTableau();
    // Load of the window: its sound.
    void load();

    void etiMoyClick(int i);
    void etiNbJeuxClick(int i);
    void etiInfo1Click();
    void etiIconInfoClick();
    void onChampionTick();
    // OK or Escape: steps on the game window; the view then shows it and closes itself.
    void close();

    // The text that orders a player: two-decimal average with three digits before the separator,
    // then name, best, worst and games, each followed by ";".
    static QString sortString(qint64 points, int games, const QString &name, int best, int worst, QChar separator);
    // Average of a player or of the roster, single precision as it was always computed; 0 without games.
    static double average(qint64 points, qint64 games);

    static constexpr int WindowText = 0x000000;
    static constexpr int Blue = 0x0000FF;
    static constexpr int Red = 0xFF0000;
    static constexpr int Back = 0xFFE0C0;

private:
    // The row "Tous les joueurs :" with the roster's average, extremes and games.
    void showTotalsRow(double overall, const QString &overallBest, const QString &overallWorst);
    // The leader in blue, blinking; in the window's text colour when the first two averages tie.
    void crownLeader();
    Core &a;
};

} // namespace quinx
