#pragma once
// Names of the controls of frmVisionneuse, the program's own help viewer: the objectName of each of
// its widgets. The window and the tests name a control of frmVisionneuse only through these
// constants; all() lists every one of them.
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMVISIONNEUSE_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                 \
    NAME(cmdAccueil)                      /* "Accueil": the default page */                                            \
    NAME_AS(cmdPrecedent, "cmdPrécédent") /* "Précédente": back */                                                   \
    NAME(cmdSuivant)                      /* "Suivante": forward */                                                    \
    NAME(etiFiltre)                       /* "Mot-clé :" */                                                           \
    NAME(lstIndex)                        /* the index, filtered by txtFiltre */                                       \
    NAME(splAide)                         /* the two panes */                                                          \
    NAME(tabVolets)                       /* "Sommaire" and "Index" */                                                 \
    NAME(tvwSommaire)                     /* the contents */                                                           \
    NAME(txtFiltre)                       /* the text that filters the index */                                        \
    NAME(txtPage)                         /* the page */

// The window itself.
#define QUINX_FRMVISIONNEUSE_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmVisionneuse")

namespace quinx::frmVisionneuse {

QUINX_DECLARE_NAMES(QUINX_FRMVISIONNEUSE_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMVISIONNEUSE_FORM)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMVISIONNEUSE_NAMES); }

} // namespace quinx::frmVisionneuse
