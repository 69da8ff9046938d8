#pragma once
// Names of the controls of frmTableau, the general ranking window: the objectName of each of its
// widgets. The game and the window name a control of frmTableau only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmTableau {

// The window itself.
extern const QString form;

extern const QString Label1;
extern const QString Label2;
extern const QString Label3;
extern const QString Label4;
extern const QString Label5;
extern const QString Label6;
extern const QString Line1;
extern const QString Line2;
extern const QString cmdOK;
extern const QString etiIconInfo;
extern const QString etiInfo1;
inline QString etiBest(int i) { return idx("etiBest", i); }
inline QString etiMoy(int i) { return idx("etiMoy", i); }
inline QString etiNbJeux(int i) { return idx("etiNbJeux", i); }
inline QString etiNom(int i) { return idx("etiNom", i); }
inline QString etiPire(int i) { return idx("etiPire", i); }
inline QString etiplace(int i) { return idx("etiplace", i); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{Label1, Label2, Label3, Label4, Label5, Label6, Line1, Line2, cmdOK, etiIconInfo, etiInfo1};
    for (int i = 0; i <= 8; ++i)
        n << etiBest(i);
    for (int i = 0; i <= 8; ++i)
        n << etiMoy(i);
    for (int i = 0; i <= 8; ++i)
        n << etiNbJeux(i);
    for (int i = 0; i <= 8; ++i)
        n << etiNom(i);
    for (int i = 0; i <= 8; ++i)
        n << etiPire(i);
    for (int i = 1; i <= 8; ++i)
        n << etiplace(i);
    return n;
}

} // namespace quinx::frmTableau
