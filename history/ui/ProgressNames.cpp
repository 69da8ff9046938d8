// The names themselves, made once for the whole program.
#include "history/ui/ProgressNames.h"

namespace quinx::frmProgression {

const QString window = QStringLiteral("frmProgression");
const QString cboJoueur = QStringLiteral("cboJoueur");
const QString etiResume = QStringLiteral("etiRésumé");
const QString etiEntrainement = QStringLiteral("etiEntraînement");
const QString tabGraphes = QStringLiteral("tabGraphes");
const QString picScores = QStringLiteral("picScores");
const QString picRepartition = QStringLiteral("picRépartition");
const QString picVerdict = QStringLiteral("picVerdict");
const QString lstTaux = QStringLiteral("lstTaux");
const QString lstParties = QStringLiteral("lstParties");
const QString cmdAnalyse = QStringLiteral("cmdAnalyse");
const QString cmdExporter = QStringLiteral("cmdExporter");
const QString cmdFermer = QStringLiteral("cmdFermer");
const QString serieScores = QStringLiteral("serieScores");
const QString serieMoyenne = QStringLiteral("serieMoyenne");
const QString serieRepartition = QStringLiteral("serieRépartition");
const QString serieVerdict = QStringLiteral("serieVerdict");
const QString serieTendance = QStringLiteral("serieTendance");

} // namespace quinx::frmProgression
