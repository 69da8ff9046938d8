#pragma once
// Names of the controls of the analysis window frmAnalyse, and of the box that waits for the
// master's table before it.
#include <QString>
#include <QStringList>

namespace quinx::frmAnalyse {

inline const QString window = QStringLiteral("frmAnalyse");
inline const QString etiTitre = QStringLiteral("etiTitre");
inline const QString lstTours = QStringLiteral("lstTours");           // the turns, one row per throw
inline const QString etiDepart = QStringLiteral("etiDépart");         // expected score at the start
inline const QString etiPertes = QStringLiteral("etiPertes");         // sum of the expected losses
inline const QString etiFinal = QStringLiteral("etiFinal");           // the final score
inline const QString etiChance = QStringLiteral("etiChance");         // the share of luck
inline const QString picGraphe = QStringLiteral("picGraphe");         // the chart
inline const QString cmdFermer = QStringLiteral("cmdFermer");
inline const QString grpBilan = QStringLiteral("grpBilan");           // the frame of the totals

// Every control of the window (the chart's series are not widgets: they are named below).
inline QStringList all()
{
    return {etiTitre, lstTours, etiDepart, etiPertes, etiFinal, etiChance, picGraphe, cmdFermer, grpBilan};
}

// Series of the chart
inline const QString serieJoueur = QStringLiteral("serieJoueur");     // the player's path
inline const QString serieMaitre = QStringLiteral("serieMaître");     // the best choice's expectation
inline const QString serieErreurs = QStringLiteral("serieErreurs");   // the costliest decisions

} // namespace quinx::frmAnalyse

namespace quinx::frmCalcul {

// The box that shows the preparation of the master's table before the analysis opens.
inline const QString window = QStringLiteral("frmCalcul");

} // namespace quinx::frmCalcul
