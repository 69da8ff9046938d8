#pragma once
// Names of the controls of frmOptions, the tournament's setup window: the objectName of each of its
// widgets. The game and the window name a control of frmOptions only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmOptions {

// The window itself.
extern const QString form;

extern const QString Label1;
extern const QString cmdCancel;
extern const QString cmdNbAutre;
extern const QString cmdNewPlayer;
extern const QString cmdRefresh;
extern const QString etiTab0;
extern const QString etiTab1;
extern const QString icoTab0;
extern const QString icoTab1a;
extern const QString icoTab1b;
extern const QString icoTab2a;
extern const QString icoTab2b;
extern const QString icoTab2c;
extern const QString imgCorner;
extern const QString imgLeft;
extern const QString lisNom;
extern const QString tab0;
extern const QString tab1;
extern const QString tab2;
extern const QString tbTournoi;
extern const QString txtNbreJx;
extern const QString txtNom;
extern const QString cmdOrdi;
// The computer levels' menu and its three entries.
extern const QString mnuOrdi;
inline QString mnuOrdiLevel(int i) { return idx("mnuOrdi", i); }
inline QString cmdNbre(int i) { return idx("cmdNbre", i); }
inline QString cmdNbreJx(int i) { return idx("cmdNbreJx", i); }
inline QString cmdPlayer(int i) { return idx("cmdPlayer", i); }

// Every control of the window.
inline QStringList all()
{
    QStringList n{
        cmdOrdi,      mnuOrdi,    mnuOrdiLevel(0), mnuOrdiLevel(1), mnuOrdiLevel(2), Label1,   cmdCancel, cmdNbAutre,
        cmdNewPlayer, cmdRefresh, etiTab0,         etiTab1,         icoTab0,         icoTab1a, icoTab1b,  icoTab2a,
        icoTab2b,     icoTab2c,   imgCorner,       imgLeft,         lisNom,          tab0,     tab1,      tab2,
        tbTournoi,    txtNbreJx,  txtNom};
    for (int i = 2; i <= 8; ++i)
        n << cmdNbre(i);
    for (int i = 0; i <= 7; ++i)
        n << cmdNbreJx(i);
    for (int i = 0; i <= 7; ++i)
        n << cmdPlayer(i);
    return n;
}

} // namespace quinx::frmOptions
