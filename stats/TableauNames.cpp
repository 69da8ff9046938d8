// The names themselves, made once for the whole program.
#include "stats/TableauNames.h"

namespace quinx::frmTableau {

// These QStrings are built once, when the program starts, and shared by the window and the game.
// Apart from `form`, each one's text equals its constant's name, and that text is the objectName
// looked up.
const QString form = QStringLiteral("frmTableau");
const QString Label1 = QStringLiteral("Label1");
const QString Label2 = QStringLiteral("Label2");
const QString Label3 = QStringLiteral("Label3");
const QString Label4 = QStringLiteral("Label4");
const QString Label5 = QStringLiteral("Label5");
const QString Label6 = QStringLiteral("Label6");
const QString Line1 = QStringLiteral("Line1");
const QString Line2 = QStringLiteral("Line2");
const QString cmdOK = QStringLiteral("cmdOK");
const QString etiIconInfo = QStringLiteral("etiIconInfo");
const QString etiInfo1 = QStringLiteral("etiInfo1");

} // namespace quinx::frmTableau
