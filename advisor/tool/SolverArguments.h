#pragma once
// The command line of quinx-solver, read whole: every number must be all digits and within its
// range, every option known; anything else is refused with a message that names the argument.
#include "advisor/Play.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace quinx::advisor::tool {

inline constexpr long long kMaxGames = 1'000'000'000;
inline constexpr int kMaxThreads = 256;

struct SolverArguments {
    long long games = 0; // games to simulate, 1..kMaxGames; 0: none
    uint64_t seed = 1;
    int threads = 2; // 1..kMaxThreads
    Level level = Level::Master;
    bool useCache = false;
    bool timing = false;
    bool help = false;
    QString firstRead; // --first-read FILE: reads the table from this cache file once, and times it
    std::string error; // empty when the command line is good
};

// Reads the arguments that follow the program's name.
SolverArguments parseArguments(const std::vector<std::string> &args);
// What --help prints, with the ranges.
std::string usage();

} // namespace quinx::advisor::tool
