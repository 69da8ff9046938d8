#pragma once
// Names of the controls of frmTournoi, the tournament's standings window: the objectName of each of
// its widgets. The game and the window name a control of frmTournoi only through these constants;
// all() lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMTOURNOI_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    NAME(Label2)                                                                                                       \
    NAME(Label3)                                                                                                       \
    NAME(Label4)                                                                                                       \
    NAME(Label6)                                                                                                       \
    NAME(Label7)                                                                                                       \
    NAME(cmdFin)                                                                                                       \
    NAME(cmdNew)                                                                                                       \
    NAME(cmdOK)                                                                                                        \
    NAME(cmdRetour)                                                                                                    \
    NAME(cmdScores)                                                                                                    \
    NAME(etiIconInfo)                                                                                                  \
    NAME(etiInfo)                                                                                                      \
    NAME(etiScores)                                                                                                    \
    NAME(lisClassMoy)                                                                                                  \
    NAME(lisGood)                                                                                                      \
    NAME(lisJeux)                                                                                                      \
    INDEXED(etiBest, 1, 8)                                                                                             \
    INDEXED(etiMoy, 1, 8)                                                                                              \
    INDEXED(etiNom, 1, 8)                                                                                              \
    INDEXED(etiPire, 1, 8)                                                                                             \
    INDEXED(etiplace, 1, 8)                                                                                            \
    INDEXED(imaOrdi, 1, 8) /* the computer mark beside a participant's name */

// The window itself.
#define QUINX_FRMTOURNOI_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmTournoi")

namespace quinx::frmTournoi {

QUINX_DECLARE_NAMES(QUINX_FRMTOURNOI_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMTOURNOI_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMTOURNOI_NAMES); }

} // namespace quinx::frmTournoi
