#pragma once
// Scripted tournament games shared by the tournament tests.
#include "support/Fakes.h"

#include <QList>

namespace quinx::test {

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
