#pragma once
// Names of the controls of frmInscription, the new-player window: the objectName of each of its
// widgets. The game and the window name a control of frmInscription only through these constants;
// all() lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMINSCRIPTION_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                 \
    NAME(Command1)                                                                                                     \
    NAME(Label1)                                                                                                       \
    NAME(cmdOK)                                                                                                        \
    NAME(etiRefus) /* why a character typed or pasted did not go into the name */                                      \
    NAME(txtNom)

// The window itself.
#define QUINX_FRMINSCRIPTION_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmInscription")

namespace quinx::frmInscription {

QUINX_DECLARE_NAMES(QUINX_FRMINSCRIPTION_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMINSCRIPTION_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMINSCRIPTION_NAMES); }

} // namespace quinx::frmInscription
