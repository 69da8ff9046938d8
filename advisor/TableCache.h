#pragma once
// The solver's table kept between runs in the user's cache folder. The file holds a format
// version, the fingerprint of the scoring rules the table was computed for (engine/
// RulesFingerprint), the number of values and a checksum of them, then the values as the solver
// reads them (native doubles), so that a run maps the file into memory instead of reading and
// converting it: the first read costs one pass of the checksum. A file that is missing, of another
// version, rules or size, cut short or damaged is never trusted (the table is then computed again).
#include "engine/RulesFingerprint.h"

#include <QString>

namespace quinx::advisor {

class Solver;

namespace cache {

// 2: the values are mapped, and checked by a checksum of four lanes.
// 3: the fingerprint of the rules.
inline constexpr quint32 kVersion = 3;

// Path of the cache file in the user's cache folder.
QString defaultPath();
// Fills the solver from the file; false (and the solver untouched) when the file cannot be trusted
// or was computed for other rules. The solver (and its copies) keep the file mapped while they
// read it.
bool load(Solver &solver, const QString &path, std::uint64_t rules = rulesFingerprint());
// Whether the file looks like a table of these rules for this solver (its header and size only,
// not the checksum of its values): what decides, at no cost, whether the table must be computed.
bool matches(const QString &path, std::uint64_t rules = rulesFingerprint());
// Writes the solver's complete table beside the old file and renames it over it: whatever was at
// the path (an old version, a damaged or unreadable file, an empty folder) is replaced, and a
// table mapped from the old file stays whole for those who read it. `rules` is the fingerprint
// written with it: the rules the table was computed for.
bool save(const Solver &solver, const QString &path, std::uint64_t rules = rulesFingerprint());

} // namespace cache
} // namespace quinx::advisor
