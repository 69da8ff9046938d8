#pragma once
// The tournament's windows: the setup window frmOptions, the standings window frmTournoi and the
// winner window frmTrophée. Each renders its model and forwards its events to the rules.
#include <QDialog>

class QLineEdit;
class QTabWidget;

namespace quinx {

class App;
class FormBinder;

class OptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit OptionsWindow(App &app, QWidget *parent = nullptr);
    void render();
    static QSize clientSize();

public slots:
    void reject() override; // Esc presses "Annuler"

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    // Tabs, text boxes and selection, which the binder does not handle.
    void sync();
    App &a;
    FormBinder *m_binder = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_txtNom = nullptr;
    QLineEdit *m_txtNbreJx = nullptr;
    quint64 m_selectApplied = 0;
    bool m_syncing = false;
};

class StandingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit StandingsWindow(App &app, QWidget *parent = nullptr);
    void render();
    static QSize clientSize();

public slots:
    void reject() override; // Esc presses "On peut continuer"

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    App &a;
    FormBinder *m_binder = nullptr;
};

class TrophyWindow : public QDialog {
    Q_OBJECT
public:
    explicit TrophyWindow(App &app, QWidget *parent = nullptr);
    void render();
    static QSize clientSize();

public slots:
    void reject() override; // only a click closes it

protected:
    void closeEvent(QCloseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    App &a;
    FormBinder *m_binder = nullptr;
};

// Fills the rules' window operations with these windows and the main window.
void installTournamentViews(App &a);

// Discards every tournament window at once (the game window is going away).
void discardTournamentWindows();

// The windows currently open, for tests.
OptionsWindow *currentOptionsWindow();
StandingsWindow *currentStandingsWindow();
TrophyWindow *currentTrophyWindow();

} // namespace quinx
