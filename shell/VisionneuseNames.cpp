// The names themselves, made once for the whole program.
#include "shell/VisionneuseNames.h"

namespace quinx::frmVisionneuse {

// Each value is the exact objectName its widget is given, so any change here must agree with the
// window that names the control.
const QString form = QStringLiteral("frmVisionneuse");
const QString cmdAccueil = QStringLiteral("cmdAccueil");
// The identifier has no accents, while the objectName keeps them.
const QString cmdPrecedent = QStringLiteral("cmdPrécédent");
const QString cmdSuivant = QStringLiteral("cmdSuivant");
const QString etiFiltre = QStringLiteral("etiFiltre");
const QString lstIndex = QStringLiteral("lstIndex");
const QString splAide = QStringLiteral("splAide");
const QString tabVolets = QStringLiteral("tabVolets");
const QString tvwSommaire = QStringLiteral("tvwSommaire");
const QString txtFiltre = QStringLiteral("txtFiltre");
const QString txtPage = QStringLiteral("txtPage");

} // namespace quinx::frmVisionneuse
