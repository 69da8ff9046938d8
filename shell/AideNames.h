#pragma once
// Names of the controls of frmAide, the interactive help window: the objectName of each of its
// widgets. The game and the window name a control of frmAide only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>
#include <utility>

namespace quinx::frmAide {

// The window itself.
extern const QString form;

extern const QString Command3;
extern const QString Label1;
extern const QString Label4;
extern const QString Label5;
extern const QString Label6;
extern const QString Label7;
extern const QString Label8;
extern const QString cmdAide;
extern const QString cmdBonus;
extern const QString cmdBrelan;
extern const QString cmdCarre;
extern const QString cmdFull;
extern const QString cmdLancer;
extern const QString cmdMaxi;
extern const QString cmdMini;
extern const QString cmdOK;
extern const QString cmdOKBases;
extern const QString cmdQuinx;
extern const QString cmdSubtotal;
extern const QString cmdSuite;
extern const QString etiAide;
extern const QString etiDe;
extern const QString etiLancerDe;
extern const QString etiLast;
extern const QString etiPointsde;
extern const QString grpBases;
extern const QString grpScore;
inline QString FondDe(int i) { return idx("FondDé", i); }
inline QString FormeDe(int i) { return idx("FormeDé", i); }
inline QString cmdNbre(int i) { return idx("cmdNbre", i); }
// Pip place k (1 to 9, in rows from the top left) of a die.
inline QString Rond(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{Command3,    Label1,   Label4,  Label5,    Label6,      Label7,  Label8,      cmdAide,    cmdBonus,
                  cmdBrelan,   cmdCarre, cmdFull, cmdLancer, cmdMaxi,     cmdMini, cmdOK,       cmdOKBases, cmdQuinx,
                  cmdSubtotal, cmdSuite, etiAide, etiDe,     etiLancerDe, etiLast, etiPointsde, grpBases,   grpScore};
    for (int i = 0; i <= 4; ++i)
        n << FondDe(i);
    for (int i = 0; i <= 4; ++i)
        n << FormeDe(i);
    for (int i = 1; i <= 6; ++i)
        n << cmdNbre(i);
    for (auto [k, die] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 3}, std::pair{1, 4}, std::pair{3, 3},
                          std::pair{3, 4}, std::pair{5, 1}, std::pair{5, 2}, std::pair{7, 3}, std::pair{7, 4},
                          std::pair{9, 0}, std::pair{9, 1}, std::pair{9, 3}, std::pair{9, 4}})
        n << Rond(k, die);
    return n;
}

} // namespace quinx::frmAide
