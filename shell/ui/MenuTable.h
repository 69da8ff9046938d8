#pragma once
// The main window's menu bar and context menu, as data. The captions are in the language of the
// run, translated at each call (context "Menus").
#include <QList>
#include <QString>

namespace quinx {

struct MenuEntry {
    QString menu;     // objectName of the menu holding the entry
    QString name;     // objectName of the entry ("sep…" for a separator)
    QString caption;  // "-" for a separator
    QString shortcut; // portable key sequence text, empty when none
    bool checkable = false;
    bool submenu = false; // the entry opens a menu named `name`, whose entries follow
};

struct MenuTitle {
    QString name;
    QString caption;
};

QList<MenuTitle> menuTitles();
QList<MenuEntry> menuEntries();
// Context menu "menu contextuel": entries in order, with their visibility at start.
struct ContextEntry {
    QString name;
    QString caption;
    bool shownAtStart = true;
};
QList<ContextEntry> contextEntries();

} // namespace quinx
