#pragma once
// Names of the controls of frmOptions, the tournament's setup window: the objectName of each of its
// widgets. The game and the window name a control of frmOptions only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmOptions {

// The window itself.
inline const QString form = QStringLiteral("frmOptions");

inline const QString Label1 = QStringLiteral("Label1");
inline const QString cmdCancel = QStringLiteral("cmdCancel");
inline const QString cmdNbAutre = QStringLiteral("cmdNbAutre");
inline const QString cmdNewPlayer = QStringLiteral("cmdNewPlayer");
inline const QString cmdRefresh = QStringLiteral("cmdRefresh");
inline const QString etiTab0 = QStringLiteral("etiTab0");
inline const QString etiTab1 = QStringLiteral("etiTab1");
inline const QString icoTab0 = QStringLiteral("icoTab0");
inline const QString icoTab1a = QStringLiteral("icoTab1a");
inline const QString icoTab1b = QStringLiteral("icoTab1b");
inline const QString icoTab2a = QStringLiteral("icoTab2a");
inline const QString icoTab2b = QStringLiteral("icoTab2b");
inline const QString icoTab2c = QStringLiteral("icoTab2c");
inline const QString imgCorner = QStringLiteral("imgCorner");
inline const QString imgLeft = QStringLiteral("imgLeft");
inline const QString lisNom = QStringLiteral("lisNom");
inline const QString tab0 = QStringLiteral("tab0");
inline const QString tab1 = QStringLiteral("tab1");
inline const QString tab2 = QStringLiteral("tab2");
inline const QString tbTournoi = QStringLiteral("tbTournoi");
inline const QString txtNbreJx = QStringLiteral("txtNbreJx");
inline const QString txtNom = QStringLiteral("txtNom");
inline const QString cmdOrdi = QStringLiteral("cmdOrdi");
// The computer levels' menu and its three entries.
inline const QString mnuOrdi = QStringLiteral("mnuOrdi");
inline QString mnuOrdiLevel(int i) { return idx("mnuOrdi", i); }
inline QString cmdNbre(int i) { return idx("cmdNbre", i); }
inline QString cmdNbreJx(int i) { return idx("cmdNbreJx", i); }
inline QString cmdPlayer(int i) { return idx("cmdPlayer", i); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{cmdOrdi, mnuOrdi, mnuOrdiLevel(0), mnuOrdiLevel(1), mnuOrdiLevel(2),
        Label1, cmdCancel, cmdNbAutre, cmdNewPlayer, cmdRefresh, etiTab0, etiTab1, icoTab0, icoTab1a,
        icoTab1b, icoTab2a, icoTab2b, icoTab2c, imgCorner, imgLeft, lisNom, tab0, tab1, tab2, tbTournoi, txtNbreJx,
        txtNom};
    for (int i = 2; i <= 8; ++i)
        n << cmdNbre(i);
    for (int i = 0; i <= 7; ++i)
        n << cmdNbreJx(i);
    for (int i = 0; i <= 7; ++i)
        n << cmdPlayer(i);
    return n;
}

} // namespace quinx::frmOptions
