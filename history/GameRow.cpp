/*
 * Maps game kinds to their database keys and to display words, and back. It also writes a game's
 * moves as one line of text and parses that line again, rejecting any text that does not fit the
 * format.
 */
#include "GameRow.h"

#include <QCoreApplication>
#include <QStringList>

namespace quinx::history {

QString kindKey(GameKind k)
{
    switch (k) {
    // Ordinary breaks out to the shared "partie" return, which also covers any value outside the
    // enum.
    case GameKind::Ordinary: break;
    case GameKind::Tournament: return QStringLiteral("tournoi");
    case GameKind::Computer: return QStringLiteral("ordinateur");
    }
    return QStringLiteral("partie");
}

GameKind kindFromKey(const QString &key)
{
    if (key == QLatin1String("tournoi"))
        return GameKind::Tournament;
    if (key == QLatin1String("ordinateur"))
        return GameKind::Computer;
    // Any other key, the empty string included, reads as an ordinary game.
    return GameKind::Ordinary;
}

QString kindText(GameKind k)
{
    switch (k) {
    case GameKind::Ordinary: break;
    case GameKind::Tournament: return QCoreApplication::translate("Progression", "Tournoi");
    case GameKind::Computer: return QCoreApplication::translate("Progression", "Ordinateur");
    }
    return QCoreApplication::translate("Progression", "Partie");
}

QString encodeMoves(const GameRecord &moves)
{
    QString out;
    // Only a size hint of 40 characters per turn; out still grows as needed.
    out.reserve(int(moves.turns.size()) * 40);
    bool firstTurn = true;
    for (const TurnRecord &t : moves.turns) {
        // Separators go only between items, so neither the text nor a turn ends with one.
        if (!firstTurn)
            out += QLatin1Char(';');
        firstTurn = false;
        bool firstThrow = true;
        for (const ThrowRecord &th : t.throws) {
            if (!firstThrow)
                out += QLatin1Char(',');
            firstThrow = false;
            // Each throw is 10 digits: five 0/1 kept flags, then five faces. For example, nothing
            // kept and faces 1 to 5 gives "0000012345".
            for (bool kept : th.keptBefore)
                out += QLatin1Char(kept ? '1' : '0');
            for (int f : th.faces)
                out += QLatin1Char(char('0' + f));
        }
        // A turn with no category writes no "=" part.
        if (t.category)
            out += QStringLiteral("=%1:%2").arg(number(*t.category)).arg(t.score);
    }
    return out;
}

std::optional<GameRecord> decodeMoves(const QString &text, const QString &playerName, int finalScore)
{
    GameRecord g;
    g.playerName = playerName;
    g.finalScore = finalScore;
    // Empty text is a game with no turns, not a failure.
    if (text.isEmpty())
        return g;
    for (const QString &turnText : text.split(QLatin1Char(';'))) {
        TurnRecord t;
        const qsizetype eq = turnText.indexOf(QLatin1Char('='));
        const QString throwsText = eq < 0 ? turnText : turnText.left(eq);
        // A turn with no throws before "=" keeps an empty throw list.
        if (!throwsText.isEmpty())
            for (const QString &th : throwsText.split(QLatin1Char(','))) {
                if (th.size() != 10)
                    return std::nullopt;
                ThrowRecord r;
                for (int i = 0; i < 5; ++i) {
                    const QChar k = th.at(i), f = th.at(5 + i);
                    // A face digit of '0' passes this check.
                    if ((k != QLatin1Char('0') && k != QLatin1Char('1')) || f < QLatin1Char('0')
                        || f > QLatin1Char('6'))
                        return std::nullopt;
                    r.keptBefore[size_t(i)] = k == QLatin1Char('1');
                    r.faces[size_t(i)] = f.unicode() - '0';
                }
                t.throws.push_back(r);
            }
        if (eq >= 0) {
            const QStringList entry = turnText.mid(eq + 1).split(QLatin1Char(':'));
            bool okC = false, okS = false;
            // value() returns an empty string for a missing part, so toInt fails and the turn is
            // rejected.
            const int c = entry.value(0).toInt(&okC);
            const int score = entry.value(1).toInt(&okS);
            // "=6:12" gives category 6 and score 12, while "=6" or "=6:12:1" is rejected. The
            // score's range is not checked.
            if (entry.size() != 2 || !okC || !okS || c < 1 || c > kCategoryCount)
                return std::nullopt;
            t.category = Category(c);
            t.score = score;
        }
        g.turns.push_back(std::move(t));
    }
    return g;
}

} // namespace quinx::history
