#pragma once
// Saving the data file as the player sees it: the pending changes are tried again on a short timer,
// the player is told once, in a line of the window, when saving fails (and why) and when everything
// is saved again, and at quit when something would be lost.
#include "data/DataFile.h"

#include <QObject>
#include <QTimer>

namespace quinx {

class FormModel;
class Messages;

// What the saving line says.
enum class SaveNotice {
    None,          // nothing to say
    Failing,       // saving fails now; the game keeps trying
    ReadOnlyStart, // the data folder was read-only at the start: this run is not saved
    SavedAgain,    // everything is saved again after a failure
    HistoryOff,    // the history of the games cannot be kept in this run (the game goes on)
};

class Saving : public QObject {
    Q_OBJECT
public:
    // Listens to the data file; the line goes into the game window's model.
    Saving(DataFile &data, FormModel &mainModel, Messages &msg);
    ~Saving() override;

    static constexpr int RetryMs = 3000;       // while something is pending
    static constexpr int SavedShownMs = 20000; // "saved again" stays this long

    SaveNotice notice() const { return m_notice; }
    // The problem the notice is about (for Failing and ReadOnlyStart).
    SaveProblem problem() const { return m_problem; }
    // The line itself, in the game's voice; empty when there is nothing to say.
    QString noticeText() const;
    // Plain words for a problem.
    static QString why(SaveProblem p);

    // At quit, with changes still pending: tries once more, then asks (try again, or quit anyway)
    // as long as saving fails and the player asks to try again.
    void beforeQuit();

    // The history of the games cannot be kept: said once in the same line, unless the data file's
    // own saving has something to say there.
    void historyNotKept();

    // The timer's step: one more attempt (tests call it instead of waiting).
    void retry();
    bool retrying() const { return m_timer.isActive(); }

signals:
    void noticeChanged();

private:
    void onStatus();
    void setNotice(SaveNotice n, SaveProblem p);
    QString lossText() const;

    DataFile &m_data;
    FormModel &m_main;
    Messages &m_msg;
    QTimer m_timer;
    QTimer m_savedTimer;
    bool m_wasPending = false;
    SaveNotice m_notice = SaveNotice::None;
    SaveProblem m_problem = SaveProblem::None;
};

} // namespace quinx
