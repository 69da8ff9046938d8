#include "shell/ui/Attach.h"

#include "engine/App.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/MainWindow.h"
#include "tournament/ui/TournamentWindows.h"

#include <QAction>
#include <QGroupBox>

namespace quinx {

void attachTournament(MainWindow &w, App &a)
{
    // The lead-gap target on the score sheet, shown only during a tournament.
    if (auto *sheet = w.client()->findChild<QGroupBox *>(QStringLiteral("grpScore"))) {
        auto *target = new ClickLabel(sheet);
        target->setObjectName(QStringLiteral("imaCible"));
        target->setGeometry(twRect(3990, 5220, 480, 480));
        target->setAlignment(Qt::AlignCenter);
        target->setCursor(Qt::PointingHandCursor);
        target->hide();
        QObject::connect(target, &ClickLabel::clicked, &w, [&a] { a.tournament.imaCibleClick(); });
    }

    for (const char *name : {"mnuTournoi", "mnuFinTournoi2"}) {
        if (QAction *act = w.action(QString::fromUtf8(name)))
            QObject::connect(act, &QAction::triggered, &w, [&a, &w] {
                a.tournament.menuTournoi();
                w.render();
            });
    }

    installTournamentViews(a);
    QObject::connect(&w, &QObject::destroyed, [] { discardTournamentWindows(); });
}

} // namespace quinx
