/*
 * Builds the control names of the setup window from a single list. The list QUINX_FRMOPTIONS_NAMES
 * is expanded by QUINX_DECLARE_NAMES here, by QUINX_DEFINE_NAMES in the source file and by
 * QUINX_ALL_NAMES for all(). Adding or removing an entry therefore updates the declarations, the
 * definitions and all() together. The indexed ranges match the setup rules: cmdNbre 2 to 8 are the
 * participant counts accepted by optionsNbre, cmdNbreJx 0 to 7 index gameCounts, and cmdPlayer 0
 * to 7 are the roster buttons. mnuOrdiLevel covers the three computer levels.
 */
#pragma once
// Names of the controls of frmOptions, the tournament's setup window: the objectName of each of its
// widgets. The game and the window name a control of frmOptions only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMOPTIONS_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    NAME(cmdOrdi)                                                                                                      \
    NAME(mnuOrdi)                             /* the computer levels' menu */                                          \
    INDEXED_AS(mnuOrdiLevel, "mnuOrdi", 0, 2) /* its three entries */                                                  \
    NAME(Label1)                                                                                                       \
    NAME(cmdCancel)                                                                                                    \
    NAME(cmdNbAutre)                                                                                                   \
    NAME(cmdNewPlayer)                                                                                                 \
    NAME(cmdRefresh)                                                                                                   \
    NAME(etiTab0)                                                                                                      \
    NAME(etiTab1)                                                                                                      \
    NAME(icoTab0)                                                                                                      \
    NAME(icoTab1a)                                                                                                     \
    NAME(icoTab1b)                                                                                                     \
    NAME(icoTab2a)                                                                                                     \
    NAME(icoTab2b)                                                                                                     \
    NAME(icoTab2c)                                                                                                     \
    NAME(imgCorner)                                                                                                    \
    NAME(imgLeft)                                                                                                      \
    NAME(lisNom)                                                                                                       \
    NAME(tab0)                                                                                                         \
    NAME(tab1)                                                                                                         \
    NAME(tab2)                                                                                                         \
    NAME(tbTournoi)                                                                                                    \
    NAME(txtNbreJx)                                                                                                    \
    NAME(txtNom)                                                                                                       \
    INDEXED(cmdNbre, 2, 8)                                                                                             \
    INDEXED(cmdNbreJx, 0, 7)                                                                                           \
    INDEXED(cmdPlayer, 0, 7)

// The window itself.
#define QUINX_FRMOPTIONS_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmOptions")

namespace quinx::frmOptions {

// The window's own name is kept in a separate list, so it is declared and defined here but not
// returned by all().
QUINX_DECLARE_NAMES(QUINX_FRMOPTIONS_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMOPTIONS_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMOPTIONS_NAMES); }

} // namespace quinx::frmOptions
