#pragma once
// frmVisionneuse: the program's own help viewer, for a desktop that has no program for AIDE.CHM.
// It shows the pages AIDE.CHM is compiled from: the contents and the index (with a filter) on the
// left, the page on the right, back, forward and the home page above. Links between pages open in
// the window; web and e-mail addresses go to the desktop.
#include "shell/HelpBook.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace quinx {

class ShellService;

class HelpViewerWindow : public QWidget {
    Q_OBJECT
public:
    // shell: where web and e-mail addresses go (may be null).
    HelpViewerWindow(const HelpBook &book, ShellService *shell, QWidget *parent = nullptr);
    const HelpBook &book() const { return m_book; }
    // Shows a page of the book ("page.html#anchor"; empty: the default page).
    void showTopic(const QString &topic);
    // The page shown, as an address.
    QUrl page() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void build();
    void fillContents();
    void fillIndex();
    void openIndexItem(QListWidgetItem *item);
    void openContentsItem(QTreeWidgetItem *item);
    // A link clicked in the page, as written in it.
    void follow(const QUrl &link);
    void pageChanged();

    HelpBook m_book;
    ShellService *m_shell;
    QTreeWidget *m_contents = nullptr;
    QLineEdit *m_filter = nullptr;
    QListWidget *m_index = nullptr;
    QTextBrowser *m_page = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_home = nullptr;
};

// The program's one help viewer: made at the first request, brought to the front at the next ones,
// closed with the program.
class DesktopHelpViewer : public HelpViewer {
public:
    explicit DesktopHelpViewer(ShellService *shell) : m_shell(shell) {}
    ~DesktopHelpViewer() override;
    DesktopHelpViewer(const DesktopHelpViewer &) = delete;
    DesktopHelpViewer &operator=(const DesktopHelpViewer &) = delete;

    void showBook(const HelpBook &book, const QString &topic) override;
    HelpViewerWindow *window() const { return m_window.data(); }

private:
    ShellService *m_shell;
    QPointer<HelpViewerWindow> m_window;
};

} // namespace quinx
