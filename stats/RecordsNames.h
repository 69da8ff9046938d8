#pragma once
// Names of the controls of the records panel, which lies on frmMain, the game window: the
// objectName of each of its widgets that only the panel writes. The panel and its view name them
// only through these constants; all() lists every one of them. The frame, the rows of the tables, OK,
// the series box and the end-of-game offers are still named in engine/MainNames.h, since the game,
// the players and the tournament write them too.
#include <QStringList>

namespace quinx::recordsPanel {

extern const QString cmdTemp;      // "Cette série"
extern const QString imaPire;      // the smiley: best or worst table
extern const QString etiTitreTemp; // "Scores de cette série"
extern const QString etiMoyTitre;  // "Moyenne de cette série"
extern const QString etiMoy;       // the series' average
extern const QString etiJeuxTitre; // "Jeux"
extern const QString etiNbJeux;    // the series' games
extern const QString cmdOKTemp;    // OK of the series box
extern const QString etiMoyDepart; // the starting average

// Every control of the panel named here.
inline QStringList all()
{
    return {cmdTemp, imaPire, etiTitreTemp, etiMoyTitre, etiMoy, etiJeuxTitre, etiNbJeux, cmdOKTemp, etiMoyDepart};
}

} // namespace quinx::recordsPanel
