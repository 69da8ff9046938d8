#pragma once
// Names of the controls of frmPat, the about window's hidden game: the objectName of each of its
// widgets. The game and the window name a control of frmPat only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmPat {

// The window itself.
inline const QString form = QStringLiteral("frmPat");

inline const QString etiPat = QStringLiteral("etiPat");
inline const QString etiPat2 = QStringLiteral("etiPat2");
inline const QString timDes = QStringLiteral("timDés");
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
