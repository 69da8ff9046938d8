#pragma once
// Names of the controls of the computer's panel, laid on the game window under the score sheet
// while a computer participant plays: the objectName of each of its widgets. The tournament and
// its windows name a control of the panel only through these constants; all() lists every one.
#include <QString>
#include <QStringList>

namespace quinx::frmOrdi {

// The panel itself.
extern const QString picOrdi;
// Its picture, its line "… joue." and the bar of the solver's table being prepared.
extern const QString imaOrdiJoue;
extern const QString etiOrdi;
extern const QString barOrdi;

// Every control of the panel.
inline QStringList all() { return {picOrdi, imaOrdiJoue, etiOrdi, barOrdi}; }

} // namespace quinx::frmOrdi
