#pragma once
// The records panel of the main window: the best and worst tables, the series, the extremes,
// the breakdown of the maximum score and the last-throw view.
#include <QString>

namespace quinx {

class App;

class RecordsPanel {
public:
    explicit RecordsPanel(App &app) : a(app) {}
    void initMainModel();

    // Opens the panel on the best table (menu "Top 10", end of an ordinary game).
    void top10Command();

private:
    App &a;
};

} // namespace quinx
