#pragma once
// Names of the controls of the records panel, which lies on frmMain, the game window: the
// objectName of each of its widgets. The panel and its view name them only through these
// constants, and only the panel writes them (the game, the players and the tournament ask it
// through engine/RecordsPanelControl.h); all() lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// Every control of the panel named here, in the order of all() (entries:
// platform/NameList.h); the rows of the tables follow them.
#define QUINX_RECORDSPANEL_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                   \
    NAME(grpBest) /* the frame of the best and worst tables */                                                         \
    NAME(cmdOKBest)                                                                                                    \
    NAME(cmdTemp)      /* "Cette série" */                                                                            \
    NAME(imaPire)      /* the smiley: best or worst table */                                                           \
    NAME(etiTitreTemp) /* "Scores de cette série" */                                                                  \
    NAME(etiMoyTitre)  /* "Moyenne de cette série" */                                                                 \
    NAME(etiMoy)       /* the series' average */                                                                       \
    NAME(etiJeuxTitre) /* "Jeux" */                                                                                    \
    NAME(etiNbJeux)    /* the series' games */                                                                         \
    NAME(cmdOKTemp)    /* OK of the series box */                                                                      \
    NAME(etiMoyDepart) /* the starting average */                                                                      \
    NAME(picTemp)      /* the series box */                                                                            \
    NAME(lisTemp)      /* the series' list */                                                                          \
    /* The end-of-game offers and the line below them. */                                                              \
    NAME(imaUnautre)  /* a new game */                                                                                 \
    NAME(imaLastCoup) /* the last throw */                                                                             \
    NAME(imaTableau)  /* the general ranking */                                                                        \
    NAME(etiMoyenne)  /* the player's exact average, or the invitation to a new game */

namespace quinx::recordsPanel {

QUINX_DECLARE_NAMES(QUINX_RECORDSPANEL_NAMES)

// Rows 1 to 10 of the tables (etiScore(0), the sheet's total, is the game's: frmMain::etiScore0).
inline QString etiPlace(int row) { return idx("etiPlace", row); }
inline QString etiPlayer(int row) { return idx("etiPlayer", row); }
inline QString etiScore(int row) { return idx("etiScore", row); }

// Every control of the panel named here.
inline QStringList all()
{
    QStringList n = QUINX_ALL_NAMES(QUINX_RECORDSPANEL_NAMES);
    for (int r = 1; r <= 10; ++r)
        n << etiPlace(r) << etiPlayer(r) << etiScore(r);
    return n;
}

} // namespace quinx::recordsPanel
