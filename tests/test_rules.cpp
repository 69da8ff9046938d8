// The rules without any window: the score of every category for every throw of five dice, the
// sheet's sums, the bonus and the pair rule of Maxi and Mini, the points a free box would take, and
// the fingerprint of the rules.
#include "engine/RulesFingerprint.h"
#include "engine/ScoreSheet.h"
#include "engine/Suggestions.h"

#include <QtTest>
#include <algorithm>

using namespace quinx;

Q_DECLARE_METATYPE(quinx::Faces)

namespace {

// Every throw of five dice, 6^5 of them.
std::vector<Faces> everyThrow()
{
    std::vector<Faces> all;
    for (int k = 0; k < 7776; ++k) {
        Faces f;
        int r = k;
        for (int &v : f) {
            v = r % 6 + 1;
            r /= 6;
        }
        all.push_back(f);
    }
    return all;
}

// The scores as the rules state them, read off the five faces in ascending order.
int expectedScore(Category c, Faces f)
{
    std::sort(f.begin(), f.end());
    const int sum = f[0] + f[1] + f[2] + f[3] + f[4];
    const bool three = (f[0] == f[2]) || (f[1] == f[3]) || (f[2] == f[4]);
    const bool four = (f[0] == f[3]) || (f[1] == f[4]);
    const bool five = f[0] == f[4];
    const bool fullHouse = (f[0] == f[2] && f[3] == f[4]) || (f[0] == f[1] && f[2] == f[4]);
    const bool straight = f == Faces{1, 2, 3, 4, 5} || f == Faces{2, 3, 4, 5, 6};
    switch (c) {
    case Category::Brelan: return three ? sum : 0;
    case Category::Suite: return straight ? 30 : 0;
    case Category::Full: return fullHouse ? 30 : 0;
    case Category::Carre: return four ? 40 : 0;
    case Category::Quinx: return five ? 50 : 0;
    case Category::Maxi:
    case Category::Mini: return sum;
    default: return int(std::count(f.begin(), f.end(), int(c))) * int(c);
    }
}

QString text(const Faces &f) { return QStringLiteral("%1%2%3%4%5").arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]).arg(f[4]); }

} // namespace

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void everyThrowScoresAsTheRulesSay();
    void combinationCounts();
    void sheetSums_data();
    void sheetSums();
    void bonus_data();
    void bonus();
    void maxiMini_data();
    void maxiMini();
    void aSuggestionIsAlwaysAFreeCategory();
    void possiblePoints_data();
    void possiblePoints();
    void fingerprintFollowsTheRules_data();
    void fingerprintFollowsTheRules();
};

void RulesTest::everyThrowScoresAsTheRulesSay()
{
    for (const Faces &f : everyThrow())
        for (Category c : kCategories)
            QVERIFY2(scoreFor(c, f) == expectedScore(c, f),
                     qPrintable(QStringLiteral("%1 in category %2").arg(text(f)).arg(number(c))));
}

// How many of the 7776 throws hold each combination: a check of the reading above as well.
void RulesTest::combinationCounts()
{
    int suite = 0, full = 0, carre = 0, quinx = 0, brelan = 0;
    for (const Faces &f : everyThrow()) {
        suite += scoreFor(Category::Suite, f) > 0;
        full += scoreFor(Category::Full, f) > 0;
        carre += scoreFor(Category::Carre, f) > 0;
        quinx += scoreFor(Category::Quinx, f) > 0;
        brelan += scoreFor(Category::Brelan, f) > 0;
    }
    QCOMPARE(suite, 240); // two straights, 5! orders each
    QCOMPARE(quinx, 6);
    QCOMPARE(carre, 6 + 6 * 5 * 5);                // five equal, or four and one other
    QCOMPARE(full, 6 + 6 * 5 * 10);                // five equal, or three and a pair
    QCOMPARE(brelan, 6 + 150 + 300 + 6 * 10 * 20); // and three with two different others
}

