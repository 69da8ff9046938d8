/*
 * Owns a Solver made on first use and fills its table once, on a worker thread, from the cache
 * file or by computing it. prepare and prepareInBackground both go through start, which sets
 * m_started so the table is begun only once. The worker posts progress and readiness as queued
 * calls, so m_percent, m_ready and the signals change on the Advisor's own thread. The destructor
 * sets m_cancel and joins the worker.
 */
#include "Advisor.h"

#include "advisor/TableCache.h"

#include <QMetaObject>
#include <QPointer>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quinx::advisor {

Advisor::Advisor(QObject *parent) : QObject(parent) {}

const Solver &Advisor::solver() const
{
    // m_solver is mutable, so this const method can create it. start() calls this first, so the
    // worker finds the solver allocated.
    if (!m_solver)
        m_solver = std::make_unique<Solver>();
    return *m_solver;
}

void Advisor::adopt(const Solver &computed)
{
    // Ignored once a table is under way or if the given one is incomplete. Adopting marks the
    // advisor ready without emitting ready().
    if (m_started || !computed.complete())
        return;
    m_solver = std::make_unique<Solver>(computed); // shares the table, copies none of it
    m_started = true;
    m_ready = true;
}

Advisor::~Advisor()
{
    // compute() checks m_cancel between masks; a cancelled worker returns without saving or
    // posting ready.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

namespace {

// The calling thread, and the threads it starts afterwards, at the lowest priority: the game and
// every other program go first. Linux's nice value belongs to each thread and passes to the threads
// it makes (the solver's workers).
void lowestPriority()
{
#ifdef Q_OS_LINUX
    // 19 is the highest nice value. The thread id from SYS_gettid makes it apply to this thread
    // alone, and the solver's threads started later inherit it.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
#endif
}

} // namespace

void Advisor::prepare()
{
    if (m_started) {
        // A repeated call re-emits ready only when the table is done; otherwise the running worker
        // will emit it.
        if (m_ready)
            emit ready();
        return;
    }
    start(false);
}

bool Advisor::prepareInBackground()
{
    // False when already started, when there is no path, or when the cache file matches; prepare()
    // will then simply load it.
    if (m_started || m_cachePath.isEmpty() || cache::matches(m_cachePath))
        return false;
    start(true);
    return true;
}

void Advisor::start(bool lowPriority)
{
    m_started = true;
    solver();
    m_worker = std::thread([this, lowPriority] {
        if (lowPriority)
            lowestPriority();
        Solver &solver = *m_solver;
        // The cache is tried first; the table is computed only when loading fails or there is no
        // path.
        bool loaded = !m_cachePath.isEmpty() && cache::load(solver, m_cachePath);
        if (!loaded) {
            int last = -1;
            // Computes from base 0 with at least two threads. Progress is cut to whole percents
            // and posted only when the percent changes, so the event queue gets at most about a
            // hundred posts.
            solver.compute(
                0, int(std::max(2u, std::thread::hardware_concurrency())),
                [&](double share) {
                    const int percent = int(share * 100);
                    if (percent == last)
                        return;
                    last = percent;
                    QMetaObject::invokeMethod(
                        this,
                        [this, percent] {
                            m_percent = percent;
                            emit progress(percent);
                        },
                        Qt::QueuedConnection);
                },
                &m_cancel);
            // A cancelled table is neither saved nor announced.
            if (m_cancel)
                return;
            if (!m_cachePath.isEmpty())
                cache::save(solver, m_cachePath);
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_ready = true;
                m_percent = 100;
                emit progress(100);
                emit ready();
            },
            Qt::QueuedConnection);
    });
}

} // namespace quinx::advisor
