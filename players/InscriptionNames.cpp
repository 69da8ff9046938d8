// The names themselves, made once for the whole program.
#include "players/InscriptionNames.h"

namespace quinx::frmInscription {

const QString form = QStringLiteral("frmInscription");
const QString Command1 = QStringLiteral("Command1");
const QString Label1 = QStringLiteral("Label1");
const QString cmdOK = QStringLiteral("cmdOK");
const QString etiRefus = QStringLiteral("etiRefus");
const QString txtNom = QStringLiteral("txtNom");

} // namespace quinx::frmInscription
