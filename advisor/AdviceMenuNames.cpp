// The names themselves, made once for the whole program.
#include "advisor/AdviceMenuNames.h"

namespace quinx::adviceMenus {

const QString mnuConseil = QStringLiteral("mnuConseil");
const QString mnuConseil2 = QStringLiteral("mnuConseil2");
const QString mnuAnalyse = QStringLiteral("mnuAnalyse");

} // namespace quinx::adviceMenus
