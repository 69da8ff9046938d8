// The names themselves, made once for the whole program.
#include "tournament/OrdiNames.h"

namespace quinx::frmOrdi {

const QString picOrdi = QStringLiteral("picOrdi");
const QString imaOrdiJoue = QStringLiteral("imaOrdiJoue");
const QString etiOrdi = QStringLiteral("etiOrdi");
const QString barOrdi = QStringLiteral("barOrdi");

} // namespace quinx::frmOrdi
