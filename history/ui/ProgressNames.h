#pragma once
// Names of the controls of the progress window frmProgression, and of its charts' series.
#include "platform/NameList.h"

#include <QStringList>

// Every control of the window, in the order of all() (entries: platform/NameList.h).
#define QUINX_FRMPROGRESSION_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                 \
    NAME(cboJoueur)                             /* whose progress */                                                   \
    NAME_AS(etiResume, "etiRésumé")             /* games, average, best, worst, points lost on average */              \
    NAME_AS(etiEntrainement, "etiEntraînement") /* the training: positions seen, points lost per answer, trend */      \
    NAME(tabGraphes)                            /* the charts, one per tab */                                          \
    NAME(picScores)                             /* the scores with their moving average */                             \
    NAME_AS(picRepartition, "picRépartition")   /* the spread of the scores */                                         \
    NAME(picVerdict)                            /* the master's verdict per game and its trend */                      \
    NAME(lstTaux)                               /* bonus reached, Quinx made, each category scratched */               \
    NAME(lstParties)                            /* the games: date, kind, score, points lost */                        \
    NAME(cmdAnalyse)                            /* the analysis of the game chosen */                                  \
    NAME(cmdExporter)                           /* the games to a CSV file */                                          \
    NAME(cmdFermer)

// The window itself.
#define QUINX_FRMPROGRESSION_WINDOW(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(window, "frmProgression")

// The series of the charts (not widgets, so not in all()).
#define QUINX_FRMPROGRESSION_SERIES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                \
    NAME(serieScores)                                                                                                  \
    NAME(serieMoyenne)                                                                                                 \
    NAME_AS(serieRepartition, "serieRépartition")                                                                      \
    NAME(serieVerdict)                                                                                                 \
    NAME(serieTendance)

namespace quinx::frmProgression {

QUINX_DECLARE_NAMES(QUINX_FRMPROGRESSION_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMPROGRESSION_WINDOW)
QUINX_DECLARE_NAMES(QUINX_FRMPROGRESSION_SERIES)

// Every control of the window.
inline QStringList all() { return QUINX_ALL_NAMES(QUINX_FRMPROGRESSION_NAMES); }

} // namespace quinx::frmProgression
