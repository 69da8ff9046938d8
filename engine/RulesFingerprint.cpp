#include "RulesFingerprint.h"

namespace quinx {

namespace {

// FNV-1a over the answers, 64 bits: the same answers give the same fingerprint on every machine.
class Hash {
public:
    void add(std::int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            m_h ^= std::uint64_t(v >> (8 * i)) & 0xFF;
            m_h *= 0x100000001B3ull;
        }
    }
    std::uint64_t value() const { return m_h; }

private:
    std::uint64_t m_h = 0xCBF29CE484222325ull;
};

} // namespace

std::uint64_t fingerprintOf(const ScoringRules &rules)
{
    Hash h;
    // Every category over every distinct throw, the faces in rising order (252 throws).
    int throws = 0;
    Faces f{};
    for (f[0] = 1; f[0] <= 6; ++f[0])
        for (f[1] = f[0]; f[1] <= 6; ++f[1])
            for (f[2] = f[1]; f[2] <= 6; ++f[2])
                for (f[3] = f[2]; f[3] <= 6; ++f[3])
                    for (f[4] = f[3]; f[4] <= 6; ++f[4]) {
                        ++throws;
                        for (Category c : kCategories)
                            h.add(rules.score(c, f));
                    }
    h.add(throws);
    // The bonus: what an upper entry decides at each subtotal, five or six faces filled, and its amount.
    for (int filled = 5; filled <= 6; ++filled)
        for (int subtotal = 0; subtotal <= 5 * 21; ++subtotal) {
            ScoreSheet sheet;
            for (int face = 1; face <= filled; ++face)
                sheet.fill(faceCategory(face), face == 1 ? subtotal : 0);
            h.add(int(rules.bonus(sheet)));
        }
    h.add(rules.bonusPoints);
    // The pair: Maxi and Mini entered at every dice sum, the other one free or filled at every sum.
    for (Category c : {Category::Maxi, Category::Mini}) {
        const Category other = c == Category::Maxi ? Category::Mini : Category::Maxi;
        for (int otherValue = 0; otherValue <= 30; otherValue += otherValue == 0 ? 5 : 1)
            for (int sum = 5; sum <= 30; ++sum) {
                ScoreSheet sheet;
                if (otherValue > 0) {
                    sheet.fill(other, otherValue);
                    (other == Category::Maxi ? sheet.maxiValue : sheet.miniValue) = otherValue;
                }
                const PairEntry e = rules.pair(sheet, c, sum);
                h.add(e.value);
                h.add(e.breaksPair);
                h.add(e.otherValue);
            }
    }
    return h.value();
}

std::uint64_t rulesFingerprint()
{
    static const std::uint64_t fingerprint = fingerprintOf(ScoringRules{});
    return fingerprint;
}

} // namespace quinx
