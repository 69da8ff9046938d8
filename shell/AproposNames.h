#pragma once
// Names of the controls of frmApropos, the about window: the objectName of each of its widgets. The
// game and the window name a control of frmApropos only through these constants; all() lists every
// one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmApropos {

// The window itself.
inline const QString form = QStringLiteral("frmApropos");

inline const QString Image1 = QStringLiteral("Image1");
inline const QString cmdOK = QStringLiteral("cmdOK");
inline const QString etiAdresse1 = QStringLiteral("etiAdresse1");
inline const QString etiAdresse2 = QStringLiteral("etiAdresse2");
inline const QString etiAdresse3 = QStringLiteral("etiAdresse3");
inline const QString etiEmail = QStringLiteral("etiEmail");
inline const QString picAdresse = QStringLiteral("picAdresse");

// Every control of the window.
inline QStringList all()
{
    QStringList n{Image1, cmdOK, etiAdresse1, etiAdresse2, etiAdresse3, etiEmail, picAdresse};
    return n;
}

} // namespace quinx::frmApropos
