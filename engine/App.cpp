#include "App.h"

namespace quinx {

static App *g_app = nullptr;

App::App() : shell(*this), game(*this), players(*this), records(*this), tournament(*this)
{
    g_app = this;
    shell.initMainModel();
    game.initMainModel();
    records.initMainModel();
    tournament.initMainModel();
}

App::~App()
{
    if (g_app == this)
        g_app = nullptr;
}

App &app()
{
    Q_ASSERT(g_app);
    return *g_app;
}

void App::focusBackToMain()
{
    if (s.gameAreaShown)
        main.setFocus(QStringLiteral("cmdLancer"));
    else if (s.recordsPanelShown)
        main.setFocus(QStringLiteral("cmdOKBest"));
    else
        main.setFocus(QStringLiteral("cmdBidon"));
}

} // namespace quinx
