#pragma once
// Names of the controls of the progress window frmProgression, and of its charts' series.
#include <QString>
#include <QStringList>

namespace quinx::frmProgression {

extern const QString window;
extern const QString cboJoueur;       // whose progress
extern const QString etiResume;       // games, average, best, worst, points lost on average
extern const QString etiEntrainement; // the training: positions seen, points lost per answer, trend
extern const QString tabGraphes;      // the charts, one per tab
extern const QString picScores;       // the scores with their moving average
extern const QString picRepartition;  // the spread of the scores
extern const QString picVerdict;      // the master's verdict per game and its trend
extern const QString lstTaux;         // bonus reached, Quinx made, each category scratched
extern const QString lstParties;      // the games: date, kind, score, points lost
extern const QString cmdAnalyse;      // the analysis of the game chosen
extern const QString cmdExporter;     // the games to a CSV file
extern const QString cmdFermer;

inline QStringList all()
{
    return {cboJoueur,  etiResume, etiEntrainement, tabGraphes, picScores,   picRepartition,
            picVerdict, lstTaux,   lstParties,      cmdAnalyse, cmdExporter, cmdFermer};
}

// Series of the charts
extern const QString serieScores;
extern const QString serieMoyenne;
extern const QString serieRepartition;
extern const QString serieVerdict;
extern const QString serieTendance;

} // namespace quinx::frmProgression
