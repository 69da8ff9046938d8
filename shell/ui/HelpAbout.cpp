#include "engine/ui/MainNames.h"
#include "shell/App.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/Attach.h"
#include "shell/ui/HelpDialog.h"
#include "shell/ui/MainWindow.h"

#include <QAction>

namespace quinx {

void attachHelpAbout(MainWindow &w, App &a)
{
    // "Aide du jeu" (Ctrl+F1): the help window, created afresh at each opening.
    if (QAction *help = w.action(frmMain::mnuAide))
        QObject::connect(help, &QAction::triggered, &w, [&w, &a] {
            w.render();
            HelpDialog dlg(a, &w);
            dlg.exec();
            w.render();
        });
    // "A propos du Quinx" (F9): the about window, created afresh at each opening.
    if (QAction *about = w.action(frmMain::mnuAuteur))
        QObject::connect(about, &QAction::triggered, &w, [&w, &a] {
            w.render();
            AboutDialog dlg(a, &w);
            dlg.exec();
            w.render();
        });
}

} // namespace quinx
