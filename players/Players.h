#pragma once
// Players: startup and selection, new player, removal, change of player and reset.
namespace quinx {

class App;

class Players {
public:
    explicit Players(App &app) : a(app) {}

private:
    App &a;
};

} // namespace quinx
