#include "shell/App.h"
#include "engine/MainNames.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/Attach.h"
#include "shell/ui/MainWindow.h"
#include "tournament/ui/TournamentWindows.h"

#include <QAction>
#include <QGroupBox>

namespace quinx {

void attachTournament(MainWindow &w, App &a)
{
    // The lead-gap target on the score sheet, shown only during a tournament.
    if (auto *sheet = w.client()->findChild<QGroupBox *>(frmMain::grpScore)) {
        auto *target = new ClickLabel(sheet);
        target->setObjectName(frmMain::imaCible);
        target->setGeometry(twRect(3990, 5220, 480, 480));
        target->setAlignment(Qt::AlignCenter);
        target->setCursor(Qt::PointingHandCursor);
        target->hide();
        QObject::connect(target, &ClickLabel::clicked, &w, [&a] { a.tournament.imaCibleClick(); });
    }

    for (const QString &name : {frmMain::mnuTournoi, frmMain::mnuFinTournoi2}) {
        if (QAction *act = w.action(name))
            QObject::connect(act, &QAction::triggered, &w, [&a, &w] {
                a.tournament.menuTournoi();
                w.render();
            });
    }

    installTournamentViews(a);
    QObject::connect(&w, &QObject::destroyed, [] { discardTournamentWindows(); });
}

} // namespace quinx
