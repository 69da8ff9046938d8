#pragma once
// Names of the controls of the analysis window frmAnalyse, and of the box that waits for the
// master's table before it.
#include <QString>
#include <QStringList>

namespace quinx::frmAnalyse {

extern const QString window;
extern const QString etiTitre;
extern const QString lstTours;  // the turns, one row per throw
extern const QString etiDepart; // expected score at the start
extern const QString etiPertes; // sum of the expected losses
extern const QString etiFinal;  // the final score
extern const QString etiChance; // the share of luck
extern const QString picGraphe; // the chart
extern const QString cmdFermer;
extern const QString grpBilan; // the frame of the totals

// Every control of the window (the chart's series are not widgets: they are named below).
inline QStringList all()
{
    return {etiTitre, lstTours, etiDepart, etiPertes, etiFinal, etiChance, picGraphe, cmdFermer, grpBilan};
}

// Series of the chart
extern const QString serieJoueur;  // the player's path
extern const QString serieMaitre;  // the best choice's expectation
extern const QString serieErreurs; // the costliest decisions

} // namespace quinx::frmAnalyse

namespace quinx::frmCalcul {

// The box that shows the preparation of the master's table before the analysis opens.
extern const QString window;
extern const QString etiCalcul; // what the master does
extern const QString prgCalcul; // how far he is

inline QStringList all() { return {etiCalcul, prgCalcul}; }

} // namespace quinx::frmCalcul
