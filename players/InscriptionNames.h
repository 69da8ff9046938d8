#pragma once
// Names of the controls of frmInscription, the new-player window: the objectName of each of its
// widgets. The game and the window name a control of frmInscription only through these constants;
// all() lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmInscription {

// The window itself.
extern const QString form;

extern const QString Command1;
extern const QString Label1;
extern const QString cmdOK;
extern const QString etiRefus; // why a character typed or pasted did not go into the name
extern const QString txtNom;

// Every control of the window.
inline QStringList all()
{
    QStringList n{Command1, Label1, cmdOK, etiRefus, txtNom};
    return n;
}

} // namespace quinx::frmInscription
