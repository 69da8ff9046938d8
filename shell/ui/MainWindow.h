#pragma once
// frmMain: the game window. It renders the main model and forwards every event to the logic; each
// subsystem adds its own controls and commands to it through GameWindowHost.
#include "platform/qt/GameWindowHost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;

class QActionGroup;

namespace quinx {

class App;
class FormBinder;
class LayoutScale;

class MainWindow : public QMainWindow, public GameWindowHost {
    Q_OBJECT
public:
    explicit MainWindow(App &app, QWidget *parent = nullptr);
    ~MainWindow() override;

    QWidget &widget() override { return *this; }
    // A menu entry of the menu bar or of the context menu, by objectName.
    QAction *action(const QString &name) const override { return m_actions.value(name); }
    QMenu *contextMenu() const override { return m_context; }
    // The client area that holds every control.
    QWidget *client() const override { return m_client; }
    // Applies the model now (tests and modal windows call it).
    void render() override;
    // Elements over which a right-button press opens the context menu.
    void addContextTarget(QWidget *w) override;
    void showAgain() override;

    // Client size in pixels; the outer size is 14160 x 10260 twips.
    static QSize clientSize();

    // The layout's scale in percent (100: as built) and the commands of "T&aille": each keeps the
    // normal window's scale in the settings, between 100 and what the screen holds.
    int layoutScale() const { return m_layoutPercent; }
    void setLayoutScale(int percent);
    void zoomIn();
    void zoomOut();
    void toggleFullScreen();
    // The largest scale at which the window, in its normal state, is whole on its screen.
    int largestNormalScale() const;

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void buildGameArea();
    void buildScoreSheet();
    void buildMenus();
    // The layout drawn in the client area as it is now: at the scale chosen, or as large as a
    // maximised or full-screen window holds; centred.
    void layOutClient();
    bool fillsScreen() const { return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }
    void keepWindowSettings();
    void refreshCaption();
    // Names a screen reader reads: each die's face and state, each category's score.
    void updateSpokenNames();
    App &a;
    QWidget *m_client = nullptr;
    QMenu *m_context = nullptr;
    QLabel *m_savingLine = nullptr;
    QString m_focusAtLastNews; // where the game last put the focus, at the last pass
    FormBinder *m_binder = nullptr;
    QHash<QString, QAction *> m_actions;
    // The menus' commands, held while the window is blocked by a modal one or a sound is waited for.
    QActionGroup *m_commands = nullptr;
    bool m_blocked = false;
    bool m_soundHeld = false;
    bool m_centred = false;
    LayoutScale *m_scale = nullptr;
    QSize m_chrome;              // what the window adds to the client area (the menu bar)
    int m_layoutPercent = 100;   // the scale shown
    int m_normalScale = 100;     // the scale of the normal window, kept in the settings
    bool m_fitScreen = false;    // maximised or full screen, the layout as large as it holds
    bool m_filledScreen = false; // the state at the last change: maximised or full screen
    // Minimised since its native window was made: the window system would map it iconic again.
    bool m_iconicHint = false;
};

// The program's one game window: made when a player is first chosen, deleted when it is closed
// (or with this place, at the end of the program).
class MainWindowPlace : public GameWindowPlace {
public:
    explicit MainWindowPlace(App &app) : a(app) {}
    ~MainWindowPlace() override;
    MainWindowPlace(const MainWindowPlace &) = delete;
    MainWindowPlace &operator=(const MainWindowPlace &) = delete;

    GameWindowHost *current() override { return m_window.data(); }
    GameWindowHost &make() override;
    MainWindow *window() const { return m_window.data(); }

private:
    App &a;
    QPointer<MainWindow> m_window;
};

} // namespace quinx
