#pragma once
// Names of the controls of frmTrophée, the tournament's winner window: the objectName of each of
// its widgets. The game and the window name a control of frmTrophée only through these constants;
// all() lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmTrophee {

// The window itself.
extern const QString form;

extern const QString Image3;
extern const QString etiWin;

// Every control of the window.
inline QStringList all()
{
    QStringList n{Image3, etiWin};
    return n;
}

} // namespace quinx::frmTrophee
