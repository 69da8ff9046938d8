// The names themselves, made once for the whole program.
#include "stats/RecordsNames.h"

namespace quinx::recordsPanel {

// Each constant's text is its own identifier, so the form's objectName and the C++ name match one
// to one. The numbered rows etiPlace, etiPlayer and etiScore are built per row in the header
// instead.
const QString grpBest = QStringLiteral("grpBest");
const QString cmdOKBest = QStringLiteral("cmdOKBest");

// The series box: its button, smiley, titles, average, game count, OK, starting average, frame and
// list.
const QString cmdTemp = QStringLiteral("cmdTemp");
const QString imaPire = QStringLiteral("imaPire");
const QString etiTitreTemp = QStringLiteral("etiTitreTemp");
const QString etiMoyTitre = QStringLiteral("etiMoyTitre");
const QString etiMoy = QStringLiteral("etiMoy");
const QString etiJeuxTitre = QStringLiteral("etiJeuxTitre");
const QString etiNbJeux = QStringLiteral("etiNbJeux");
const QString cmdOKTemp = QStringLiteral("cmdOKTemp");
const QString etiMoyDepart = QStringLiteral("etiMoyDepart");
const QString picTemp = QStringLiteral("picTemp");
const QString lisTemp = QStringLiteral("lisTemp");
// The end-of-game offers and the line below them.
const QString imaUnautre = QStringLiteral("imaUnautre");
const QString imaLastCoup = QStringLiteral("imaLastCoup");
const QString imaTableau = QStringLiteral("imaTableau");
const QString etiMoyenne = QStringLiteral("etiMoyenne");

} // namespace quinx::recordsPanel
