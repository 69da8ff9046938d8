#pragma once
// Names of the main window's controls that the game writes: the objectName of each widget of
// frmMain. The game names a control only through these constants.
#include "engine/Category.h"

#include <QString>

namespace quinx::frmMain {

// The dice area
inline QString FormeDe(int die) { return QStringLiteral("FormeDé(%1)").arg(die); }
inline QString FondDe(int die) { return QStringLiteral("FondDé(%1)").arg(die); }
// Pip place k (1 to 9, in rows from the top left) of a die.
inline QString Rond(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }
inline QString etiEssai(int throwNumber) { return QStringLiteral("etiEssai(%1)").arg(throwNumber); }
inline const QString cmdLancer = QStringLiteral("cmdLancer");
inline const QString etiLancerDe = QStringLiteral("etiLancerDé");
inline const QString etiTotalDes = QStringLiteral("etiTotalDés");
inline const QString etiPointsde = QStringLiteral("etiPointsdé");
inline const QString cmdBidon = QStringLiteral("cmdBidon");
inline const QString etiAnnonce = QStringLiteral("etiAnnonce");
inline const QString etiDommage = QStringLiteral("etiDommage");

// The score sheet
inline QString cmdNbre(Category c) { return QStringLiteral("cmdNbre(%1)").arg(number(c)); }
inline QString etiNbre(Category c) { return QStringLiteral("etiNbre(%1)").arg(number(c)); }
inline const QString grpScore = QStringLiteral("grpScore");
inline const QString grp6 = QStringLiteral("grp6");
inline const QString grp7 = QStringLiteral("grp7");
inline const QString etiSubtotal = QStringLiteral("etiSubtotal");
inline const QString etiBonus = QStringLiteral("etiBonus");
inline const QString picScore = QStringLiteral("picScore");
inline const QString etiScoreActuel = QStringLiteral("etiScoreActuel");
inline const QString etiScore0 = QStringLiteral("etiScore(0)");
inline const QString etiMaxiScore = QStringLiteral("etiMaxiScore");

// The records panel's controls that the end of a game touches
inline const QString grpBest = QStringLiteral("grpBest");
inline const QString cmdOKBest = QStringLiteral("cmdOKBest");
inline const QString imaUnautre = QStringLiteral("imaUnautre");
inline const QString imaLastCoup = QStringLiteral("imaLastCoup");
inline const QString imaTableau = QStringLiteral("imaTableau");
inline const QString etiMoyenne = QStringLiteral("etiMoyenne");
inline const QString picTemp = QStringLiteral("picTemp");

// Menus
inline const QString mnuNew = QStringLiteral("mnuNew");
inline const QString mnuNew2 = QStringLiteral("mnuNew2");
inline const QString mnuScore = QStringLiteral("mnuScore");
inline const QString mnuTournoi = QStringLiteral("mnuTournoi");
inline const QString mnuFinTournoi2 = QStringLiteral("mnuFinTournoi2");
inline const QString mnuChange = QStringLiteral("mnuChange");
inline const QString mnuChange2 = QStringLiteral("mnuChange2");
inline const QString mnuNewPlayer = QStringLiteral("mnuNewPlayer");
inline const QString mnuClear = QStringLiteral("mnuClear");
inline const QString mnuReset = QStringLiteral("mnuReset");
inline const QString mnuLisez = QStringLiteral("mnuLisez");
inline const QString mnuGeneral = QStringLiteral("mnuGénéral");
inline const QString mnuGeneral2 = QStringLiteral("mnuGénéral2");
inline const QString mnuFin = QStringLiteral("mnuFin");
inline const QString mnuFin2 = QStringLiteral("mnuFin2");
inline const QString sep2 = QStringLiteral("sep2");

} // namespace quinx::frmMain
