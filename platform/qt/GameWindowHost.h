#pragma once
// The game window as the subsystems' windows see it. The program's main window (shell/ui) is one;
// each subsystem receives it at construction, adds its controls and menu commands to it, and shows,
// hides or enables it, without knowing the class that builds it.
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace quinx {

class GameWindowHost {
public:
    virtual ~GameWindowHost() = default;
    // The window itself: the parent of boxes and windows opened over it; shown, hidden, enabled.
    virtual QWidget &widget() = 0;
    // A menu entry of the menu bar or of the context menu, by objectName.
    virtual QAction *action(const QString &name) const = 0;
    virtual QMenu *contextMenu() const = 0;
    // The client area that holds every control.
    virtual QWidget *client() const = 0;
    // Applies the game's model to the window now.
    virtual void render() = 0;
    // Elements over which a right-button press opens the context menu.
    virtual void addContextTarget(QWidget *w) = 0;
    // Shows the window, hidden or not yet shown, in its normal state: never minimised, even after
    // the boss key had minimised it. Every place that shows the game window again uses it.
    virtual void showAgain() = 0;
};

// Where the game window is, for the windows that come before it (the choice of a player): it is
// made when first needed and goes away when it is closed.
class GameWindowPlace {
public:
    virtual ~GameWindowPlace() = default;
    // The game window, or null while there is none.
    virtual GameWindowHost *current() = 0;
    // The game window, made now when there is none.
    virtual GameWindowHost &make() = 0;
};

} // namespace quinx
