#pragma once
// Names of the controls of the analysis window frmAnalyse, and of the box that waits for the
// master's table before it.
#include "platform/NameList.h"

#include <QStringList>

// Every control of the analysis window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMANALYSE_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                     \
    NAME(etiTitre)                                                                                                     \
    NAME(lstTours)                  /* the turns, one row per throw */                                                 \
    NAME_AS(etiDepart, "etiDépart") /* expected score at the start */                                                  \
    NAME(etiPertes)                 /* sum of the expected losses */                                                   \
    NAME(etiFinal)                  /* the final score */                                                              \
    NAME(etiChance)                 /* the share of luck */                                                            \
    NAME(picGraphe)                 /* the chart */                                                                    \
    NAME(cmdFermer)                                                                                                    \
    NAME(grpBilan) /* the frame of the totals */

// The window itself.
#define QUINX_FRMANALYSE_WINDOW(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(window, "frmAnalyse")

// The series of the chart (not widgets, so not in all()).
#define QUINX_FRMANALYSE_SERIES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                    \
    NAME(serieJoueur)                   /* the player's path */                                                        \
    NAME_AS(serieMaitre, "serieMaître") /* the best choice's expectation */                                            \
    NAME(serieErreurs)                  /* the costliest decisions */

// The box that shows the preparation of the master's table before the analysis opens: its
// controls in the order of all().
#define QUINX_FRMCALCUL_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                      \
    NAME(etiCalcul) /* what the master does */                                                                         \
    NAME(prgCalcul) /* how far he is */

// The box itself.
#define QUINX_FRMCALCUL_WINDOW(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(window, "frmCalcul")

namespace quinx::frmAnalyse {

QUINX_DECLARE_NAMES(QUINX_FRMANALYSE_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMANALYSE_WINDOW)
QUINX_DECLARE_NAMES(QUINX_FRMANALYSE_SERIES)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMANALYSE_NAMES); }

} // namespace quinx::frmAnalyse

namespace quinx::frmCalcul {

QUINX_DECLARE_NAMES(QUINX_FRMCALCUL_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMCALCUL_WINDOW)

inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMCALCUL_NAMES); }

} // namespace quinx::frmCalcul
