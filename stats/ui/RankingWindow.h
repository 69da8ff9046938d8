#pragma once
// frmTableau: the general ranking window. It renders the Ranking model and forwards its clicks.
#include "stats/Ranking.h"

#include <QDialog>

namespace quinx {

class App;
class FormBinder;

class RankingWindow : public QDialog {
    Q_OBJECT
public:
    explicit RankingWindow(App &app, QWidget *parent = nullptr);
    Ranking ranking;
    // Load: the window's place on the screen.
    void placeOnScreen();
    // Applies the model now.
    void render();

public slots:
    // OK, Escape and the desktop's close: back to the game window.
    void reject() override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void closeToGame();
    App &a;
    FormBinder *m_binder = nullptr;
    bool m_loaded = false;
    bool m_closing = false;
};

// Opening from the game window (menu, context menu, picture): fills the ranking, shows the window
// (modal, without blocking the caller) and hides the game window. Returns the window.
RankingWindow *openRanking(App &a);

} // namespace quinx
