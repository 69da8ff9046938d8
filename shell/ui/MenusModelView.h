#pragma once
// The game window's menus as the program's view (shell/MenusView): the entries of the menu table
// (shell/ui/MenuTable) on the window's model, enabled and shown as the availability says.
#include "shell/MenusView.h"

namespace quinx {

class MenusModelView : public MenusView {
public:
    explicit MenusModelView(FormModel &window) : m(window) {}
    void showStart() override;
    void showAvailability(const Availability &now) override;

private:
    FormModel &m;
};

// The MenusViewMaker of the program and of the tests.
std::unique_ptr<MenusView> makeMenusModelView(FormModel &window);

} // namespace quinx
