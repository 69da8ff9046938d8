#pragma once
// Saving as the player sees it, for the two stores at once: the data file (the truth) and the
// history of the games (a second store, kept by history/ and seen here through `SecondStore`).
// What either store could not take is tried again on one short timer; the player is told once, in
// one line of the window, when saving fails (which store, and why) and when both are saved again,
// and at quit when something of either would be lost.
#include "data/DataFile.h"

#include <QObject>
#include <QTimer>

namespace quinx {

class Messages;

// What the saving line says.
enum class SaveNotice {
    None,           // nothing to say
    Failing,        // the data file cannot be saved now; the game keeps trying
    ReadOnlyStart,  // the data folder was read-only at the start: this run is not saved
    SavedAgain,     // both stores are saved again after a failure
    HistoryOff,     // the history cannot be opened or read now (the game goes on, and tries again)
    HistoryFailing, // the history cannot take what waits for it now; the game keeps trying
    BothFailing,    // neither store can be saved now
};

// The history's side of the saving: what waits for it and what its last attempt met.
struct StoreState {
    bool pending = false;                    // games or removals wait for the store
    SaveProblem problem = SaveProblem::None; // what the last attempt met (None: it worked)
    bool unreadable = false;                 // the store cannot be opened or read now
    int games = 0;                           // finished games waiting
    bool removals = false;                   // a removal or the reset waiting
    bool checkWaiting = false;               // its check against the data file waits (nothing is lost)
    bool operator==(const StoreState &) const = default;
};

// The second store, as Saving drives it (history/History implements it).
class SecondStore {
public:
    virtual ~SecondStore() = default;
    virtual StoreState storeState() const = 0;
    // One more attempt for whatever waits (opening the store again when it must): true when
    // nothing waits afterwards.
    virtual bool saveNow() = 0;
};

class Saving : public QObject {
    Q_OBJECT
public:
    // Listens to the data file; the game window shows the line (noticeChanged).
    Saving(DataFile &data, Messages &msg);
    ~Saving() override;

    static constexpr int RetryMs = 3000;       // while something is pending
    static constexpr int SavedShownMs = 20000; // "saved again" stays this long

    SaveNotice notice() const { return m_notice; }
    // The problem the notice is about (the data file's for Failing, BothFailing and ReadOnlyStart,
    // the history's for HistoryFailing), and the history's for BothFailing.
    SaveProblem problem() const { return m_problem; }
    SaveProblem historyProblem() const { return m_historyProblem; }
    // The line itself, in the game's voice; empty when there is nothing to say.
    QString noticeText() const;
    // Plain words for a problem of the data file, and of the history.
    static QString why(SaveProblem p);
    static QString historyWhy(SaveProblem p);

    // At quit, with changes of either store still pending: tries once more, then asks (try again,
    // or quit anyway) as long as saving fails and the player asks to try again.
    void beforeQuit();
    // The last attempt for both stores, after the event loop.
    void lastAttempt();

    // The second store (the history), once it is made; it calls storeChanged() after every change
    // of its StoreState.
    void setSecondStore(SecondStore *store);
    void storeChanged();

    // The timer's step: one more attempt for both stores (tests call it instead of waiting).
    void retry();
    bool retrying() const { return m_timer.isActive(); }

signals:
    void noticeChanged();

private:
    void onStatus();
    void setNotice(SaveNotice n, SaveProblem p, SaveProblem history = SaveProblem::None);
    QString lossText() const;
    QString historyLossText(const StoreState &h) const;

    DataFile &m_data;
    SecondStore *m_store = nullptr;
    Messages &m_msg;
    QTimer m_timer;
    QTimer m_savedTimer;
    SaveNotice m_notice = SaveNotice::None;
    SaveProblem m_problem = SaveProblem::None;
    SaveProblem m_historyProblem = SaveProblem::None;
};

} // namespace quinx
