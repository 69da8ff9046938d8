#pragma once
// The solver's table kept between runs in the user's cache folder. The file holds a format
// version, the number of values and a checksum of them: a file that is missing, of another
// version or size, cut short or damaged is never trusted (the table is then computed again).
#include <QString>

namespace quinx::advisor {

class Solver;

namespace cache {

inline constexpr quint32 kVersion = 1;

// Path of the cache file in the user's cache folder.
QString defaultPath();
// Fills the solver from the file; false (and the solver untouched) when the file cannot be trusted.
bool load(Solver &solver, const QString &path);
// Writes the solver's complete table; the old file is replaced only once the new one is whole.
bool save(const Solver &solver, const QString &path);

} // namespace cache
} // namespace quinx::advisor
