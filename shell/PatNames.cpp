// The names themselves, made once for the whole program.
#include "shell/PatNames.h"

namespace quinx::frmPat {

const QString form = QStringLiteral("frmPat");
const QString etiPat = QStringLiteral("etiPat");
const QString etiPat2 = QStringLiteral("etiPat2");
const QString timDes = QStringLiteral("timDés");

} // namespace quinx::frmPat