void RulesTest::sheetSums_data()
{
    QTest::addColumn<QList<int>>("scores"); // per category 1..13, -1 = free
    QTest::addColumn<int>("bonus");         // -1 = undecided
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("upperFilled");
    QTest::addColumn<int>("subtotal");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("firstFree"); // 0 = none
    const int F = -1;
    QTest::newRow("new sheet") << QList<int>{F, F, F, F, F, F, F, F, F, F, F, F, F} << -1 << 0 << 0 << 0 << 0 << 1;
    QTest::newRow("a zero fills") << QList<int>{0, F, F, F, F, F, F, F, F, F, F, F, F} << -1 << 1 << 1 << 0 << 0 << 2;
    QTest::newRow("lower only") << QList<int>{F, F, F, F, F, F, 25, 30, F, 0, F, 28, F} << -1 << 4 << 0 << 0 << 83 << 1;
    QTest::newRow("bonus won") << QList<int>{3, 6, 9, 12, 15, 24, F, F, F, F, F, F, F} << 40 << 6 << 6 << 69 << 109
                               << 7;
    QTest::newRow("full sheet") << QList<int>{5, 10, 15, 20, 25, 30, 30, 30, 30, 40, 50, 30, 29} << 40 << 13 << 6 << 105
                                << 384 << 0;
}

void RulesTest::sheetSums()
{
    QFETCH(QList<int>, scores);
    QFETCH(int, bonus);
    QFETCH(int, filled);
    QFETCH(int, upperFilled);
    QFETCH(int, subtotal);
    QFETCH(int, total);
    QFETCH(int, firstFree);
    ScoreSheet s;
    for (int c = 1; c <= 13; ++c)
        if (scores[c - 1] >= 0)
            s.fill(Category(c), scores[c - 1]);
    if (bonus >= 0)
        s.setBonus(bonus);
    QCOMPARE(s.filledCount(), filled);
    QCOMPARE(s.upperFilledCount(), upperFilled);
    QCOMPARE(s.upperSubtotal(), subtotal);
    QCOMPARE(s.scoreTotal(), total);
    QCOMPARE(s.firstFree().has_value(), firstFree != 0);
    if (firstFree)
        QCOMPARE(number(*s.firstFree()), firstFree);
    for (int c = 1; c <= 13; ++c) {
        QCOMPARE(s.isFree(Category(c)), scores[c - 1] < 0);
        QCOMPARE(s.isScratched(Category(c)), scores[c - 1] == 0);
    }
}

void RulesTest::bonus_data()
{
    QTest::addColumn<QList<int>>("upper"); // scores of 1..6 entered so far
    QTest::addColumn<int>("decided");      // -1 = nothing decided yet
    QTest::addColumn<int>("outcome");      // BonusOutcome
    QTest::newRow("65 at the third entry") << QList<int>{5, 30, 30} << -1 << int(BonusOutcome::Won);
    QTest::newRow("64 with five entries") << QList<int>{4, 10, 15, 20, 15} << -1 << int(BonusOutcome::Undecided);
    QTest::newRow("64 with six entries") << QList<int>{4, 10, 15, 20, 15, 0} << -1 << int(BonusOutcome::Missed);
    QTest::newRow("65 with six entries") << QList<int>{5, 10, 15, 20, 15, 0} << -1 << int(BonusOutcome::Won);
    QTest::newRow("already won") << QList<int>{5, 30, 30, 4} << 40 << int(BonusOutcome::Undecided);
}

void RulesTest::bonus()
{
    QFETCH(QList<int>, upper);
    QFETCH(int, decided);
    QFETCH(int, outcome);
    ScoreSheet s;
    for (int i = 0; i < upper.size(); ++i)
        s.fill(faceCategory(i + 1), upper[i]);
    if (decided >= 0)
        s.setBonus(decided);
    QCOMPARE(int(bonusAfterUpperEntry(s)), outcome);
}

