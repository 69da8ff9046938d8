/*
 * Turns the game's facts and the state of the dice and sheet into sentences for a screen reader,
 * translated under the "Annonces" context, with the sheet's box captions under "Jeu". Narrator
 * connects to Game's signals in its constructor. Each handler checks listening() and adds a
 * sentence to m_pending through say(), and take() hands out the whole queue and empties it. The
 * free functions build readings on demand from a Dice and a ScoreSheet and touch no Narrator
 * state. spokenThrow, lastThrowReading and diceReading share facesPart and keptPart.
 */
#include "Narration.h"

#include "engine/Core.h"

#include <QCoreApplication>

#include <algorithm>

namespace quinx {

namespace {

// A text of the tables below, marked for lupdate with the announcements' context.
QString said(const char *text) { return QCoreApplication::translate("Annonces", text); }

// The first letter up: the words of a category begin a sentence.
QString sentence(QString text)
{
    // On an empty text, text[0] would be out of range, so the text is returned unchanged.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "le 5", "les deux 5": the dice of one face among those kept.
QString keptOfFace(int count, int face)
{
    // QT_TRANSLATE_NOOP only marks these texts for lupdate; said() translates them when called, so
    // the language in force at that moment applies.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("Annonces", "le %1"), QT_TRANSLATE_NOOP("Annonces", "les deux %1"),
        QT_TRANSLATE_NOOP("Annonces", "les trois %1"), QT_TRANSLATE_NOOP("Annonces", "les quatre %1"),
        QT_TRANSLATE_NOOP("Annonces", "les cinq %1")};
    // The count is clamped into 1..5 so the index stays 0..4. For example, count 2 and face 5 pick
    // "les deux %1", giving "les deux 5".
    return said(words[std::clamp(count, 1, 5) - 1]).arg(face);
}

} // namespace

QString spokenCategory(Category c)
{
    // One whole text for each face: "les 6" is "Sixes", not a word put before a number.
    static const char *const faces[] = {QT_TRANSLATE_NOOP("Annonces", "les 1"), QT_TRANSLATE_NOOP("Annonces", "les 2"),
                                        QT_TRANSLATE_NOOP("Annonces", "les 3"), QT_TRANSLATE_NOOP("Annonces", "les 4"),
                                        QT_TRANSLATE_NOOP("Annonces", "les 5"), QT_TRANSLATE_NOOP("Annonces", "les 6")};
    // The seven named categories have their own word; every other category falls to default and is
    // read by its face.
    switch (c) {
    case Category::Brelan: return QCoreApplication::translate("Annonces", "Brelan");
    case Category::Suite: return QCoreApplication::translate("Annonces", "Suite");
    case Category::Full: return QCoreApplication::translate("Annonces", "Full");
    case Category::Carre: return QCoreApplication::translate("Annonces", "Carré");
    case Category::Quinx: return QCoreApplication::translate("Annonces", "Quinx");
    case Category::Maxi: return QCoreApplication::translate("Annonces", "Maxi");
    case Category::Mini: return QCoreApplication::translate("Annonces", "Mini");
    // faceOf(c) is clamped into 1..6 before indexing, so face 6 reads faces[5], "les 6".
    default: return said(faces[std::clamp(faceOf(c), 1, 6) - 1]);
    }
}

// French says "0 point" and "1 point", English "0 points": the two texts are counted (%n), so
// that each language has its own plural.
QString spokenPoints(int points)
{
    // Both texts pass points as %n, so translate applies each language's plural forms. 0 and 1
    // take the singular text.
    return points <= 1 ? QCoreApplication::translate("Annonces", "%n point", nullptr, points)
                       : QCoreApplication::translate("Annonces", "%n points", nullptr, points);
}

namespace {

// " ; gardés : les deux 5": the dice kept among these faces, or nothing.
QString keptPart(const Faces &faces, const DiceFlags &kept)
{
    // Indexed directly by face, so slot 0 stays unused. Faces outside 1..6 are skipped.
    std::array<int, 7> keptCount{};
    for (int i = 0; i < 5; ++i)
        if (kept[i] && faces[i] >= 1 && faces[i] <= 6)
            ++keptCount[faces[i]];
    QStringList keptWords;
    // The words come in rising face order, not die order: kept faces 5, 2, 5 read "le 2 et les
    // deux 5".
    for (int face = 1; face <= 6; ++face)
        if (keptCount[face] > 0)
            keptWords << keptOfFace(keptCount[face], face);
    // With no die kept, nothing is added and the caller's sentence ends without a "gardés" part.
    if (keptWords.isEmpty())
        return QString();
    return QCoreApplication::translate("Annonces", " ; gardés : %1")
        .arg(keptWords.join(QCoreApplication::translate("Annonces", " et ")));
}

QString facesPart(const Faces &faces)
{
    QStringList shown;
    // All five faces are listed in die order, whatever their value.
    for (int i = 0; i < 5; ++i)
        shown << QString::number(faces[i]);
    return shown.join(QStringLiteral(", "));
}

} // namespace

QString spokenThrow(int throwNumber, const Faces &faces, const DiceFlags &kept)
{
    // A throwNumber of 0 gives the "Dés :" heading with no number.
    const QString text =
        throwNumber > 0
            ? QCoreApplication::translate("Annonces", "Essai %1 : %2").arg(throwNumber).arg(facesPart(faces))
            : QCoreApplication::translate("Annonces", "Dés : %1").arg(facesPart(faces));
    return text + keptPart(faces, kept);
}

QString lastThrowReading(const Dice &dice)
{
    // Reads keptAtLastThrow, the dice held when the last throw was made, not the dice held now.
    return QCoreApplication::translate("Annonces", "Dernier lancer : %1").arg(facesPart(dice.value))
           + keptPart(dice.value, dice.keptAtLastThrow) + QLatin1Char('.');
}

QString chooseCue() { return QCoreApplication::translate("Annonces", "Choisis une case avec Tab."); }

QString diceReading(const Dice &dice, bool lastThrowShown)
{
    // With no dice on the table, a shown last throw takes precedence over "Aucun dé n'est lancé."
    if (!dice.onTable && lastThrowShown)
        return lastThrowReading(dice);
    if (!dice.onTable)
        return QCoreApplication::translate("Annonces", "Aucun dé n'est lancé.");
    // A throwNumber of 1 is read as Essai 3, and any other n as n − 1. For example, 3 gives Essai
    // 2. Here the dice held now (dice.kept) are named.
    const int last = dice.throwNumber == 1 ? 3 : dice.throwNumber - 1;
    return spokenThrow(last, dice.value, dice.kept) + QLatin1Char('.');
}

QString sheetReading(const ScoreSheet &sheet, const Dice &dice)
{
    QStringList free;
    // Free categories are read in kCategories order, by name alone when there are no dice on the
    // table.
    for (Category c : kCategories) {
        if (!sheet.isFree(c))
            continue;
        if (!dice.onTable) {
            free << spokenCategory(c);
            continue;
        }
        int points = scoreFor(c, dice.value);
        // Maxi and Mini score through maxiMiniEntry with the dice sum. An entry that would break
        // the pair is read as 0 points.
        if (c == Category::Maxi || c == Category::Mini) {
            const PairEntry e = maxiMiniEntry(sheet, c, dice.diceSum);
            points = e.breaksPair ? 0 : e.value;
        }
        free << QCoreApplication::translate("Annonces", "%1 : %2").arg(spokenCategory(c), spokenPoints(points));
    }
    QString text = free.isEmpty() ? QCoreApplication::translate("Annonces", "Aucune case libre.")
                                  : QCoreApplication::translate("Annonces", "Cases libres : %1.")
                                        .arg(free.join(QCoreApplication::translate("Annonces", " ; ")));
    text += QLatin1Char(' ') + QCoreApplication::translate("Annonces", "Sous-total %1.").arg(sheet.upperSubtotal());
    // Once the bonus is decided its amount is read. Otherwise the reading gives the gap
    // kBonusThreshold minus the upper subtotal.
    if (const std::optional<int> bonus = sheet.bonus())
        text += QLatin1Char(' ') + QCoreApplication::translate("Annonces", "Bonus : %1.").arg(spokenPoints(*bonus));
    else
        text += QLatin1Char(' ')
                + QCoreApplication::translate("Annonces", "Bonus : il manque %1.")
                      .arg(spokenPoints(kBonusThreshold - sheet.upperSubtotal()));
    text += QLatin1Char(' ') + QCoreApplication::translate("Annonces", "Total %1.").arg(sheet.scoreTotal());
    return text;
}

// Each game signal goes to its handler. The lambda passes only the final score of an ordinary game
// on to gameOver.
Narrator::Narrator(Core &core) : a(core)
{
    connect(&a.game, &Game::diceThrown, this, &Narrator::thrown);
    connect(&a.game, &Game::dieToggled, this, &Narrator::dieToggled);
    connect(&a.game, &Game::categoryEntered, this, &Narrator::entered);
    connect(&a.game, &Game::announcementMade, this, &Narrator::announced);
    connect(&a.game, &Game::ordinaryGameEnded, this, [this](const GameRecord &r) { gameOver(r.finalScore); });
    connect(&a.game, &Game::tournamentGameEnded, this, &Narrator::tournamentGameOver);
}

void Narrator::tell(const QString &text)
{
    // Empty text is dropped. Any other text joins the same queue after the steps already pending.
    if (listening() && !text.isEmpty())
        say(text);
}

QString Narrator::take()
{
    // Texts are joined with single spaces in the order they were said.
    const QString text = m_pending.join(QLatin1Char(' '));
    m_pending.clear();
    // Resetting here limits announcedCategory() to the steps since the previous take().
    m_announced.reset();
    return text;
}

void Narrator::say(const QString &text) { m_pending << text; }

void Narrator::thrown(int throwNumber, const Dice &dice)
{
    // Names the dice held at the moment of the throw, as the game passes them.
    if (listening())
        say(spokenThrow(throwNumber, dice.value, dice.keptAtLastThrow) + QLatin1Char('.'));
}

void Narrator::dieToggled(int die, bool kept)
{
    // die is zero-based, so it is spoken as die + 1. Its face is read from the game's current
    // dice, with the index clamped into 0..4.
    if (listening())
        say((kept ? QCoreApplication::translate("Annonces", "Dé %1 gardé : %2.")
                  : QCoreApplication::translate("Annonces", "Dé %1 relâché : %2."))
                .arg(die + 1)
                .arg(a.game.dice().value[size_t(std::clamp(die, 0, 4))]));
}

void Narrator::entered(Category c, const ScoreSheet &sheet)
{
    if (!listening())
        return;
    // A category with no score reads as 0 points.
    QString text = QCoreApplication::translate("Annonces", "%1 : %2.")
                       .arg(sentence(spokenCategory(c)), spokenPoints(sheet.score(c).value_or(0)));
    // The bonus sentence comes before the total, with the fixed kBonusPoints amount.
    if (sheet.bonusJustAwarded)
        text += QLatin1Char(' ')
                + QCoreApplication::translate("Annonces", "Bonus gagné : %1.").arg(spokenPoints(kBonusPoints));
    say(text + QLatin1Char(' ') + QCoreApplication::translate("Annonces", "Total %1.").arg(sheet.scoreTotal()));
}

void Narrator::announced(const rules::Announcement &an)
{
    // An announcement without text says nothing.
    if (!listening() || !an.text)
        return;
    // A focus is remembered for announcedCategory() and said as "Full !". The reproach is said
    // only when there is no focus.
    if (an.focus) {
        m_announced = an.focus;
        say(QCoreApplication::translate("Annonces", "%1 !").arg(spokenCategory(*an.focus)));
    } else if (an.regret) {
        // The reproach as the window shows it under the name: "Dommage ANNE..." and "c'était un full !".
        say(QCoreApplication::translate("Annonces", "Dommage %1... %2").arg(a.s.currentPlayerName, *an.text));
    }
}

void Narrator::gameOver(int finalScore)
{
    // Said only when a reader listens, like every step.
    if (listening())
        say(QCoreApplication::translate("Annonces", "Partie terminée : %1.").arg(spokenPoints(finalScore)));
}

void Narrator::tournamentGameOver(const QString &name, int score)
{
    // Names the player whose tournament game ended, with that player's score.
    if (listening())
        say(QCoreApplication::translate("Annonces", "%1 termine sa partie : %2.").arg(name, spokenPoints(score)));
}

namespace {
// The captions of the sheet's boxes, by number 1 to 13.
const char *const kSheetCaptions[14] = {"",
                                        "1",
                                        "2",
                                        "3",
                                        "4",
                                        "5",
                                        "6",
                                        QT_TRANSLATE_NOOP("Jeu", "Brelan"),
                                        QT_TRANSLATE_NOOP("Jeu", "Suite 30"),
                                        QT_TRANSLATE_NOOP("Jeu", "Full 30"),
                                        QT_TRANSLATE_NOOP("Jeu", "Carré 40"),
                                        QT_TRANSLATE_NOOP("Jeu", "Quinx 50"),
                                        QT_TRANSLATE_NOOP("Jeu", "Maxi"),
                                        QT_TRANSLATE_NOOP("Jeu", "Mini")};
} // namespace

// number(c) indexes kSheetCaptions, whose slot 0 is unused. The digit captions are not marked, so
// translate returns them unchanged unless a translation exists.
QString sheetCaption(Category c) { return QCoreApplication::translate("Jeu", kSheetCaptions[number(c)]); }

} // namespace quinx
