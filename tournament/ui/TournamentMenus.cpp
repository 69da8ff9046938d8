#include "TournamentMenus.h"

#include "advisor/Advisor.h"
#include "engine/Core.h"
#include "engine/ui/MainNames.h"
#include "platform/Colours.h"
#include "platform/Text.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/LayoutScale.h"
#include "platform/qt/Widgets.h"
#include "tournament/Tournament.h"
#include "tournament/ui/OrdiNames.h"
#include "tournament/ui/TournamentWindows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>

#include <memory>

namespace quinx {

namespace {

// While a computer plays, the game area is its own (the game itself refuses a person's throw, die
// or entry, however it comes): a person's key or click there only makes it play its next step at
// once. The menus stay reachable (the stop waits for the end of the turn), and so does the context
// menu.
class ComputerTurnGuard : public QObject {
public:
    ComputerTurnGuard(QWidget &w, ComputerTurns &computers) : QObject(&w), m_window(w), m_computers(computers) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: break;
        default: return false;
        }
        if (!m_computers.playing())
            return false;
        auto *target = qobject_cast<QWidget *>(o);
        if (!target || target->window() != &m_window)
            return false;
        for (QWidget *p = target; p; p = p->parentWidget())
            if (qobject_cast<QMenuBar *>(p))
                return false;
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent *>(e)->button() == Qt::RightButton)
                return false;
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress)
            m_computers.hurry();
        return true;
    }

private:
    QWidget &m_window;
    ComputerTurns &m_computers;
};

} // namespace

void attachTournament(GameWindowHost &w, Core &core, Tournament &tournament, advisor::Advisor &advisor,
                      std::function<void()> openHelp)
{
    QWidget *window = &w.widget();
    // The lead-gap target on the score sheet, shown only during a tournament.
    if (auto *sheet = w.client()->findChild<QGroupBox *>(frmMain::grpScore)) {
        auto *target = new ClickLabel(sheet);
        target->setObjectName(frmMain::imaCible);
        target->setGeometry(twRect(3990, 5220, 480, 480));
        target->setAlignment(Qt::AlignCenter);
        target->setCursor(Qt::PointingHandCursor);
        target->hide();
        target->setKeyboardReachable();
        QObject::connect(target, &ClickLabel::clicked, window, [&tournament] { tournament.imaCibleClick(); });
    }

    for (const QString &name : {frmMain::mnuTournoi, frmMain::mnuFinTournoi2}) {
        if (QAction *act = w.action(name))
            QObject::connect(act, &QAction::triggered, window, [&tournament, &w] {
                tournament.menuTournoi();
                w.render();
            });
    }

    // A computer's turn, under the score sheet: who plays, and the preparation of its table.
    ComputerTurns &computers = tournament.computers();
    auto *panel = new QWidget(w.client());
    panel->setObjectName(frmOrdi::picOrdi);
    panel->setGeometry(twRect(8280, 7320, 5775, 1080));
    setBackColour(panel, colour::Pink);
    auto *icon = new QLabel(panel);
    icon->setObjectName(frmOrdi::imaOrdiJoue);
    icon->setGeometry(twRect(120, 120, 840, 840));
    showPicture(icon, QStringLiteral(":/pictures/computer.svg"));
    auto *text = new QLabel(panel);
    text->setObjectName(frmOrdi::etiOrdi);
    text->setGeometry(twRect(1080, 60, 4575, 600));
    text->setFont(uiFont(9.75, true));
    text->setTextFormat(Qt::PlainText); // it holds a participant's name
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *bar = new QProgressBar(panel);
    bar->setObjectName(frmOrdi::barOrdi);
    bar->setGeometry(twRect(1080, 720, 4575, 270));
    bar->setRange(0, 100);
    bar->setFormat(QCoreApplication::translate("Tournoi", "%p %"));
    bar->hide();
    panel->hide();
    QObject::connect(&advisor, &advisor::Advisor::progress, bar, &QProgressBar::setValue);
    // The panel written from the computer's turn, in this one place.
    // Who plays is said once, when a computer's game begins (or when it waits for its table).
    auto told = std::make_shared<QString>();
    QObject::connect(&computers, &ComputerTurns::changed, panel, [panel, text, bar, &computers, &core, told] {
        const ComputerTurns::Panel &p = computers.panel();
        text->setText(p.text);
        bar->setVisible(p.preparing);
        panel->setVisible(p.shown);
        const QString first = p.shown ? p.text.section(CRLF, 0, 0) : QString();
        if (first != *told)
            core.narrator.tell(first);
        *told = first;
    });

    if (QAction *act = w.action(frmMain::mnuOrdiInstant)) {
        QObject::connect(act, &QAction::triggered, window, [&w, &computers] {
            computers.setInstant(!computers.instant());
            w.render();
        });
    }
    core.main(frmMain::mnuOrdiInstant).checked = computers.instant();

    // No step while a box, a menu or a window waits for someone.
    // Nor while the game window is minimised (the boss may be looking).
    // Nor while a screen reader has still to say the last step: a player by ear hears every one.
    computers.canStep = [window] {
        return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && !window->isMinimized()
               && !readerBusy();
    };
    qApp->installEventFilter(new ComputerTurnGuard(*window, computers));

    // The tournament's windows, held by the game window: they go with it.
    new DesktopTournamentViews(tournament, w, std::move(openHelp), window);
    QObject::connect(window, &QObject::destroyed, [&computers] { computers.canStep = {}; });
}

} // namespace quinx
