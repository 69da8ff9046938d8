#pragma once
// Names of the controls of frmPat, the about window's hidden game: the objectName of each of its
// widgets. The game and the window name a control of frmPat only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmPat {

// The window itself.
extern const QString form;

extern const QString etiPat;
extern const QString etiPat2;
extern const QString timDes;
inline QString picDes(int i) { return idx("picDés", i); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{etiPat, etiPat2, timDes};
    for (int i = 0; i <= 5; ++i)
        n << picDes(i);
    return n;
}

} // namespace quinx::frmPat
