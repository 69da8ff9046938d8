#pragma once
// Names of the controls of frmNom, the player-selection window: the objectName of each of its
// widgets. The game and the window name a control of frmNom only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmNom {

// The window itself.
extern const QString form;

extern const QString cmdAnnule;
extern const QString cmdClear;
extern const QString cmdExit;
extern const QString cmdNewPlayer;
extern const QString cmdReset;
extern const QString etiComplet;
extern const QString etiNewPlayer;
extern const QString etiReset;
// The saving line: why the scores are not saved, or that they are again.
extern const QString etiSauvegarde;
inline QString cmdNom(int i) { return idx("cmdNom", i); }
inline QString etiMaxiscore(int i) { return idx("etiMaxiscore", i); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{cmdAnnule,  cmdClear,     cmdExit,  cmdNewPlayer, cmdReset,
                  etiComplet, etiNewPlayer, etiReset, etiSauvegarde};
    for (int i = 1; i <= 8; ++i)
        n << cmdNom(i);
    for (int i = 0; i <= 7; ++i)
        n << etiMaxiscore(i);
    return n;
}

} // namespace quinx::frmNom
