#pragma once
// Names of the controls of frmTrophée, the tournament's winner window: the objectName of each of
// its widgets. The game and the window name a control of frmTrophée only through these constants;
// all() lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMTROPHEE_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    NAME(Image3)                                                                                                       \
    NAME(etiWin)

// The window itself.
#define QUINX_FRMTROPHEE_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmTrophée")

namespace quinx::frmTrophee {

QUINX_DECLARE_NAMES(QUINX_FRMTROPHEE_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMTROPHEE_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMTROPHEE_NAMES); }

} // namespace quinx::frmTrophee
