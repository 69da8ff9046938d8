#pragma once
// frmEntrainement: the trainer's window. One position at a time from the player's own games (or
// simulated ones): the sheet as it was, the dice of the throw and the throw number; the player keeps
// dice and throws the others, or fills a box, by mouse or keyboard (1 to 5 keep or release a die);
// then the judgement: the points the answer cost, the best choice marked on the dice and the sheet,
// the three best choices with their expected final scores as the advice panel shows them, and the
// next position. A screen reader hears the position, the question and the judgement. While the
// master's table is prepared the window says so and waits for it.
#include "history/Training.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace quinx {

class Core;
class GameWindowHost;
namespace advisor {
class Advisor;
}
namespace history {
class History;
}

// A die of the position: its pips on the free or kept colour, checked while kept; the best choice's
// dice outlined once judged.
class TrainingDie : public QAbstractButton {
    Q_OBJECT
public:
    explicit TrainingDie(QWidget *parent);
    void setFace(int face);
    int face() const { return m_face; }
    void setMarked(bool on);
    bool marked() const { return m_marked; }
    QSize sizeHint() const override { return {58, 58}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_face = 1;
    bool m_marked = false;
};

class TrainingWindow : public QDialog {
    Q_OBJECT
public:
    TrainingWindow(history::Trainer &trainer, advisor::Advisor &advisor, QWidget *parent);

    // Trains this player (their positions are taken once the master's table is there).
    void showPlayer(const QString &name);
    // The player's moves: a die kept or released, the others thrown, a box filled.
    void toggleDie(int die);
    void rethrow();
    void chooseBox(int category);
    void nextPosition();
    void setFilter(history::TrainingFilter filter);

    const std::optional<history::Judgement> &judgement() const { return m_judgement; }
    const history::TrainingItem *shown() const { return m_shown ? &*m_shown : nullptr; }
    DiceFlags keptNow() const { return m_keep; }
    // What a screen reader was told last (the tests read it).
    const QString &lastSpoken() const { return m_spoken; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void whenReady();
    void studyStep();
    void answer(const advisor::Choice &choice);
    void render();
    void renderProgress();
    void say(const QString &text);
    QString positionText() const;
    QString questionText() const;

    history::Trainer &m_trainer;
    advisor::Advisor &m_advisor;
    QString m_player;
    history::TrainingFilter m_filter = history::TrainingFilter::All;
    std::optional<history::TrainingItem> m_shown;
    std::optional<history::Judgement> m_judgement;
    DiceFlags m_keep{};
    bool m_waiting = false; // for the master's table
    bool m_started = false;
    QTimer m_study;
    QString m_spoken;

    QComboBox *m_kind = nullptr;
    QLabel *m_progress = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_question = nullptr;
    std::array<TrainingDie *, 5> m_dice{};
    QPushButton *m_rethrow = nullptr;
    std::array<QPushButton *, kCategoryCount> m_boxes{};
    std::array<QLabel *, kCategoryCount> m_values{};
    QLabel *m_totals = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_best = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_preparing = nullptr;
    QProgressBar *m_bar = nullptr;
};

// "&Entraînement" (the Score menu): the current player's training. Holds the trainer.
class TrainingCommand : public QObject {
    Q_OBJECT
public:
    TrainingCommand(GameWindowHost &w, Core &core, history::History &history, advisor::Advisor &advisor);
    void request();
    history::Trainer &trainer() { return m_trainer; }
    TrainingWindow *window() const { return m_window; }

private:
    GameWindowHost &w;
    Core &a;
    advisor::Advisor &m_advisor;
    history::Trainer m_trainer;
    QPointer<TrainingWindow> m_window;
};

} // namespace quinx
