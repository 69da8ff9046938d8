#pragma once
// Names of the controls of frmNom, the player-selection window: the objectName of each of its
// widgets. The game and the window name a control of frmNom only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMNOM_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                         \
    NAME(cmdAnnule)                                                                                                    \
    NAME(cmdClear)                                                                                                     \
    NAME(cmdExit)                                                                                                      \
    NAME(cmdNewPlayer)                                                                                                 \
    NAME(cmdReset)                                                                                                     \
    NAME(etiComplet)                                                                                                   \
    NAME(etiNewPlayer)                                                                                                 \
    NAME(etiReset)                                                                                                     \
    NAME(etiSauvegarde) /* the saving line: why the scores are not saved, or that they are again */                    \
    INDEXED(cmdNom, 1, 8)                                                                                              \
    INDEXED(etiMaxiscore, 0, 7)

// The window itself.
#define QUINX_FRMNOM_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmNom")

namespace quinx::frmNom {

QUINX_DECLARE_NAMES(QUINX_FRMNOM_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMNOM_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMNOM_NAMES); }

} // namespace quinx::frmNom
