#pragma once
// What the program tells the game window's menus: their start state, and which commands a person
// may use now (engine/Availability). The menus' ui (shell/ui/MenusModelView) puts it on the
// entries.
#include "engine/Availability.h"

#include <functional>
#include <memory>

namespace quinx {

class FormModel;

class MenusView {
public:
    virtual ~MenusView() = default;
    // Every entry of the menu bar and the context menu with its caption, shown or not at start.
    virtual void showStart() = 0;
    // The entries enabled and shown as the commands' availability says.
    virtual void showAvailability(const Availability &now) = 0;
};

// Makes the menus' view over the game window's model.
using MenusViewMaker = std::function<std::unique_ptr<MenusView>(FormModel &window)>;

} // namespace quinx
