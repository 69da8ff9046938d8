#pragma once
// The advice of the master during a turn: the command "Conseil" (F7, the Options menu and the
// context menu), the marks it lays on the dice to keep or on the category to enter, and the small
// panel frmConseil that lists every choice open after the throw with its expected final score.
// Nothing of it changes the game: the player stays free to do anything else.
#include "advisor/Advice.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <optional>
#include <tuple>

class QLabel;
class QProgressBar;
class QTreeWidget;

namespace quinx {

class Core;
class GameWindowHost;
namespace advisor {
class Advisor;
}

// A thin outline laid over a die or a category button; transparent for the mouse.
class AdviceMark : public QWidget {
    Q_OBJECT
public:
    explicit AdviceMark(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

class AdvicePanel : public QDialog {
    Q_OBJECT
public:
    explicit AdvicePanel(QWidget *parent);
    // The table is being computed: percent done.
    void showProgress(int percent);
    // The advice for this decision: the choices best first.
    void showAdvice(const advisor::Moment &m, const std::vector<advisor::Choice> &list);
    // The dice have changed since the advice, or no decision is open.
    void showStale(bool decisionOpen);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QLabel *m_advice = nullptr;
    QLabel *m_expected = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progress = nullptr;
    QTreeWidget *m_list = nullptr;
};

// The command and its marks, held by the main window.
class AdviceCommand : public QObject {
    Q_OBJECT
public:
    AdviceCommand(GameWindowHost &w, Core &core, advisor::Advisor &advisor);
    // F7: prepares the solver when needed, then marks the dice and opens the panel.
    void request();
    AdvicePanel *panel() const { return m_panel; }
    // The marks on the main window, for tests: the dice marked, the category marked (0: none).
    std::array<bool, 5> markedDice() const;
    int markedCategory() const;

private:
    // The turn's position: a throw or an entry moves it on and clears the advice.
    using Key = std::tuple<size_t, size_t, bool, bool, Faces>;
    Key keyNow() const;
    void refresh();
    void giveAdvice();
    void clearMarks();
    void placeMarks(const advisor::Moment &m, const advisor::Choice &best);
    AdvicePanel *ensurePanel();
    GameWindowHost &w;
    Core &a;
    advisor::Advisor &m_advisor;
    QPointer<AdvicePanel> m_panel;
    std::array<AdviceMark *, 5> m_dieMarks{};
    AdviceMark *m_categoryMark = nullptr;
    int m_category = 0;
    std::optional<Key> m_advised; // the position the marks and the panel speak of
    bool m_pending = false;       // asked while the table was being computed
};

} // namespace quinx
