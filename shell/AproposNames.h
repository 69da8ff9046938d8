#pragma once
// Names of the controls of frmApropos, the about window: the objectName of each of its widgets. The
// game and the window name a control of frmApropos only through these constants; all() lists every
// one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmApropos {

// The window itself.
extern const QString form;

extern const QString Image1;
extern const QString cmdOK;
extern const QString etiAdresse1;
extern const QString etiAdresse2;
extern const QString etiAdresse3;
extern const QString etiEmail;
extern const QString picAdresse;

// Every control of the window.
inline QStringList all()
{
    QStringList n{Image1, cmdOK, etiAdresse1, etiAdresse2, etiAdresse3, etiEmail, picAdresse};
    return n;
}

} // namespace quinx::frmApropos