void RulesTest::maxiMini_data()
{
    QTest::addColumn<int>("category");   // 12 Maxi, 13 Mini: the one entered now
    QTest::addColumn<int>("otherValue"); // the other's value, -1 when it is free
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("breaks");
    QTest::newRow("maxi, mini free") << 12 << -1 << 8 << false;
    QTest::newRow("maxi above mini") << 12 << 28 << 29 << false;
    QTest::newRow("maxi equal to mini") << 12 << 25 << 25 << true;
    QTest::newRow("maxi below mini") << 12 << 25 << 24 << true;
    QTest::newRow("mini, maxi free") << 13 << -1 << 30 << false;
    QTest::newRow("mini below maxi") << 13 << 20 << 19 << false;
    QTest::newRow("mini equal to maxi") << 13 << 20 << 20 << true;
    QTest::newRow("mini above maxi") << 13 << 20 << 21 << true;
}

void RulesTest::maxiMini()
{
    QFETCH(int, category);
    QFETCH(int, otherValue);
    QFETCH(int, sum);
    QFETCH(bool, breaks);
    const Category c = Category(category);
    const Category other = c == Category::Maxi ? Category::Mini : Category::Maxi;
    ScoreSheet s;
    if (otherValue >= 0) {
        s.fill(other, otherValue);
        (other == Category::Maxi ? s.maxiValue : s.miniValue) = otherValue;
    }
    const PairEntry e = maxiMiniEntry(s, c, sum);
    QCOMPARE(e.value, sum);
    QCOMPARE(e.breaksPair, breaks);
    if (breaks) {
        QCOMPARE(e.otherValue, otherValue);
        const int before = s.scoreTotal();
        s.breakPair();
        QCOMPARE(s.scoreTotal(), before - otherValue);
        QCOMPARE(s.score(Category::Maxi), std::optional<int>(0));
        QCOMPARE(s.score(Category::Mini), std::optional<int>(0));
    }
}

// Whatever the dice and the sheet, the focus never goes to a filled category.
void RulesTest::aSuggestionIsAlwaysAFreeCategory()
{
    const QList<QList<int>> sheets{{},
                                   {1},
                                   {7, 9, 10, 11},
                                   {1, 2, 3, 4, 5, 6},
                                   {7, 8, 9, 10, 11, 12, 13},
                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                   {2, 4, 6, 8, 10, 12},
                                   {1, 3, 5, 7, 9, 11, 13}};
    for (const QList<int> &filled : sheets) {
        for (const auto &[maxi, mini] : {std::pair{0, 0}, std::pair{20, 0}, std::pair{0, 20}, std::pair{24, 15}}) {
            ScoreSheet s;
            for (int c : filled)
                s.fill(Category(c), 0);
            s.maxiValue = maxi;
            s.miniValue = mini;
            for (const Faces &f : everyThrow()) {
                const FaceCounts n(f);
                const rules::Suggestion g = rules::CheckDiceCombination(s, n, sumOf(f));
                if (g.move == rules::Suggestion::Move::ToCategory)
                    QVERIFY2(s.isFree(g.category), qPrintable(text(f)));
                const rules::Announcement a = rules::CheckBigOnes(s, n, true);
                if (a.focus)
                    QVERIFY2(s.isFree(*a.focus), qPrintable(text(f)));
                QCOMPARE(a.fiveOfAKind, f[0] == f[1] && f[1] == f[2] && f[2] == f[3] && f[3] == f[4]);
            }
        }
    }
}

// What each box would take with a throw (Un to Six, Brelan, Suite, Full, Carré, Quinx, Maxi, Mini),
// on an empty sheet; on a sheet where a category is filled its box takes nothing, and a Maxi or
// Mini that would break the pair takes 0.
void RulesTest::possiblePoints_data()
{
    QTest::addColumn<Faces>("dice");
    QTest::addColumn<QList<int>>("points");
    QTest::newRow("small suite") << Faces{1, 2, 3, 4, 5} << QList<int>{1, 2, 3, 4, 5, 0, 0, 30, 0, 0, 0, 15, 15};
    QTest::newRow("big suite") << Faces{6, 5, 4, 3, 2} << QList<int>{0, 2, 3, 4, 5, 6, 0, 30, 0, 0, 0, 20, 20};
    QTest::newRow("full") << Faces{3, 2, 3, 2, 3} << QList<int>{0, 4, 9, 0, 0, 0, 13, 0, 30, 0, 0, 13, 13};
    QTest::newRow("carré") << Faces{4, 4, 1, 4, 4} << QList<int>{1, 0, 0, 16, 0, 0, 17, 0, 0, 40, 0, 17, 17};
    QTest::newRow("quinx") << Faces{6, 6, 6, 6, 6} << QList<int>{0, 0, 0, 0, 0, 30, 30, 0, 30, 40, 50, 30, 30};
    QTest::newRow("nothing") << Faces{1, 1, 2, 5, 6} << QList<int>{2, 2, 0, 0, 5, 6, 0, 0, 0, 0, 0, 15, 15};
    QTest::newRow("brelan of ones") << Faces{1, 1, 1, 2, 2} << QList<int>{3, 4, 0, 0, 0, 0, 7, 0, 30, 0, 0, 7, 7};
}

