// The names themselves, made once for the whole program.
#include "shell/AideNames.h"

namespace quinx::frmAide {

// Each value is the objectName the window's widget carries; a lookup with any other spelling finds
// no control.
const QString form = QStringLiteral("frmAide");
const QString Command3 = QStringLiteral("Command3");
const QString Label1 = QStringLiteral("Label1");
const QString Label4 = QStringLiteral("Label4");
const QString Label5 = QStringLiteral("Label5");
const QString Label6 = QStringLiteral("Label6");
const QString Label7 = QStringLiteral("Label7");
const QString Label8 = QStringLiteral("Label8");
const QString cmdAide = QStringLiteral("cmdAide");
const QString cmdBonus = QStringLiteral("cmdBonus");
const QString cmdBrelan = QStringLiteral("cmdBrelan");
// This value and those of etiDe, etiLancerDe and etiPointsde keep their accented letters, though
// the constants' identifiers drop them, so code must name these controls through the constants.
const QString cmdCarre = QStringLiteral("cmdCarré");
const QString cmdFull = QStringLiteral("cmdFull");
const QString cmdLancer = QStringLiteral("cmdLancer");
const QString cmdMaxi = QStringLiteral("cmdMaxi");
const QString cmdMini = QStringLiteral("cmdMini");
const QString cmdOK = QStringLiteral("cmdOK");
const QString cmdOKBases = QStringLiteral("cmdOKBases");
const QString cmdQuinx = QStringLiteral("cmdQuinx");
const QString cmdSubtotal = QStringLiteral("cmdSubtotal");
const QString cmdSuite = QStringLiteral("cmdSuite");
const QString etiAide = QStringLiteral("etiAide");
const QString etiDe = QStringLiteral("etiDé");
const QString etiLancerDe = QStringLiteral("etiLancerDé");
const QString etiLast = QStringLiteral("etiLast");
const QString etiPointsde = QStringLiteral("etiPointsdé");
const QString grpBases = QStringLiteral("grpBases");
const QString grpScore = QStringLiteral("grpScore");

} // namespace quinx::frmAide
