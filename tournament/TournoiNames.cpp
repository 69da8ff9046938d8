// The names themselves, made once for the whole program.
#include "tournament/TournoiNames.h"

namespace quinx::frmTournoi {

// Each string must equal the objectName of a widget in the standings window. The game names those
// controls only through these constants, so renaming a widget means changing its constant too.
const QString form = QStringLiteral("frmTournoi");
const QString Label2 = QStringLiteral("Label2");
const QString Label3 = QStringLiteral("Label3");
const QString Label4 = QStringLiteral("Label4");
const QString Label6 = QStringLiteral("Label6");
const QString Label7 = QStringLiteral("Label7");
const QString cmdFin = QStringLiteral("cmdFin");
const QString cmdNew = QStringLiteral("cmdNew");
const QString cmdOK = QStringLiteral("cmdOK");
const QString cmdRetour = QStringLiteral("cmdRetour");
const QString cmdScores = QStringLiteral("cmdScores");
const QString etiIconInfo = QStringLiteral("etiIconInfo");
const QString etiInfo = QStringLiteral("etiInfo");
const QString etiScores = QStringLiteral("etiScores");
const QString lisClassMoy = QStringLiteral("lisClassMoy");
const QString lisGood = QStringLiteral("lisGood");
const QString lisJeux = QStringLiteral("lisJeux");

} // namespace quinx::frmTournoi
