#pragma once
// Names of the controls of frmAide, the interactive help window: the objectName of each of its
// widgets. The game and the window name a control of frmAide only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>
#include <utility>

namespace quinx::frmAide {

// The window itself.
inline const QString form = QStringLiteral("frmAide");

inline const QString Command3 = QStringLiteral("Command3");
inline const QString Label1 = QStringLiteral("Label1");
inline const QString Label4 = QStringLiteral("Label4");
inline const QString Label5 = QStringLiteral("Label5");
inline const QString Label6 = QStringLiteral("Label6");
inline const QString Label7 = QStringLiteral("Label7");
inline const QString Label8 = QStringLiteral("Label8");
inline const QString cmdAide = QStringLiteral("cmdAide");
inline const QString cmdBonus = QStringLiteral("cmdBonus");
inline const QString cmdBrelan = QStringLiteral("cmdBrelan");
inline const QString cmdCarre = QStringLiteral("cmdCarré");
inline const QString cmdFull = QStringLiteral("cmdFull");
inline const QString cmdLancer = QStringLiteral("cmdLancer");
inline const QString cmdMaxi = QStringLiteral("cmdMaxi");
inline const QString cmdMini = QStringLiteral("cmdMini");
inline const QString cmdOK = QStringLiteral("cmdOK");
inline const QString cmdOKBases = QStringLiteral("cmdOKBases");
inline const QString cmdQuinx = QStringLiteral("cmdQuinx");
inline const QString cmdSubtotal = QStringLiteral("cmdSubtotal");
inline const QString cmdSuite = QStringLiteral("cmdSuite");
inline const QString etiAide = QStringLiteral("etiAide");
inline const QString etiDe = QStringLiteral("etiDé");
inline const QString etiLancerDe = QStringLiteral("etiLancerDé");
inline const QString etiLast = QStringLiteral("etiLast");
inline const QString etiPointsde = QStringLiteral("etiPointsdé");
inline const QString grpBases = QStringLiteral("grpBases");
inline const QString grpScore = QStringLiteral("grpScore");
inline QString FondDe(int i) { return idx("FondDé", i); }
inline QString FormeDe(int i) { return idx("FormeDé", i); }
inline QString cmdNbre(int i) { return idx("cmdNbre", i); }
// Pip place k (1 to 9, in rows from the top left) of a die.
inline QString Rond(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{Command3, Label1, Label4, Label5, Label6, Label7, Label8, cmdAide, cmdBonus, cmdBrelan, cmdCarre,
        cmdFull, cmdLancer, cmdMaxi, cmdMini, cmdOK, cmdOKBases, cmdQuinx, cmdSubtotal, cmdSuite, etiAide, etiDe,
        etiLancerDe, etiLast, etiPointsde, grpBases, grpScore};
    for (int i = 0; i <= 4; ++i)
        n << FondDe(i);
    for (int i = 0; i <= 4; ++i)
        n << FormeDe(i);
    for (int i = 1; i <= 6; ++i)
        n << cmdNbre(i);
    for (auto [k, die] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 3}, std::pair{1, 4}, std::pair{3, 3},
        std::pair{3, 4}, std::pair{5, 1}, std::pair{5, 2}, std::pair{7, 3}, std::pair{7, 4}, std::pair{9, 0},
        std::pair{9, 1}, std::pair{9, 3}, std::pair{9, 4}})
        n << Rond(k, die);
    return n;
}

} // namespace quinx::frmAide
