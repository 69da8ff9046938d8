/*
 * Puts the menu table onto the game window's model, then keeps the entries' enabled and visible
 * flags in step with the program's availability. showStart writes every caption once, and the
 * context menu's starting visibility too. showAvailability is then called with each new
 * Availability and writes only the flags that changed. Both work by objectName through the
 * FormModel the view holds by reference, so that model must outlive the view.
 */
#include "MenusModelView.h"

#include "advisor/ui/AdviceMenuNames.h"
#include "engine/ui/MainNames.h"
#include "platform/FormModel.h"
#include "shell/ui/MenuTable.h"

namespace quinx {

std::unique_ptr<MenusView> makeMenusModelView(FormModel &window) { return std::make_unique<MenusModelView>(window); }

void MenusModelView::showStart()
{
    // The advice's names are added before the loops below, which write their captions by name
    // along with all the others.
    m.addNames(adviceMenus::all()); // the menu table lays the advice's entries too
    for (const MenuTitle &t : menuTitles())
        m(t.name).text = t.caption;
    for (const MenuEntry &e : menuEntries())
        m(e.name).text = e.caption;
    // Only context entries get a starting visibility here; menu-bar titles and entries get their
    // caption only.
    for (const ContextEntry &e : contextEntries()) {
        m(e.name).text = e.caption;
        m(e.name).visible = e.shownAtStart;
    }
}

void MenusModelView::showAvailability(const Availability &now)
{
    // Only what differs is written: a write is a change of the model, and brings the availability
    // back.
    const auto enable = [this](const QString &name, bool on) {
        if (m.get(name).enabled != on)
            m.setEnabled(name, on);
    };
    const auto show = [this](const QString &name, bool on) {
        if (m.get(name).visible != on)
            m.setVisible(name, on);
    };
    // A menu-bar entry is enabled or disabled, while its context-menu twin (the name ending in 2)
    // is shown or hidden, both from the same flag.
    enable(frmMain::mnuNew, now.newGame);
    show(frmMain::mnuNew2, now.newGame);
    enable(adviceMenus::mnuConseil, now.advice);
    show(adviceMenus::mnuConseil2, now.advice);
    enable(adviceMenus::mnuAnalyse, now.analysis);
    enable(frmMain::mnuProgression, now.progress);
    enable(frmMain::mnuEntrainement, now.training);
    enable(frmMain::mnuLisez, now.helpFile);
    enable(frmMain::mnuScore, now.score);
    enable(frmMain::mnuFin, now.leave);
    // mnuGeneral follows leave, while its context twin mnuGeneral2 follows players.
    enable(frmMain::mnuGeneral, now.leave);
    show(frmMain::mnuFin2, now.leave);
    // The separator sep2 is shown and hidden together with mnuFin2.
    show(frmMain::sep2, now.leave);
    enable(frmMain::mnuTournoi, now.tournament);
    // This entry has two flags: stopTournament sets whether it is enabled, stopTournamentShown
    // whether it is visible.
    enable(frmMain::mnuFinTournoi2, now.stopTournament);
    show(frmMain::mnuFinTournoi2, now.stopTournamentShown);
    for (const QString &entry : {frmMain::mnuChange, frmMain::mnuNewPlayer, frmMain::mnuClear, frmMain::mnuReset})
        enable(entry, now.players);
    show(frmMain::mnuChange2, now.players);
    show(frmMain::mnuGeneral2, now.players);
}

} // namespace quinx
