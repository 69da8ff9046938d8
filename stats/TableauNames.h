#pragma once
// Names of the controls of frmTableau, the general ranking window: the objectName of each of its
// widgets. The game and the window name a control of frmTableau only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmTableau {

// The window itself.
inline const QString form = QStringLiteral("frmTableau");

inline const QString Label1 = QStringLiteral("Label1");
inline const QString Label2 = QStringLiteral("Label2");
inline const QString Label3 = QStringLiteral("Label3");
inline const QString Label4 = QStringLiteral("Label4");
inline const QString Label5 = QStringLiteral("Label5");
inline const QString Label6 = QStringLiteral("Label6");
inline const QString Line1 = QStringLiteral("Line1");
inline const QString Line2 = QStringLiteral("Line2");
inline const QString cmdOK = QStringLiteral("cmdOK");
inline const QString etiIconInfo = QStringLiteral("etiIconInfo");
inline const QString etiInfo1 = QStringLiteral("etiInfo1");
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
