#pragma once
// Names of the advice's menu entries on the game window: "&Conseil" (F7) and its "Conseil" in the
// context menu, and "&Analyse de la partie" (F8). The shell's menu table lays them, the program
// decides when they may be used (`availability`), the advice's windows answer them; all of them
// name the entries through these constants, and `shell/MainShell` adds them to the game window's
// model with the menu table's.
#include "platform/NameList.h"

#include <QString>
#include <QStringList>

// Every entry of the advice, in the order of all() (entries: platform/NameList.h).
#define QUINX_ADVICEMENUS_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                    \
    NAME(mnuAnalyse)                                                                                                   \
    NAME(mnuConseil)                                                                                                   \
    NAME(mnuConseil2)

namespace quinx::adviceMenus {

QUINX_DECLARE_NAMES(QUINX_ADVICEMENUS_NAMES)

inline QStringList all() { return QUINX_ALL_NAMES(QUINX_ADVICEMENUS_NAMES); }

} // namespace quinx::adviceMenus
