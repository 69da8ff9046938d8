// The names themselves, made once for the whole program.
#include "advisor/ui/AnalysisNames.h"

namespace quinx::frmAnalyse {

const QString window = QStringLiteral("frmAnalyse");
const QString etiTitre = QStringLiteral("etiTitre");
const QString lstTours = QStringLiteral("lstTours");
const QString etiDepart = QStringLiteral("etiDépart");
const QString etiPertes = QStringLiteral("etiPertes");
const QString etiFinal = QStringLiteral("etiFinal");
const QString etiChance = QStringLiteral("etiChance");
const QString picGraphe = QStringLiteral("picGraphe");
const QString cmdFermer = QStringLiteral("cmdFermer");
const QString grpBilan = QStringLiteral("grpBilan");
const QString serieJoueur = QStringLiteral("serieJoueur");
const QString serieMaitre = QStringLiteral("serieMaître");
const QString serieErreurs = QStringLiteral("serieErreurs");

} // namespace quinx::frmAnalyse

namespace quinx::frmCalcul {

const QString window = QStringLiteral("frmCalcul");
const QString etiCalcul = QStringLiteral("etiCalcul");
const QString prgCalcul = QStringLiteral("prgCalcul");

} // namespace quinx::frmCalcul
