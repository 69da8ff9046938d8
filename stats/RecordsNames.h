#pragma once
// Names of the controls of the records panel, which lies on frmMain, the game window: the
// objectName of each of its widgets. The panel and its view name them only through these
// constants, and only the panel writes them (the game, the players and the tournament ask it
// through engine/RecordsPanelControl.h); all() lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::recordsPanel {

extern const QString grpBest; // the frame of the best and worst tables
// Rows 1 to 10 of the tables (etiScore(0), the sheet's total, is the game's: frmMain::etiScore0).
inline QString etiPlace(int row) { return idx("etiPlace", row); }
inline QString etiPlayer(int row) { return idx("etiPlayer", row); }
inline QString etiScore(int row) { return idx("etiScore", row); }
extern const QString cmdOKBest;

extern const QString cmdTemp;      // "Cette série"
extern const QString imaPire;      // the smiley: best or worst table
extern const QString etiTitreTemp; // "Scores de cette série"
extern const QString etiMoyTitre;  // "Moyenne de cette série"
extern const QString etiMoy;       // the series' average
extern const QString etiJeuxTitre; // "Jeux"
extern const QString etiNbJeux;    // the series' games
extern const QString cmdOKTemp;    // OK of the series box
extern const QString etiMoyDepart; // the starting average
extern const QString picTemp;      // the series box
extern const QString lisTemp;      // the series' list
// The end-of-game offers and the line below them.
extern const QString imaUnautre;  // a new game
extern const QString imaLastCoup; // the last throw
extern const QString imaTableau;  // the general ranking
extern const QString etiMoyenne;  // the player's exact average, or the invitation to a new game

// Every control of the panel named here.
inline QStringList all()
{
    QStringList n{grpBest, cmdOKBest,    cmdTemp,     imaPire,    etiTitreTemp, etiMoyTitre,
                  etiMoy,  etiJeuxTitre, etiNbJeux,   cmdOKTemp,  etiMoyDepart, picTemp,
                  lisTemp, imaUnautre,   imaLastCoup, imaTableau, etiMoyenne};
    for (int r = 1; r <= 10; ++r)
        n << etiPlace(r) << etiPlayer(r) << etiScore(r);
    return n;
}

} // namespace quinx::recordsPanel
