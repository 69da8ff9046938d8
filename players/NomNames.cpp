// The names themselves, made once for the whole program.
#include "players/NomNames.h"

namespace quinx::frmNom {

// Each string must equal the objectName of the matching widget in frmNom, because FormBinder finds
// a window's widgets by that name.
const QString form = QStringLiteral("frmNom");
// The numbered controls, cmdNom(1 to 8) and etiMaxiscore(0 to 7), have no constant here: the
// header builds their names from an index.
const QString cmdAnnule = QStringLiteral("cmdAnnule");
const QString cmdClear = QStringLiteral("cmdClear");
const QString cmdExit = QStringLiteral("cmdExit");
const QString cmdNewPlayer = QStringLiteral("cmdNewPlayer");
const QString cmdReset = QStringLiteral("cmdReset");
const QString etiComplet = QStringLiteral("etiComplet");
const QString etiNewPlayer = QStringLiteral("etiNewPlayer");
const QString etiReset = QStringLiteral("etiReset");
const QString etiSauvegarde = QStringLiteral("etiSauvegarde");

} // namespace quinx::frmNom
