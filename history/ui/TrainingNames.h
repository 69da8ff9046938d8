#pragma once
// Names of the controls of the training window frmEntrainement.
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h); the
// sheet's boxes follow them.
#define QUINX_FRMENTRAINEMENT_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                \
    NAME(cboGenre)                    /* which kind of positions */                                                    \
    NAME_AS(etiProgres, "etiProgrès") /* positions seen, points lost per answer */                                     \
    NAME(etiPosition)                 /* the turn, the throw, where the position comes from */                         \
    NAME(etiQuestion)                 /* what the player is asked */                                                   \
    NAME(cmdRelancer)                 /* keep the dice chosen and throw the others */                                  \
    NAME(etiTotaux)                   /* the sheet's subtotal, bonus and total */                                      \
    NAME(etiJugement)                 /* the points the answer cost */                                                 \
    NAME(etiMeilleur)                 /* the best choice */                                                            \
    NAME(lstMeilleurs)                /* the three best choices with their expected final scores */                    \
    NAME(cmdSuivante)                 /* the next position */                                                          \
    NAME(etiCalcul)                   /* while the master's table is prepared */                                       \
    NAME(prgCalcul)                                                                                                    \
    NAME(cmdFermer)                                                                                                    \
    INDEXED_AS(cmdDe, "cmdDé", 0, 4) /* the five dice of the throw */

// The window itself.
#define QUINX_FRMENTRAINEMENT_WINDOW(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(window, "frmEntrainement")

namespace quinx::frmEntrainement {

QUINX_DECLARE_NAMES(QUINX_FRMENTRAINEMENT_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMENTRAINEMENT_WINDOW)

// The sheet's boxes with their values, 1 to 13.
inline QString cmdCase(int category) { return idx("cmdCase", category); }
inline QString etiCase(int category) { return idx("etiCase", category); }

// Every control of the window.
inline QStringList all()
{
    QStringList n = QUINX_ALL_NAMES(QUINX_FRMENTRAINEMENT_NAMES);
    for (int c = 1; c <= 13; ++c)
        n << cmdCase(c) << etiCase(c);
    return n;
}

} // namespace quinx::frmEntrainement
