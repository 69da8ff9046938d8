/*
 * Turns the solver tool's command-line words into a SolverArguments, one option at a time, and
 * builds its usage text. Options that take a value consume the next word. Numbers must be plain
 * digits within the option's range. The first problem found is stored in `error`, and parsing
 * stops there. When an option is repeated, the later value overwrites the earlier one.
 */
#include "SolverArguments.h"

#include <charconv>

namespace quinx::advisor::tool {

namespace {

// A whole number from lo to hi, all digits (no sign, no space, nothing after).
bool number(const std::string &text, uint64_t lo, uint64_t hi, uint64_t *out)
{
    uint64_t v = 0;
    const char *end = text.data() + text.size();
    // from_chars skips no spaces and reports overflow as an error. So "18446744073709551616" is
    // refused, and "12x" stops early, leaving ptr short of end. Leading zeros parse: "007" gives
    // 7.
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The first-character test rejects an empty word and a leading sign. The range test applies to
    // the parsed value, so "0" for --simulate fails on lo = 1.
    if (text.empty() || text.front() < '0' || text.front() > '9' || ec != std::errc() || ptr != end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

std::string notANumber(const std::string &option, const std::string &value, uint64_t lo, uint64_t hi)
{
    return option + ": \"" + value + "\" is not a whole number from " + std::to_string(lo) + " to "
           + std::to_string(hi);
}

} // namespace

SolverArguments parseArguments(const std::vector<std::string> &args)
{
    SolverArguments r;
    // Checking `error` here stops parsing at the first problem, so later arguments are never
    // looked at.
    for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string &a = args[i];
        const bool takesValue =
            a == "--simulate" || a == "--seed" || a == "--threads" || a == "--level" || a == "--first-read";
        // Without this check, args[++i] below would read past the end when the option is the last
        // word.
        if (takesValue && i + 1 == args.size()) {
            r.error = a + ": its value is missing";
            break;
        }
        uint64_t v = 0;
        if (a == "--simulate") {
            // The pre-increment consumes the value, so the next pass does not take it for an
            // option.
            const std::string &value = args[++i];
            if (number(value, 1, kMaxGames, &v))
                r.games = (long long)v;
            else
                r.error = notANumber(a, value, 1, kMaxGames);
        } else if (a == "--seed") {
            const std::string &value = args[++i];
            if (number(value, 0, UINT64_MAX, &v))
                r.seed = v;
            else
                r.error = notANumber(a, value, 0, UINT64_MAX);
        } else if (a == "--threads") {
            const std::string &value = args[++i];
            if (number(value, 1, kMaxThreads, &v))
                r.threads = int(v);
            else
                r.error = notANumber(a, value, 1, kMaxThreads);
        } else if (a == "--level") {
            const std::string &l = args[++i];
            // French and English names are both accepted, though the error message lists only the
            // French ones.
            if (l == "maitre" || l == "master")
                r.level = Level::Master;
            else if (l == "habile" || l == "skilled")
                r.level = Level::Skilled;
            else if (l == "debutant" || l == "beginner")
                r.level = Level::Beginner;
            else
                r.error = a + ": \"" + l + "\" is not one of maitre, habile, debutant";
        } else if (a == "--first-read") {
            // The file name is taken as given, decoded from the local 8-bit encoding; it is not
            // checked here.
            r.firstRead = QString::fromLocal8Bit(args[++i]);
        } else if (a == "--cache") {
            r.useCache = true;
        } else if (a == "--timing") {
            r.timing = true;
        } else if (a == "--help" || a == "-h") {
            r.help = true;
        } else {
            // This branch also catches a value-taking option's value given without its option,
            // such as a bare "5".
            r.error = "unknown argument \"" + a + "\"";
        }
    }
    return r;
}

std::string usage()
{
    // The ranges shown come from the same constants the parser checks, so help and validation stay
    // in step.
    return "usage: quinx-solver [--threads T] [--cache] [--timing]\n"
           "       quinx-solver --simulate N [--seed S] [--level maitre|habile|debutant] [--threads T] [--cache]\n"
           "       quinx-solver --first-read FILE\n"
           "  (none)            builds the table; prints its build time, peak memory and, on the last line,\n"
           "                    the expected final score of an empty sheet\n"
           "  --simulate N      plays N games (1 to "
           + std::to_string(kMaxGames)
           + ") with seeded dice; prints their mean and standard deviation\n"
             "  --seed S          seed of the dice (0 to "
           + std::to_string(UINT64_MAX)
           + "; default 1)\n"
             "  --level L         the computer player of the simulation (default maitre)\n"
             "  --threads T       workers for the table (1 to "
           + std::to_string(kMaxThreads)
           + "; default 2)\n"
             "  --cache           reads the table from the game's cache (and writes it there)\n"
             "  --timing          also times the first read of the table from a cache file (each in a\n"
             "                    fresh process, as the game reads it once per run) and one piece of advice\n"
             "  --first-read FILE reads the table from this cache file once and prints how long it took\n"
             "                    (what --timing runs in each fresh process)\n"
             "  --help            prints this\n"
             "Numbers are whole and within their range; anything else is refused (exit status 2).\n";
}

} // namespace quinx::advisor::tool
