/*
 * Builds the process's single App, makes app() reach it, and gives focus back to the main window:
 * cmdLancer with the game area shown, cmdOKBest with the records panel, else cmdBidon.
 */
#include "App.h"

#include "engine/MainNames.h"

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
    // Clears the pointer only when it is this instance, so destroying another App leaves app()
    // untouched.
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
        main.setFocus(frmMain::cmdLancer);
    else if (s.recordsPanelShown)
        main.setFocus(frmMain::cmdOKBest);
    else
        main.setFocus(frmMain::cmdBidon);
}

} // namespace quinx
