/*
 * Builds the help viewer's widgets, fills its contents tree and keyword list from the HelpBook,
 * and sends every page change through the book's link kinds. The constructor calls build, then
 * fillContents and fillIndex, then showTopic with an empty topic so that a page shows at once.
 * Links clicked in the page come to follow(), which resolves them against the page shown and then
 * loads them, passes them to the shell or drops them. DesktopHelpViewer keeps at most one window
 * through a QPointer and decides whether to reuse it, replace it or make it.
 */
#include "HelpViewerWindow.h"

#include "platform/Platform.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/VisionneuseNames.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWindow>

namespace quinx {

namespace {

// The tree items (in column 0) and the list items both keep their page under this role.
// openContentsItem and openIndexItem read it back, and a line whose value is empty opens nothing.
constexpr int kLocalRole = Qt::UserRole; // the page ("page.html#anchor") of a contents or index line

// The tooltip joins the spoken name and the shortcut in the platform's key text, as "Page
// précédente (…)", so that hovering shows both.
QPushButton *navButton(QWidget *parent, const QString &name, const QString &caption, const QString &spoken,
                       const QKeySequence &key)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(spoken);
    b->setShortcut(key);
    b->setToolTip(QStringLiteral("%1 (%2)").arg(spoken, key.toString(QKeySequence::NativeText)));
    b->setAutoDefault(true); // Enter presses the focused button, as Space does
    return b;
}

} // namespace

HelpViewerWindow::HelpViewerWindow(const HelpBook &book, ShellService *shell, QWidget *parent)
    : QWidget(parent, Qt::Window), m_book(book), m_shell(shell)
{
    installAccessibility();
    installQtFrench(); // the page's own context menu ("Copier")
    setObjectName(frmVisionneuse::form);
    // Closing deletes the window, and the QPointer in DesktopHelpViewer then reads null, so the
    // next showBook makes a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its game window, not with its help
    setWindowIcon(gameIcon());
    // A book with an empty title still gives the window a title.
    setWindowTitle(m_book.title().isEmpty() ? QCoreApplication::translate("Visionneuse", "Aide du Quinx")
                                            : m_book.title());
    build();
    fillContents();
    fillIndex();
    showTopic(QString());
}

