#include "Startup.h"

#include "players/ui/PlayerWindowsUi.h"
#include "shell/App.h"
#include "shell/ui/HelpViewerWindow.h"
#include "shell/ui/MainWindow.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace quinx {

namespace {

class FirstWindowWatch : public QObject {
public:
    FirstWindowWatch(App &app, int delayMs) : QObject(qApp), a(app), m_delayMs(delayMs)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && o->isWindowType() && static_cast<QWindow *>(o)->isExposed()) {
            qApp->removeEventFilter(this);
            a.firstWindowShown(m_delayMs);
            deleteLater();
        }
        return false;
    }

private:
    App &a;
    int m_delayMs;
};

} // namespace

void watchFirstWindow(App &app, int delayMs) { new FirstWindowWatch(app, delayMs); }

bool startProgram(App &a)
{
    // The help pages' own window, for a desktop without a program for AIDE.CHM (made at its first use).
    auto *help = new DesktopHelpViewer(a.services.shell);
    a.shell.setHelpViewer(help);
    // The player-selection window comes first; the game window is made when a player is chosen.
    auto *game = new MainWindowPlace(a);
    auto *windows = new DesktopPlayerWindows(a.players, *game, [&a] { a.shell.ouvreAide(); });
    // The windows go before the program's state does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&a, windows, game, help] {
        delete windows;
        delete game;
        a.shell.setHelpViewer(nullptr);
        delete help;
    });
    // The master's table, when it must be made, waits for the first window.
    watchFirstWindow(a, App::kTableDelayMs);
    if (!a.players.startProgram())
        return false;
    // The history is checked against the data file in the background, a while after the first
    // window (the game window opens it sooner when it is made first).
    QTimer::singleShot(history::History::OpenAfterStartMs, &a.history, [&a] { a.history.open(); });
    return true;
}

} // namespace quinx
