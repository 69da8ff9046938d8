#pragma once
// The main window's menu bar and context menu, as data.
#include <QList>
#include <QString>

namespace quinx {

struct MenuEntry {
    QString menu;     // objectName of the menu holding the entry
    QString name;     // objectName of the entry ("sep…" for a separator)
    QString caption;  // "-" for a separator
    QString shortcut; // portable key sequence text, empty when none
    bool checkable = false;
};

struct MenuTitle {
    QString name;
    QString caption;
};

const QList<MenuTitle> &menuTitles();
const QList<MenuEntry> &menuEntries();
// Context menu "menu contextuel": entries in order, with their visibility at start.
struct ContextEntry {
    QString name;
    QString caption;
    bool shownAtStart = true;
};
const QList<ContextEntry> &contextEntries();

} // namespace quinx
