#pragma once
// Names of the controls of the computer's panel, laid on the game window under the score sheet
// while a computer participant plays: the objectName of each of its widgets. The tournament and
// its windows name a control of the panel only through these constants; all() lists every one.
#include "platform/NameList.h"

#include <QStringList>

// Every control of the panel, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMORDI_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                        \
    NAME(picOrdi)     /* the panel itself */                                                                           \
    NAME(imaOrdiJoue) /* its picture */                                                                                \
    NAME(etiOrdi)     /* its line "… joue." */                                                                       \
    NAME(barOrdi)     /* the bar of the solver's table being prepared */

namespace quinx::frmOrdi {

QUINX_DECLARE_NAMES(QUINX_FRMORDI_NAMES)

// Every control of the panel.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMORDI_NAMES); }

} // namespace quinx::frmOrdi
