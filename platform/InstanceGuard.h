#pragma once
// One copy of the game at a time per data folder, whatever that folder lets be written: a name
// held by the running copy outside every file system (on Linux an abstract local socket, named
// after a hash of the data folder's path; elsewhere a lock on a file of the runtime folder). The
// system lets it go when the process ends, however it ends (a kill -9 included), so a dead
// holder never blocks a start.
#include <QString>

namespace quinx {

class InstanceGuard {
public:
    InstanceGuard() = default;
    ~InstanceGuard() { release(); }
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    enum class Result {
        Taken,         // this copy holds the data folder now
        HeldElsewhere, // another running copy holds it
        Unavailable,   // the system offers no such name (the start goes on without it)
    };
    // Takes the name of this data folder (a path; the same folder always gives the same name).
    Result take(const QString &dataFolder);
    void release();
    bool held() const { return m_fd >= 0; }

    // The name taken for a data folder (for the logs and the tests).
    static QString nameFor(const QString &dataFolder);

private:
    int m_fd = -1;
};

} // namespace quinx
