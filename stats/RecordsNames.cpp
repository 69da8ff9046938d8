// The names themselves, made once for the whole program.
#include "stats/RecordsNames.h"

namespace quinx::recordsPanel {

const QString cmdTemp = QStringLiteral("cmdTemp");
const QString imaPire = QStringLiteral("imaPire");
const QString etiTitreTemp = QStringLiteral("etiTitreTemp");
const QString etiMoyTitre = QStringLiteral("etiMoyTitre");
const QString etiMoy = QStringLiteral("etiMoy");
const QString etiJeuxTitre = QStringLiteral("etiJeuxTitre");
const QString etiNbJeux = QStringLiteral("etiNbJeux");
const QString cmdOKTemp = QStringLiteral("cmdOKTemp");
const QString etiMoyDepart = QStringLiteral("etiMoyDepart");

} // namespace quinx::recordsPanel
