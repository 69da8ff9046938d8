/*
 * The table is a function-local static, so it is loaded or computed on the first call only; a
 * missing or unreadable file falls back to compute(0, 2).
 */
#include "SolverTable.h"

#include "advisor/TableCache.h"

namespace quinx::test {

const advisor::Solver &solverTable()
{
    static const advisor::Solver solver = [] {
        advisor::Solver s;
        const QString path = qEnvironmentVariable("QUINX_SOLVER_TABLE");
        if (path.isEmpty() || !advisor::cache::load(s, path))
            s.compute(0, 2);
        return s;
    }();
    return solver;
}

} // namespace quinx::test
