#pragma once
// Names of the advice's controls: the panel frmConseil and the marks it lays on the main window
// (its menu entries are named by advisor/AdviceMenuNames.h). Everything names them through these
// constants.
#include "platform/NameList.h"

#include <QStringList>

// Every control of the panel, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMCONSEIL_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    NAME(etiConseil)                      /* the advice in one line */                                                 \
    NAME_AS(etiEsperance, "etiEspérance") /* its expected final score */                                               \
    NAME(lstChoix)                        /* every choice, best first */                                               \
    NAME(etiCalcul)                       /* while the table is computed */                                            \
    NAME(prgCalcul)                                                                                                    \
    NAME(cmdFermer)

// The panel itself.
#define QUINX_FRMCONSEIL_WINDOW(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(window, "frmConseil")

// On the main window: the mark around a die to keep, around a kept die to release, and around
// the category to enter now (the game window lists them with its own).
#define QUINX_FRMCONSEIL_MARKS(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    INDEXED(imaGarde, 0, 4)                                                                                            \
    INDEXED_AS(imaLibere, "imaLibère", 0, 4)                                                                           \
    NAME(imaCase)

namespace quinx::frmConseil {

QUINX_DECLARE_NAMES(QUINX_FRMCONSEIL_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMCONSEIL_WINDOW)
QUINX_DECLARE_NAMES(QUINX_FRMCONSEIL_MARKS)

// Every control of the panel.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMCONSEIL_NAMES); }

} // namespace quinx::frmConseil
