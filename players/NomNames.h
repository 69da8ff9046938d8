#pragma once
// Names of the controls of frmNom, the player-selection window: the objectName of each of its
// widgets. The game and the window name a control of frmNom only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmNom {

// The window itself.
inline const QString form = QStringLiteral("frmNom");

inline const QString cmdAnnule = QStringLiteral("cmdAnnule");
inline const QString cmdClear = QStringLiteral("cmdClear");
inline const QString cmdExit = QStringLiteral("cmdExit");
inline const QString cmdNewPlayer = QStringLiteral("cmdNewPlayer");
inline const QString cmdReset = QStringLiteral("cmdReset");
inline const QString etiComplet = QStringLiteral("etiComplet");
inline const QString etiNewPlayer = QStringLiteral("etiNewPlayer");
inline const QString etiReset = QStringLiteral("etiReset");
inline QString cmdNom(int i) { return idx("cmdNom", i); }
inline QString etiMaxiscore(int i) { return idx("etiMaxiscore", i); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{cmdAnnule, cmdClear, cmdExit, cmdNewPlayer, cmdReset, etiComplet, etiNewPlayer, etiReset};
    for (int i = 1; i <= 8; ++i)
        n << cmdNom(i);
    for (int i = 0; i <= 7; ++i)
        n << etiMaxiscore(i);
    return n;
}

} // namespace quinx::frmNom