void HelpViewerWindow::build()
{
    auto *top = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_back =
        navButton(this, frmVisionneuse::cmdPrecedent, QCoreApplication::translate("Visionneuse", "« &Précédente"),
                  QCoreApplication::translate("Visionneuse", "Page précédente"), QKeySequence(Qt::ALT | Qt::Key_Left));
    m_forward =
        navButton(this, frmVisionneuse::cmdSuivant, QCoreApplication::translate("Visionneuse", "Sui&vante »"),
                  QCoreApplication::translate("Visionneuse", "Page suivante"), QKeySequence(Qt::ALT | Qt::Key_Right));
    m_home = navButton(this, frmVisionneuse::cmdAccueil, QCoreApplication::translate("Visionneuse", "&Accueil"),
                       QCoreApplication::translate("Visionneuse", "Page d'accueil de l'aide"),
                       QKeySequence(Qt::ALT | Qt::Key_Home));
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch();
    top->addLayout(bar);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(frmVisionneuse::splAide);
    split->setAccessibleName(QCoreApplication::translate("Visionneuse", "Volets de l'aide"));
    // Stretch 1 gives the splitter all the height left below the button bar.
    top->addWidget(split, 1);

    auto *tabs = new QTabWidget(split);
    tabs->setObjectName(frmVisionneuse::tabVolets);
    tabs->setAccessibleName(QCoreApplication::translate("Visionneuse", "Sommaire et index"));
    m_contents = new QTreeWidget;
    m_contents->setObjectName(frmVisionneuse::tvwSommaire);
    m_contents->setAccessibleName(QCoreApplication::translate("Visionneuse", "Sommaire"));
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);
    tabs->addTab(m_contents, QCoreApplication::translate("Visionneuse", "&Sommaire"));

    auto *indexPane = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPane);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    auto *filterLabel = new QLabel(QCoreApplication::translate("Visionneuse", "&Mot-clé :"), indexPane);
    filterLabel->setObjectName(frmVisionneuse::etiFiltre);
    m_filter = new QLineEdit(indexPane);
    m_filter->setObjectName(frmVisionneuse::txtFiltre);
    m_filter->setAccessibleName(QCoreApplication::translate("Visionneuse", "Mot-clé à chercher dans l'index"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);
    m_index = new QListWidget(indexPane);
    m_index->setObjectName(frmVisionneuse::lstIndex);
    m_index->setAccessibleName(QCoreApplication::translate("Visionneuse", "Index"));
    indexLayout->addWidget(filterLabel);
    indexLayout->addWidget(m_filter);
    indexLayout->addWidget(m_index, 1);
    tabs->addTab(indexPane, QCoreApplication::translate("Visionneuse", "&Index"));

    m_page = new QTextBrowser(split);
    m_page->setObjectName(frmVisionneuse::txtPage);
    m_page->setAccessibleName(QCoreApplication::translate("Visionneuse", "Page d'aide"));
    m_page->setOpenLinks(false); // every link goes through follow()
    split->addWidget(tabs);
    split->addWidget(m_page);
    // Only the page pane takes extra width when the window grows. The panes start at 340 and 660
    // pixels.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({340, 660});

    connect(m_back, &QPushButton::clicked, m_page, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_page, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this, [this] { showTopic(QString()); });
    connect(m_page, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_page, &QTextBrowser::anchorClicked, this, &HelpViewerWindow::follow);
    connect(m_page, &QTextBrowser::sourceChanged, this, &HelpViewerWindow::pageChanged);
    // The buttons start disabled and are then enabled only by the browser's backwardAvailable and
    // forwardAvailable signals.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpViewerWindow::openContentsItem);
    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpViewerWindow::openContentsItem);
    connect(m_filter, &QLineEdit::textChanged, this, &HelpViewerWindow::fillIndex);
    // Enter in the filter opens the first keyword found.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        // Enter with no keyword found does nothing.
        if (m_index->count() > 0)
            openIndexItem(m_index->item(0));
    });
    m_filter->installEventFilter(this); // the down arrow goes on to the keywords found
    connect(m_index, &QListWidget::itemClicked, this, &HelpViewerWindow::openIndexItem);
    connect(m_index, &QListWidget::itemActivated, this, &HelpViewerWindow::openIndexItem);

    // A normal window of a good size for reading, in the middle of the screen.
    const QRect screen =
        QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    // Worked example: a 1280 x 1024 screen gives 90 % as 1152 x 921, so the window is capped at
    // 1000 x 720. A 1024 x 768 screen gives 921 x 691.
    const QSize size(qMin(1000, screen.width() * 9 / 10), qMin(720, screen.height() * 9 / 10));
    resize(size);
    move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
}

