// The names themselves, made once for the whole program.
#include "tournament/TropheeNames.h"

namespace quinx::frmTrophee {

const QString form = QStringLiteral("frmTrophée");
const QString Image3 = QStringLiteral("Image3");
const QString etiWin = QStringLiteral("etiWin");

} // namespace quinx::frmTrophee
