#pragma once
// Names of the controls of frmTableau, the general ranking window: the objectName of each of its
// widgets. The game and the window name a control of frmTableau only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMTABLEAU_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    NAME(Label1)                                                                                                       \
    NAME(Label2)                                                                                                       \
    NAME(Label3)                                                                                                       \
    NAME(Label4)                                                                                                       \
    NAME(Label5)                                                                                                       \
    NAME(Label6)                                                                                                       \
    NAME(Line1)                                                                                                        \
    NAME(Line2)                                                                                                        \
    NAME(cmdOK)                                                                                                        \
    NAME(etiIconInfo)                                                                                                  \
    NAME(etiInfo1)                                                                                                     \
    INDEXED(etiBest, 0, 8)                                                                                             \
    INDEXED(etiMoy, 0, 8)                                                                                              \
    INDEXED(etiNbJeux, 0, 8)                                                                                           \
    INDEXED(etiNom, 0, 8)                                                                                              \
    INDEXED(etiPire, 0, 8)                                                                                             \
    INDEXED(etiplace, 1, 8)

// The window itself.
#define QUINX_FRMTABLEAU_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmTableau")

namespace quinx::frmTableau {

QUINX_DECLARE_NAMES(QUINX_FRMTABLEAU_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMTABLEAU_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMTABLEAU_NAMES); }

} // namespace quinx::frmTableau
