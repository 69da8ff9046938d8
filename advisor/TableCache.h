#pragma once
// The solver's table kept between runs in the user's cache folder. The file holds a format
// version, the number of values and a checksum of them, then the values as the solver reads them
// (native doubles), so that a run maps the file into memory instead of reading and converting it:
// the first read costs one pass of the checksum. A file that is missing, of another version or
// size, cut short or damaged is never trusted (the table is then computed again).
#include <QString>

namespace quinx::advisor {

class Solver;

namespace cache {

// 2: the values are mapped, and checked by a checksum of four lanes.
inline constexpr quint32 kVersion = 2;

// Path of the cache file in the user's cache folder.
QString defaultPath();
// Fills the solver from the file; false (and the solver untouched) when the file cannot be trusted.
// The solver (and its copies) keep the file mapped while they read it.
bool load(Solver &solver, const QString &path);
// Writes the solver's complete table beside the old file and renames it over it: whatever was at
// the path (an old version, a damaged or unreadable file, an empty folder) is replaced, and a
// table mapped from the old file stays whole for those who read it.
bool save(const Solver &solver, const QString &path);

} // namespace cache
} // namespace quinx::advisor
