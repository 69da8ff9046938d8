#pragma once
// frmTableau: the general ranking window. It renders what the ranking tells its view and forwards
// its clicks.
#include "stats/Ranking.h"
#include "stats/ui/RankingModelView.h"

#include <QDialog>
#include <QPointer>

#include <functional>

namespace quinx {

class FormBinder;
class GameWindowHost;

class RankingWindow : public QDialog {
    Q_OBJECT
public:
    // game: the game window it goes back to (none: it only closes); openHelp: F1 opens the help
    // document.
    RankingWindow(Core &core, GameWindowHost *game, std::function<void()> openHelp, QWidget *parent = nullptr);
    RankingModelView view; // made before the ranking, which tells it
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
    GameWindowHost *m_game;
    QPointer<QWidget> m_gameWidget; // that window while it lives
    std::function<void()> m_openHelp;
    FormBinder *m_binder = nullptr;
    bool m_loaded = false;
    bool m_closing = false;
};

// Opening from the game window (menu, context menu, picture): fills the ranking, shows the window
// (modal, without blocking the caller) and hides the game window. Returns the window.
RankingWindow *openRanking(Core &core, GameWindowHost &game, std::function<void()> openHelp);

} // namespace quinx
