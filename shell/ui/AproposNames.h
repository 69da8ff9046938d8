#pragma once
// Names of the controls of frmApropos, the about window: the objectName of each of its widgets. The
// game and the window name a control of frmApropos only through these constants; all() lists every
// one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMAPROPOS_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    NAME(Image1)                                                                                                       \
    NAME(cmdOK)                                                                                                        \
    NAME(etiAdresse1)                                                                                                  \
    NAME(etiAdresse2)                                                                                                  \
    NAME(etiAdresse3)                                                                                                  \
    NAME(etiEmail)                                                                                                     \
    NAME(picAdresse)

// The window itself.
#define QUINX_FRMAPROPOS_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmApropos")

namespace quinx::frmApropos {

QUINX_DECLARE_NAMES(QUINX_FRMAPROPOS_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMAPROPOS_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMAPROPOS_NAMES); }

} // namespace quinx::frmApropos
