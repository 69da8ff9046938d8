#pragma once
// Names of the controls of frmTournoi, the tournament's standings window: the objectName of each of
// its widgets. The game and the window name a control of frmTournoi only through these constants;
// all() lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmTournoi {

// The window itself.
extern const QString form;

extern const QString Label2;
extern const QString Label3;
extern const QString Label4;
extern const QString Label6;
extern const QString Label7;
extern const QString cmdFin;
extern const QString cmdNew;
extern const QString cmdOK;
extern const QString cmdRetour;
extern const QString cmdScores;
extern const QString etiIconInfo;
extern const QString etiInfo;
extern const QString etiScores;
extern const QString lisClassMoy;
extern const QString lisGood;
extern const QString lisJeux;
// The computer mark beside a participant's name, rows 1 to 8.
inline QString imaOrdi(int i) { return idx("imaOrdi", i); }
inline QString etiBest(int i) { return idx("etiBest", i); }
inline QString etiMoy(int i) { return idx("etiMoy", i); }
inline QString etiNom(int i) { return idx("etiNom", i); }
inline QString etiPire(int i) { return idx("etiPire", i); }
inline QString etiplace(int i) { return idx("etiplace", i); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{Label2,    Label3,    Label4,      Label6,  Label7,    cmdFin,      cmdNew,  cmdOK,
                  cmdRetour, cmdScores, etiIconInfo, etiInfo, etiScores, lisClassMoy, lisGood, lisJeux};
    for (int i = 1; i <= 8; ++i)
        n << etiBest(i);
    for (int i = 1; i <= 8; ++i)
        n << etiMoy(i);
    for (int i = 1; i <= 8; ++i)
        n << etiNom(i);
    for (int i = 1; i <= 8; ++i)
        n << etiPire(i);
    for (int i = 1; i <= 8; ++i)
        n << etiplace(i);
    for (int i = 1; i <= 8; ++i)
        n << imaOrdi(i);
    return n;
}

} // namespace quinx::frmTournoi
