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

// A thin outline laid over a die or a category button; transparent for the mouse. A die to release
// is outlined with dashes of another colour, and crossed at its corner.
class AdviceMark : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Take, Release };
    AdviceMark(QWidget *parent, Kind kind = Kind::Take);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind m_kind;
};

class AdvicePanel : public QDialog {
    Q_OBJECT
public:
    // Where the game stands when the panel holds no advice for the dice on the table.
    enum class Idle {
        DiceChanged,  // a decision is open, the advice (if any) was for other dice
        BetweenTurns, // no dice to decide on
        GameOver,     // the sheet is full
        Tournament,   // no advice in a tournament
    };
    explicit AdvicePanel(QWidget *parent);
    // Inner sizes: the one it takes where it has room, and the least that still reads well.
    static QSize preferredSize() { return {390, 360}; }
    static QSize leastSize() { return {300, 260}; }
    // The table is being computed: percent done.
    void showProgress(int percent);
    // The advice for this decision: the choices best first.
    void showAdvice(const advisor::Moment &m, const std::vector<advisor::Choice> &list);
    // No advice for what is on the table: says why and what to do.
    void showIdle(Idle why);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QLabel *m_advice = nullptr;
    QLabel *m_expected = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progress = nullptr;
    QTreeWidget *m_list = nullptr;
    void clearList();
};

// Where the advice panel goes, all rectangles being window frames in screen coordinates: beside
// the game window on a side where the screen has room for it, at worst narrowed down to `least`;
// else beside it once the game window has slid aside to make that room; on a screen too small for
// both, over the game window's left part. Never over the score sheet, always whole on the screen.
struct PanelPlace {
    QRect panel;
    QPoint window; // where the game window's frame goes (where it is, unless it makes room)
};
PanelPlace advicePanelPlace(const QRect &screen, const QRect &window, const QRect &sheet, const QSize &panel,
                            const QSize &least);

// The command and its marks, held by the main window.
class AdviceCommand : public QObject {
    Q_OBJECT
public:
    AdviceCommand(GameWindowHost &w, Core &core, advisor::Advisor &advisor);
    // F7: prepares the solver when needed, then marks the dice and opens the panel.
    void request();
    AdvicePanel *panel() const { return m_panel; }
    // The marks on the main window, for tests: the dice marked to keep, the kept dice marked to
    // release, the category marked (0: none).
    std::array<bool, 5> markedDice() const;
    std::array<bool, 5> releasedDice() const;
    int markedCategory() const;

private:
    // The turn's position: a throw or an entry moves it on and clears the advice.
    using Key = std::tuple<size_t, size_t, bool, bool, Faces>;
    Key keyNow() const;
    void refresh();
    // Brings the panel to the game's state when it holds no advice for it.
    void showState();
    void giveAdvice();
    void clearMarks();
    void placeMarks(const advisor::Moment &m, const advisor::Choice &best);
    AdvicePanel *ensurePanel();
    // Puts the panel beside the game window as it stands on the screen now.
    void placePanel();
    GameWindowHost &w;
    Core &a;
    advisor::Advisor &m_advisor;
    QPointer<AdvicePanel> m_panel;
    std::array<AdviceMark *, 5> m_dieMarks{};
    std::array<AdviceMark *, 5> m_releaseMarks{};
    AdviceMark *m_categoryMark = nullptr;
    int m_category = 0;
    std::optional<Key> m_advised;          // the position the marks and the panel speak of
    std::optional<advisor::Choice> m_best; // the advice marked on the dice, while it holds
    DiceFlags m_markedKept{};              // the dice kept when the marks were placed
    bool m_pending = false;                // asked while the table was being computed
};

} // namespace quinx
