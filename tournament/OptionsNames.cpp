// The names themselves, made once for the whole program.
#include "tournament/OptionsNames.h"

namespace quinx::frmOptions {

// Each name is built once from its literal when the program starts. The header's all() gathers
// these constants with the indexed names built by idx, so a name added here is counted in all()
// only once it is also listed there.
const QString form = QStringLiteral("frmOptions");
const QString Label1 = QStringLiteral("Label1");
const QString cmdCancel = QStringLiteral("cmdCancel");
const QString cmdNbAutre = QStringLiteral("cmdNbAutre");
const QString cmdNewPlayer = QStringLiteral("cmdNewPlayer");
const QString cmdRefresh = QStringLiteral("cmdRefresh");
const QString etiTab0 = QStringLiteral("etiTab0");
const QString etiTab1 = QStringLiteral("etiTab1");
const QString icoTab0 = QStringLiteral("icoTab0");
const QString icoTab1a = QStringLiteral("icoTab1a");
const QString icoTab1b = QStringLiteral("icoTab1b");
const QString icoTab2a = QStringLiteral("icoTab2a");
const QString icoTab2b = QStringLiteral("icoTab2b");
const QString icoTab2c = QStringLiteral("icoTab2c");
const QString imgCorner = QStringLiteral("imgCorner");
const QString imgLeft = QStringLiteral("imgLeft");
const QString lisNom = QStringLiteral("lisNom");
const QString tab0 = QStringLiteral("tab0");
const QString tab1 = QStringLiteral("tab1");
const QString tab2 = QStringLiteral("tab2");
const QString tbTournoi = QStringLiteral("tbTournoi");
const QString txtNbreJx = QStringLiteral("txtNbreJx");
const QString txtNom = QStringLiteral("txtNom");
// cmdOrdi and mnuOrdi come last in this file but first in all(), ahead of mnuOrdi's three level
// entries.
const QString cmdOrdi = QStringLiteral("cmdOrdi");
const QString mnuOrdi = QStringLiteral("mnuOrdi");

} // namespace quinx::frmOptions
