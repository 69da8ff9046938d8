// The names themselves, made once for the whole program.
#include "history/ui/TrainingNames.h"

namespace quinx::frmEntrainement {

const QString window = QStringLiteral("frmEntrainement");
const QString cboGenre = QStringLiteral("cboGenre");
const QString etiProgres = QStringLiteral("etiProgrès");
const QString etiPosition = QStringLiteral("etiPosition");
const QString etiQuestion = QStringLiteral("etiQuestion");
const QString cmdRelancer = QStringLiteral("cmdRelancer");
const QString etiTotaux = QStringLiteral("etiTotaux");
const QString etiJugement = QStringLiteral("etiJugement");
const QString etiMeilleur = QStringLiteral("etiMeilleur");
const QString lstMeilleurs = QStringLiteral("lstMeilleurs");
const QString cmdSuivante = QStringLiteral("cmdSuivante");
const QString etiCalcul = QStringLiteral("etiCalcul");
const QString prgCalcul = QStringLiteral("prgCalcul");
const QString cmdFermer = QStringLiteral("cmdFermer");

} // namespace quinx::frmEntrainement
