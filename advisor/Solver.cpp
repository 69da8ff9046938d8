#include "Solver.h"

#include "engine/ScoreSheet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>

namespace quinx::advisor {

namespace {

constexpr int kWidth = 32; // lanes solved together; the inner loops run over them

int sumOf(const DiceCounts &n)
{
    int s = 0;
    for (int f = 1; f <= 6; ++f)
        s += f * n[f];
    return s;
}

int keyOf(const DiceCounts &n)
{
    int k = 0;
    for (int f = 6; f >= 1; --f)
        k = k * 6 + n[f];
    return k;
}

struct Tables {
    std::vector<Multiset> sets;
    std::vector<int16_t> indexByKey = std::vector<int16_t>(46656, -1);
    // up[i][f]: the multiset i with one more die showing f (sizes 0..4); down[i][f]: with one die
    // showing f less, -1 when i holds none.
    std::vector<std::array<int16_t, 7>> up, down;
    // Per throw of five dice: the scores of categories 7 to 11 on it.
    std::vector<std::array<int8_t, 14>> scores;

    Tables()
    {
        for (int size = 0; size <= 5; ++size) {
            DiceCounts n{};
            std::function<void(int, int)> fill = [&](int face, int left) {
                if (face == 6) {
                    n[6] = uint8_t(left);
                    Multiset m;
                    m.n = n;
                    m.size = size;
                    m.sum = sumOf(n);
                    if (size == 5) {
                        double ways = 120;
                        for (int f = 1; f <= 6; ++f)
                            for (int k = 2; k <= n[f]; ++k)
                                ways /= k;
                        m.probability = ways / 7776.0;
                    }
                    sets.push_back(m);
                    return;
                }
                for (int k = 0; k <= left; ++k) {
                    n[face] = uint8_t(k);
                    fill(face + 1, left - k);
                }
            };
            fill(1, size);
        }
        for (size_t i = 0; i < sets.size(); ++i)
            indexByKey[keyOf(sets[i].n)] = int16_t(i);
        up.resize(sets.size());
        down.resize(sets.size());
        scores.resize(sets.size());
        for (size_t i = 0; i < sets.size(); ++i) {
            for (int f = 1; f <= 6; ++f) {
                DiceCounts n = sets[i].n;
                up[i][f] = -1;
                down[i][f] = -1;
                if (sets[i].size < 5) {
                    ++n[f];
                    up[i][f] = indexByKey[keyOf(n)];
                    --n[f];
                }
                if (n[f] > 0) {
                    --n[f];
                    down[i][f] = indexByKey[keyOf(n)];
                }
            }
            if (sets[i].size == 5)
                for (int c = 1; c <= kCategories; ++c)
                    scores[i][c] = int8_t(categoryScore(c, sets[i].n));
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

int upperSumOf(uint16_t mask)
{
    int s = 0;
    for (int c = 1; c <= 6; ++c)
        if (mask & bit(c))
            s += c;
    return s;
}

bool upperComplete(uint16_t mask) { return (mask & 0x3F) == 0x3F; }

// Whether exactly one of Maxi and Mini is filled: its value then matters.
bool pairHalfFilled(uint16_t mask) { return bool(mask & bit(kMaxi)) != bool(mask & bit(kMini)); }

// The three steps of a turn over a block of lanes, given the value of every final throw in
// e3[kFirstThrow..]: expected values of keeps before the third throw (e3), best choice with one
// throw left (b2), the same before the second throw (e2, b1). e2 may be e3 and b1 may be b2 when
// the steps in between are not needed. Returns the expected value of the turn in `out`.
template <typename T, int Stride = kWidth>
void turnFromFinal(T *e3, T *b2, T *e2, T *b1, int w, double *out, const double *offset)
{
    const Tables &t = tables();
    auto expect = [&](T *e) {
        for (int i = kFirstThrow - 1; i >= 0; --i) {
            T *dst = e + i * Stride;
            const auto &u = t.up[i];
            const T *s1 = e + u[1] * Stride, *s2 = e + u[2] * Stride, *s3 = e + u[3] * Stride;
            const T *s4 = e + u[4] * Stride, *s5 = e + u[5] * Stride, *s6 = e + u[6] * Stride;
            for (int l = 0; l < w; ++l)
                dst[l] = (s1[l] + s2[l] + s3[l] + s4[l] + s5[l] + s6[l]) * T(1.0 / 6.0);
        }
    };
    auto best = [&](const T *e, T *b) {
        for (int i = 0; i < kMultisets; ++i) {
            T *dst = b + i * Stride;
            const T *src = e + i * Stride;
            for (int l = 0; l < w; ++l)
                dst[l] = src[l];
            for (int f = 1; f <= 6; ++f) {
                const int d = t.down[i][f];
                if (d < 0)
                    continue;
                const T *o = b + d * Stride;
                for (int l = 0; l < w; ++l)
                    dst[l] = std::max(dst[l], o[l]);
            }
        }
    };
    expect(e3);
    best(e3, b2);
    std::copy(b2 + kFirstThrow * Stride, b2 + kMultisets * Stride, e2 + kFirstThrow * Stride);
    expect(e2);
    best(e2, b1);
    // The last sum in double: it is the one that gathers the most terms.
    for (int l = 0; l < w; ++l)
        out[l] = offset ? offset[l] : 0.0;
    for (int r = kFirstThrow; r < kMultisets; ++r) {
        const double p = t.sets[r].probability;
        const T *src = b1 + r * Stride;
        for (int l = 0; l < w; ++l)
            out[l] += p * double(src[l]);
    }
}

} // namespace

const std::vector<Multiset> &multisets() { return tables().sets; }

int multisetIndex(const DiceCounts &n) { return tables().indexByKey[keyOf(n)]; }

DiceCounts countsOf(const std::array<int, 5> &faces)
{
    DiceCounts n{};
    for (int f : faces)
        if (f >= 1 && f <= 6)
            ++n[f];
    return n;
}

int categoryScore(int c, const DiceCounts &n)
{
    quinx::Faces faces{};
    size_t i = 0;
    for (int f = 1; f <= 6; ++f)
        for (int k = 0; k < n[f] && i < faces.size(); ++k)
            faces[i++] = f;
    return quinx::scoreFor(quinx::Category(c), faces);
}

Entry enter(const SheetState &s, int c, const DiceCounts &n)
{
    Entry e;
    e.next = s;
    e.next.filled |= bit(c);
    const int sum = sumOf(n);
    if (c <= 6) {
        const int points = categoryScore(c, n);
        e.points = points;
        if (s.upperSubtotal < quinx::kBonusThreshold && s.upperSubtotal + points >= quinx::kBonusThreshold)
            e.points += quinx::kBonusPoints;
        e.next.upperSubtotal += points;
    } else if (c == kMaxi || c == kMini) {
        const bool maxi = c == kMaxi;
        const int other = maxi ? kMini : kMaxi;
        const int otherValue = maxi ? s.miniValue : s.maxiValue;
        const bool fits = !s.isFilled(other) || (maxi ? otherValue < sum : sum < otherValue);
        if (fits) {
            e.points = sum;
            (maxi ? e.next.maxiValue : e.next.miniValue) = sum;
        } else {
            e.points = -otherValue;
            e.next.maxiValue = 0;
            e.next.miniValue = 0;
        }
    } else {
        e.points = categoryScore(c, n);
    }
    return e;
}

Solver::Solver()
{
    uint32_t offset = 0;
    for (int mask = 0; mask <= kAllFilled; ++mask) {
        Layout &l = m_layout[mask];
        l.offset = offset;
        if (upperComplete(uint16_t(mask))) {
            l.lo = 0;
            l.nu = 1;
        } else {
            // Subtotals above 5 x (faces filled) cannot be; those from which the free faces can no
            // longer reach the threshold all end the same way, and the highest of them stands for all.
            const int filledSum = upperSumOf(uint16_t(mask));
            const int hi = std::min(quinx::kBonusThreshold, 5 * filledSum);
            const int stillPossible = 5 * (21 - filledSum);
            const int lo = std::max(0, quinx::kBonusThreshold - 1 - stillPossible);
            l.lo = uint8_t(lo);
            l.nu = uint8_t(hi - lo + 1);
        }
        l.nm = pairHalfFilled(uint16_t(mask)) ? 26 : 1;
        offset += uint32_t(l.nu) * l.nm;
    }
    m_stateCount = offset;
}

int Solver::laneOf(uint16_t mask, int upper, int mmValue) const
{
    const Layout &l = m_layout[mask];
    int ui = 0;
    if (l.nu > 1)
        ui = std::clamp(std::min(upper, quinx::kBonusThreshold), int(l.lo), l.lo + l.nu - 1) - l.lo;
    int mi = 0;
    if (l.nm > 1)
        mi = std::clamp(mmValue - 5, 0, 25);
    return mi * l.nu + ui;
}

long Solver::indexOf(const SheetState &s) const
{
    if (s.filled > kAllFilled)
        return -1;
    const int mm = s.isFilled(kMaxi) ? s.maxiValue : s.miniValue;
    return long(m_layout[s.filled].offset) + laneOf(s.filled, s.upperSubtotal, mm);
}

double Solver::value(const SheetState &s) const
{
    const long i = indexOf(s);
    return i < 0 || size_t(i) >= m_valueCount ? 0.0 : m_values[size_t(i)];
}

bool Solver::setTable(std::vector<double> values)
{
    if (values.size() != m_stateCount)
        return false;
    auto owned = std::make_shared<const std::vector<double>>(std::move(values));
    return setTable(std::span<const double>(*owned), owned);
}

bool Solver::setTable(std::span<const double> values, std::shared_ptr<const void> owner)
{
    if (values.size() != m_stateCount)
        return false;
    m_storage = std::move(owner);
    m_values = values.data();
    m_valueCount = values.size();
    m_complete = true;
    return true;
}

// Solves every lane of one mask, block by block. Needs the values of every mask with one more
// category filled. scratch holds (2 x 462 + 93) x kWidth floats and 94 x kWidth doubles.
//
// Within a turn the values are floats measured from a base value of each lane (what entering the
// first free category would leave): maxima and averages move with the base, and values near 0
// keep the rounding of floats far below a thousandth of a point.
void Solver::solveMask(uint16_t mask, Solver::Real *scratch, double *vals) const
{
    const Layout &lay = m_layout[mask];
    const int lanes = lay.nu * lay.nm;
    double *out = const_cast<double *>(m_values) + lay.offset; // the table compute() made
    if (mask == kAllFilled) {
        std::fill(out, out + lanes, 0.0);
        return;
    }
    const Tables &t = tables();
    Real *e = scratch;                    // 462 x kWidth
    Real *b = e + kMultisets * kWidth;    // 462 x kWidth
    double *val = vals;                   // per free category: its values by score index
    double *base = vals + 93 * kWidth;    // the base value of each lane
    Real *valf = b + kMultisets * kWidth; // val, measured from the base, as Real
    // Offsets in val: faces 1..6 by dice count (6 each), categories 7..11 one vector each, Maxi and
    // Mini by dice sum 5..30 (26 each).
    auto upperVal = [&](int c, int k) { return val + ((c - 1) * 6 + k) * kWidth; };
    auto lowerVal = [&](int c) { return val + (36 + c - 7) * kWidth; };
    auto pairVal = [&](int c, int s) { return val + (41 + (c - kMaxi) * 26 + s - 5) * kWidth; };

    for (int begin = 0; begin < lanes; begin += kWidth) {
        const int w = std::min(kWidth, lanes - begin);
        for (int c = 1; c <= kCategories; ++c) {
            if (mask & bit(c))
                continue;
            const uint16_t next = uint16_t(mask | bit(c));
            const Layout &nl = m_layout[next];
            const double *nv = m_values + nl.offset;
            for (int l = 0; l < w; ++l) {
                const int lane = begin + l;
                const int mi = lane / lay.nu;
                const int u = lay.lo + lane % lay.nu;
                if (c <= 6) {
                    for (int k = 0; k <= 5; ++k) {
                        const int points = c * k;
                        const int bonus = u < quinx::kBonusThreshold && u + points >= quinx::kBonusThreshold
                                              ? quinx::kBonusPoints
                                              : 0;
                        upperVal(c, k)[l] = points + bonus + nv[laneOf(next, u + points, mi + 5)];
                    }
                } else if (c < kMaxi) {
                    lowerVal(c)[l] = nv[lane];
                } else {
                    const int other = c == kMaxi ? kMini : kMaxi;
                    const bool otherFilled = mask & bit(other);
                    for (int s = 5; s <= 30; ++s) {
                        if (!otherFilled) {
                            pairVal(c, s)[l] = s + nv[laneOf(next, u, s)];
                        } else {
                            const int ov = mi + 5;
                            const bool fits = c == kMaxi ? ov < s : s < ov;
                            pairVal(c, s)[l] = (fits ? s : -ov) + nv[laneOf(next, u, 0)];
                        }
                    }
                }
            }
        }
        const int firstFree = std::countr_one(unsigned(mask)) + 1;
        const double *baseSrc = firstFree <= 6      ? upperVal(firstFree, 0)
                                : firstFree < kMaxi ? lowerVal(firstFree)
                                                    : pairVal(firstFree, 17);
        std::copy(baseSrc, baseSrc + w, base);
        for (int v = 0; v < 93; ++v)
            for (int l = 0; l < w; ++l)
                valf[v * kWidth + l] = Real(val[v * kWidth + l] - base[l]);
        // The value of each final throw: the best free category.
        for (int r = kFirstThrow; r < kMultisets; ++r) {
            Real *dst = e + r * kWidth;
            bool first = true;
            const Multiset &m = t.sets[r];
            for (int c = 1; c <= kCategories; ++c) {
                if (mask & bit(c))
                    continue;
                int v;
                Real add = 0;
                if (c <= 6) {
                    v = (c - 1) * 6 + m.n[c];
                } else if (c < kMaxi) {
                    v = 36 + c - 7;
                    add = t.scores[r][c];
                } else {
                    v = 41 + (c - kMaxi) * 26 + m.sum - 5;
                }
                const Real *src = valf + v * kWidth;
                if (first) {
                    for (int l = 0; l < w; ++l)
                        dst[l] = src[l] + add;
                    first = false;
                } else {
                    for (int l = 0; l < w; ++l)
                        dst[l] = std::max(dst[l], src[l] + add);
                }
            }
        }
        turnFromFinal(e, b, e, b, w, out + begin, base);
    }
}

void Solver::compute(uint16_t base, int threads, const std::function<void(double)> &progress,
                     const std::atomic<bool> *cancel)
{
    m_complete = false;
    // A table of its own, never one shared with a copy or read from a file.
    auto owned = std::make_shared<std::vector<double>>(m_stateCount, 0.0);
    m_values = owned->data();
    m_valueCount = owned->size();
    m_storage = std::move(owned);
    threads = std::max(1, threads);
    // Masks by number of filled categories, most filled first: each needs only those after it.
    std::array<std::vector<uint16_t>, kCategories + 1> levels;
    double totalLanes = 0;
    for (int mask = 0; mask <= kAllFilled; ++mask) {
        if ((mask & base) != base)
            continue;
        levels[std::popcount(unsigned(mask))].push_back(uint16_t(mask));
        totalLanes += m_layout[mask].nu * m_layout[mask].nm;
    }
    std::atomic<long> doneLanes{0};
    const size_t scratchSize = size_t(2 * kMultisets + 93) * kWidth;
    for (int level = kCategories; level >= 0; --level) {
        const auto &masks = levels[level];
        if (masks.empty())
            continue;
        std::atomic<size_t> nextMask{0};
        auto work = [&](bool reports) {
            std::vector<Real> scratch(scratchSize);
            std::vector<double> vals(94 * kWidth);
            int lastPercent = -1;
            for (size_t i; (i = nextMask.fetch_add(1)) < masks.size();) {
                if (cancel && cancel->load())
                    return;
                solveMask(masks[i], scratch.data(), vals.data());
                const Layout &l = m_layout[masks[i]];
                const long done = doneLanes.fetch_add(l.nu * l.nm) + l.nu * l.nm;
                const int percent = int(100.0 * done / totalLanes);
                if (reports && progress && percent != lastPercent) {
                    lastPercent = percent;
                    progress(done / totalLanes);
                }
            }
        };
        const int n = int(std::min<size_t>(size_t(threads), masks.size()));
        std::vector<std::thread> pool;
        for (int k = 1; k < n; ++k)
            pool.emplace_back(work, false);
        work(true);
        for (auto &th : pool)
            th.join();
        if (cancel && cancel->load())
            return;
    }
    m_complete = base == 0;
    if (progress)
        progress(1.0);
}

double Solver::entryValue(const SheetState &s, int c, const DiceCounts &n) const
{
    const Entry e = enter(s, c, n);
    return e.points + value(e.next);
}

Solver::Turn Solver::turn(const SheetState &s) const
{
    Turn turn;
    turn.keep3.assign(kMultisets, 0.0);
    turn.keep2.assign(kMultisets, 0.0);
    std::vector<double> b2(kMultisets), b1(kMultisets);
    const Tables &t = tables();
    // What each free category leaves, once per score it can get.
    std::array<std::array<double, 31>, kCategories + 1> after{};
    for (int c = 1; c <= kCategories; ++c) {
        if (s.isFilled(c))
            continue;
        for (int k = 0; k <= 30; ++k) {
            DiceCounts n{};
            if (c <= 6) {
                if (k > 5)
                    break;
                n[c] = uint8_t(k);
            } else if (c >= kMaxi) {
                if (k < 5)
                    continue;
                // Five dice with this sum: only the sum matters to Maxi and Mini.
                int left = k - 5;
                for (int i = 0; i < 5; ++i) {
                    const int extra = std::min(5, left);
                    ++n[1 + extra];
                    left -= extra;
                }
            } else if (k > 0) {
                break;
            }
            const Entry e = enter(s, c, n);
            after[c][k] = (c <= 6 || c >= kMaxi ? e.points : 0) + value(e.next);
        }
    }
    for (int r = kFirstThrow; r < kMultisets; ++r) {
        const Multiset &m = t.sets[r];
        double best = s.filled == kAllFilled ? 0.0 : -1e300;
        for (int c = 1; c <= kCategories; ++c) {
            if (s.isFilled(c))
                continue;
            const double v = c <= 6 ? after[c][m.n[c]] : c >= kMaxi ? after[c][m.sum] : t.scores[r][c] + after[c][0];
            best = std::max(best, v);
        }
        turn.keep3[size_t(r)] = best;
    }
    double total = 0;
    turnFromFinal<double, 1>(turn.keep3.data(), b2.data(), turn.keep2.data(), b1.data(), 1, &total, nullptr);
    turn.final.assign(turn.keep3.begin() + kFirstThrow, turn.keep3.end());
    turn.best2.assign(b2.begin() + kFirstThrow, b2.end());
    turn.best1.assign(b1.begin() + kFirstThrow, b1.end());
    turn.expected = total;
    return turn;
}

} // namespace quinx::advisor
