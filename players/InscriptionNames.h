#pragma once
// Names of the controls of frmInscription, the new-player window: the objectName of each of its
// widgets. The game and the window name a control of frmInscription only through these constants;
// all() lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmInscription {

// The window itself.
inline const QString form = QStringLiteral("frmInscription");

inline const QString Command1 = QStringLiteral("Command1");
inline const QString Label1 = QStringLiteral("Label1");
inline const QString cmdOK = QStringLiteral("cmdOK");
inline const QString txtNom = QStringLiteral("txtNom");

// Every control of the window.
inline QStringList all()
{
    QStringList n{Command1, Label1, cmdOK, txtNom};
    return n;
}

} // namespace quinx::frmInscription