bool HelpViewerWindow::eventFilter(QObject *o, QEvent *e)
{
    // Only Down pressed in the filter, and only while some keyword is listed, is consumed here.
    // Every other key reaches the line edit as usual.
    if (o == m_filter && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Down
        && m_index->count() > 0) {
        m_index->setFocus();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void HelpViewerWindow::fillContents()
{
    m_contents->clear();
    // The depth is clamped to the number of ancestors kept, so a jump of several levels nests only
    // one level down. Example: depths 0 then 2 give a top item A, then min(2, 1) = 1, so the
    // second item becomes a child of A.
    QList<QTreeWidgetItem *> parents; // the last item of each depth
    for (const HelpEntry &e : m_book.contents()) {
        const int depth = qMin<int>(e.depth, parents.size());
        parents.resize(depth);
        auto *item = depth == 0 ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parents.last());
        item->setText(0, e.name);
        item->setToolTip(0, e.name); // a long title does not fit the pane
        item->setData(0, kLocalRole, e.local);
        parents << item;
    }
    m_contents->expandAll();
}

void HelpViewerWindow::fillIndex()
{
    // This runs at start and on every change to the filter text. The first match becomes current,
    // so the filter's Enter and the Down key both reach it.
    m_index->clear();
    for (const HelpEntry &e : m_book.indexMatching(m_filter->text())) {
        auto *item = new QListWidgetItem(e.name, m_index);
        item->setToolTip(e.name);
        item->setData(kLocalRole, e.local);
    }
    if (m_index->count() > 0)
        m_index->setCurrentRow(0);
}

void HelpViewerWindow::openContentsItem(QTreeWidgetItem *item)
{
    if (item && !item->data(0, kLocalRole).toString().isEmpty())
        showTopic(item->data(0, kLocalRole).toString());
}

void HelpViewerWindow::openIndexItem(QListWidgetItem *item)
{
    if (item && !item->data(kLocalRole).toString().isEmpty())
        showTopic(item->data(kLocalRole).toString());
}

void HelpViewerWindow::showTopic(const QString &topic)
{
    // A topic that is not a page falls back to the default page only while nothing is shown yet.
    // Once a page is shown, a bad topic leaves that page in place. If even the default is not a
    // page, nothing is loaded.
    QUrl url = m_book.pageUrl(topic);
    if (m_book.linkKind(url) != HelpLink::Page && m_page->source().isEmpty())
        url = m_book.pageUrl(QString()); // a window just opened shows at least the default page
    if (m_book.linkKind(url) == HelpLink::Page)
        m_page->setSource(url);
}

QUrl HelpViewerWindow::page() const { return m_page->source(); }

void HelpViewerWindow::follow(const QUrl &link)
{
    // Resolving against the page shown lets relative links such as "autre.html#ancre" work. The
    // desktop, however, receives the link as it is written in the page.
    const QUrl url = m_page->source().resolved(link);
    switch (m_book.linkKind(url)) {
    case HelpLink::Page: m_page->setSource(url); break;
    case HelpLink::Desktop:
        // With no shell, web and e-mail links do nothing.
        if (m_shell)
            m_shell->open(link.toString());
        break;
    case HelpLink::Nowhere: break;
    }
}

void HelpViewerWindow::pageChanged()
{
    // The page's own title tells a screen reader where it is.
    m_page->setAccessibleDescription(m_page->documentTitle());
}

DesktopHelpViewer::~DesktopHelpViewer() { delete m_window.data(); }

void DesktopHelpViewer::showBook(const HelpBook &book, const QString &topic)
{
    // A book from another folder replaces the window. The same folder reuses the window, keeping
    // its history and the page it shows.
    if (m_window && m_window->book().folder() != book.folder())
        delete m_window.data();
    if (!m_window)
        m_window = new HelpViewerWindow(book, m_shell);
    // An empty topic leaves a reused window on its current page. A new window already shows the
    // default page from its constructor.
    if (!topic.isEmpty())
        m_window->showTopic(topic);
    // showNormal restores a minimised window, which show alone would leave minimised.
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    // Opened from a modal window (the interactive help, the ranking), the viewer belongs to it, so
    // that the modal window does not keep the mouse and keys from it; otherwise it stands alone.
    QWidget *modal = QApplication::activeModalWidget();
    // The transient parent is set after show. Passing null clears a parent left from an earlier
    // opening over a modal window that has since closed, and the check against m_window keeps the
    // viewer from becoming its own parent.
    if (QWindow *w = m_window->windowHandle())
        w->setTransientParent(modal && modal != m_window ? modal->windowHandle() : nullptr);
    // Raising and activating the window brings a reused window in front of the window that asked
    // for the help.
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quinx
