// The names themselves, made once for the whole program.
#include "advisor/ui/AdviceNames.h"

namespace quinx::frmConseil {

const QString window = QStringLiteral("frmConseil");
const QString etiConseil = QStringLiteral("etiConseil");
const QString etiEsperance = QStringLiteral("etiEspérance");
const QString lstChoix = QStringLiteral("lstChoix");
const QString etiCalcul = QStringLiteral("etiCalcul");
const QString prgCalcul = QStringLiteral("prgCalcul");
const QString cmdFermer = QStringLiteral("cmdFermer");
const QString imaCase = QStringLiteral("imaCase");

} // namespace quinx::frmConseil
