#pragma once
// Scripted tournament games shared by the tournament tests.
#include "support/Fakes.h"
#include "tournament/Tournament.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace quinx::test {

// The tournament's window operations, written down in order ("showStandings(modal)",
// "showTrophy", ...); a test may answer the standings as a player would.
class RecordedViews : public TournamentViews {
public:
    explicit RecordedViews(Tournament &t) : m_t(t) { t.setViews(this); }
    ~RecordedViews() override { m_t.setViews(nullptr); }
    RecordedViews(const RecordedViews &) = delete;
    RecordedViews &operator=(const RecordedViews &) = delete;

    QStringList calls;
    // Called when the standings are shown.
    std::function<void(bool modal)> onShowStandings;

    void showOptions(bool modal) override { calls << (modal ? "showOptions(modal)" : "showOptions"); }
    void closeOptions() override { calls << "closeOptions"; }
    void showStandings(bool modal) override
    {
        calls << (modal ? "showStandings(modal)" : "showStandings");
        if (onShowStandings)
            onShowStandings(modal);
    }
    void closeStandings() override { calls << "closeStandings"; }
    void showTrophy() override { calls << "showTrophy"; }
    void closeTrophy() override { calls << "closeTrophy"; }
    void centreStandings() override { calls << "centreStandings"; }
    void showMain(bool shown) override { calls << (shown ? "showMain" : "hideMain"); }
    void enableMain(bool enabled) override { calls << (enabled ? "enableMain" : "disableMain"); }
    void quitProgram() override { calls << "quitProgram"; }

private:
    Tournament &m_t;
};

// Five dice adding up to sum (10..30), used for the Maxi.
inline QList<int> diceOfSum(int sum)
{
    QList<int> d{2, 2, 2, 2, 2};
    int left = sum - 10;
    for (int &v : d) {
        const int add = qMin(4, left);
        v += add;
        left -= add;
    }
    return d;
}

// Plays the thirteen categories of one game with fixed dice and returns its total:
// 192 + maxi, or 142 + maxi when the Quinx is scratched (the question is answered Yes).
inline int playScriptedGame(Env &env, int maxi, bool scratchQuinx = false)
{
    Game &g = env.app->game;
    auto turn = [&](const QList<int> &faces, Category c) {
        env.random.queueFaces(faces);
        g.lanceDes();
        g.entreCategorie(c);
    };
    for (int c = 1; c <= 6; ++c) {
        const int o1 = c % 6 + 1, o2 = (c + 1) % 6 + 1;
        turn({c, o1, o1, o2, o2}, faceCategory(c)); // c points
    }
    turn({3, 3, 3, 1, 2}, Category::Brelan);                                                     // 12
    turn({1, 2, 3, 4, 5}, Category::Suite);                                                      // 30
    turn({2, 2, 3, 3, 3}, Category::Full);                                                       // 30
    turn({4, 4, 4, 4, 1}, Category::Carre);                                                      // 40
    turn(scratchQuinx ? QList<int>{1, 2, 4, 5, 5} : QList<int>{6, 6, 6, 6, 6}, Category::Quinx); // 50 or 0
    turn(diceOfSum(maxi), Category::Maxi);
    turn({1, 1, 2, 2, 3}, Category::Mini); // 9
    return (scratchQuinx ? 142 : 192) + maxi;
}

} // namespace quinx::test
