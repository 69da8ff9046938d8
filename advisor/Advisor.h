#pragma once
// The solver as the game uses it: its table is read from the cache or computed on first use, in a
// background thread, while the game goes on; the windows hear the progress and the moment it is
// ready. Nothing of it runs before something asks for advice, or before the program, once its first
// window is up, asks for the table to be made at low priority when no cache file of the game's
// rules is there (`prepareInBackground`).
#include "advisor/Solver.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

namespace quinx::advisor {

class Advisor : public QObject {
    Q_OBJECT
public:
    // Costs nothing until prepare(). Without a cache path the table is neither read from nor
    // written to a file.
    explicit Advisor(QObject *parent = nullptr);
    ~Advisor() override;

    void setCachePath(const QString &path) { m_cachePath = path; }
    // Takes a table computed elsewhere (tests compute one per process and share it).
    void adopt(const Solver &computed);

    // Starts reading or computing the table, once; `ready` follows (at once when it is there).
    void prepare();
    // Starts computing the table at the lowest priority when there is a cache path and no cache
    // file of the game's rules at it (a missing file, another version, other rules); true when it
    // started. A request meanwhile waits for it as for `prepare`.
    bool prepareInBackground();
    bool isReady() const { return m_ready; }
    // Whether the table is being read or computed (or is there).
    bool isStarted() const { return m_started; }
    // How much of the table is made, 0 to 100, as `progress` last said.
    int percentDone() const { return m_percent; }
    // The solver; its table is complete once isReady().
    const Solver &solver() const;

signals:
    void progress(int percent);
    void ready();

private:
    void start(bool lowPriority);
    QString m_cachePath;
    mutable std::unique_ptr<Solver> m_solver; // made at the first use: nothing of it at startup
    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    bool m_started = false;
    bool m_ready = false;
    int m_percent = 0;
};

} // namespace quinx::advisor
