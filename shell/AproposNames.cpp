// The names themselves, made once for the whole program.
#include "shell/AproposNames.h"

namespace quinx::frmApropos {

const QString form = QStringLiteral("frmApropos");
const QString Image1 = QStringLiteral("Image1");
const QString cmdOK = QStringLiteral("cmdOK");
const QString etiAdresse1 = QStringLiteral("etiAdresse1");
const QString etiAdresse2 = QStringLiteral("etiAdresse2");
const QString etiAdresse3 = QStringLiteral("etiAdresse3");
const QString etiEmail = QStringLiteral("etiEmail");
const QString picAdresse = QStringLiteral("picAdresse");

} // namespace quinx::frmApropos
