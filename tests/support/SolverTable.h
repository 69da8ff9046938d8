#pragma once
// The solver's whole table for the tests. ctest makes it once per run (the `solver_table` fixture:
// the game's advisor computes it and writes its cache file under the build tree) and names that
// file to the tests that need it in QUINX_SOLVER_TABLE; a test run by hand without it computes the
// table itself. Nothing here writes a cache file.
#include "advisor/Solver.h"

namespace quinx::test {

// Read (or computed) once per process; copies of it share the table.
const advisor::Solver &solverTable();

} // namespace quinx::test
