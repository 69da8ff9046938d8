#pragma once
// Names of the controls of frmPat, the about window's hidden game: the objectName of each of its
// widgets. The game and the window name a control of frmPat only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMPAT_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                         \
    NAME(etiPat)                                                                                                       \
    NAME(etiPat2)                                                                                                      \
    NAME_AS(timDes, "timDés")                                                                                          \
    INDEXED_AS(picDes, "picDés", 0, 5)

// The window itself.
#define QUINX_FRMPAT_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmPat")

namespace quinx::frmPat {

QUINX_DECLARE_NAMES(QUINX_FRMPAT_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMPAT_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMPAT_NAMES); }

} // namespace quinx::frmPat
