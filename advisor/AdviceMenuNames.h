#pragma once
// Names of the advice's menu entries on the game window: "&Conseil" (F7) and its "Conseil" in the
// context menu, and "&Analyse de la partie" (F8). The shell's menu table lays them, the program
// decides when they may be used (`availability`), the advice's windows answer them; all of them
// name the entries through these constants, and `shell/MainShell` adds them to the game window's
// model with the menu table's.
#include <QString>
#include <QStringList>

namespace quinx::adviceMenus {

extern const QString mnuConseil;
extern const QString mnuConseil2;
extern const QString mnuAnalyse;

// Every entry of the advice.
inline QStringList all() { return {mnuAnalyse, mnuConseil, mnuConseil2}; }

} // namespace quinx::adviceMenus