void RulesTest::possiblePoints()
{
    QFETCH(Faces, dice);
    QFETCH(QList<int>, points);
    const int sum = sumOf(dice);
    for (Category c : kCategories)
        QCOMPARE(quinx::possiblePoints(ScoreSheet{}, dice, c), std::optional<int>(points[number(c) - 1]));

    // Filled categories take nothing; the others what they take on the empty sheet.
    ScoreSheet some;
    for (Category c : {Category::Un, Category::Six, Category::Full, Category::Quinx})
        some.fill(c, 0);
    for (Category c : kCategories)
        QCOMPARE(quinx::possiblePoints(some, dice, c),
                 some.isFree(c) ? std::optional<int>(points[number(c) - 1]) : std::nullopt);

    // Mini filled with 15: Maxi takes the sum above it, else 0 (the pair broken); Maxi filled with
    // 15: Mini takes the sum below it, else 0.
    for (Category filled : {Category::Mini, Category::Maxi}) {
        ScoreSheet pair;
        pair.fill(filled, 15);
        (filled == Category::Maxi ? pair.maxiValue : pair.miniValue) = 15;
        const Category other = filled == Category::Maxi ? Category::Mini : Category::Maxi;
        const bool inOrder = filled == Category::Mini ? sum > 15 : sum < 15;
        QCOMPARE(quinx::possiblePoints(pair, dice, filled), std::optional<int>());
        QCOMPARE(quinx::possiblePoints(pair, dice, other), std::optional<int>(inOrder ? sum : 0));
    }
}

// The fingerprint asks the rule functions: the game's own give the program's fingerprint, and a
// change of one score, of the bonus or of the pair rule gives another.
void RulesTest::fingerprintFollowsTheRules_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("the game's own rules") << 0;
    QTest::newRow("Full worth 25") << 1;
    QTest::newRow("Carré only on exactly four dice") << 2;
    QTest::newRow("the bonus from 63") << 3;
    QTest::newRow("a bonus of 35") << 4;
    QTest::newRow("Maxi may equal Mini") << 5;
}

void RulesTest::fingerprintFollowsTheRules()
{
    QFETCH(int, change);
    ScoringRules rules;
    switch (change) {
    case 1:
        rules.score = [](Category c, const Faces &f) {
            return c == Category::Full && scoreFor(c, f) > 0 ? 25 : scoreFor(c, f);
        };
        break;
    case 2:
        rules.score = [](Category c, const Faces &f) {
            return c == Category::Carre && FaceCounts(f).quinx() ? 0 : scoreFor(c, f);
        };
        break;
    case 3:
        rules.bonus = [](const ScoreSheet &s) {
            return !s.bonus() && s.upperSubtotal() >= 63 ? BonusOutcome::Won : bonusAfterUpperEntry(s);
        };
        break;
    case 4: rules.bonusPoints = 35; break;
    case 5:
        rules.pair = [](const ScoreSheet &s, Category c, int sum) {
            PairEntry e = maxiMiniEntry(s, c, sum);
            e.breaksPair = e.breaksPair && e.otherValue != sum;
            return e;
        };
        break;
    default: break;
    }
    QCOMPARE(fingerprintOf(rules) == rulesFingerprint(), change == 0);
    QCOMPARE(fingerprintOf(rules), fingerprintOf(rules)); // the same rules, the same fingerprint
}

QTEST_GUILESS_MAIN(RulesTest)
#include "test_rules.moc"
