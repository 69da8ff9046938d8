#include "Narration.h"

#include "engine/Core.h"

#include <QCoreApplication>

namespace quinx {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Annonces", text); }

// The first letter up: the words of a category begin a sentence.
QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "le 5", "les deux 5": the dice of one face among those kept.
QString keptOfFace(int count, int face)
{
    switch (count) {
    case 1: return tr("le %1").arg(face);
    case 2: return tr("les deux %1").arg(face);
    case 3: return tr("les trois %1").arg(face);
    case 4: return tr("les quatre %1").arg(face);
    default: return tr("les cinq %1").arg(face);
    }
}

} // namespace

QString spokenCategory(Category c)
{
    switch (c) {
    case Category::Brelan: return tr("Brelan");
    case Category::Suite: return tr("Suite");
    case Category::Full: return tr("Full");
    case Category::Carre: return tr("Carré");
    case Category::Quinx: return tr("Quinx");
    case Category::Maxi: return tr("Maxi");
    case Category::Mini: return tr("Mini");
    default: return tr("les %1").arg(faceOf(c));
    }
}

QString spokenPoints(int points) { return (points <= 1 ? tr("%1 point") : tr("%1 points")).arg(points); }

QString spokenThrow(int throwNumber, const Faces &faces, const DiceFlags &kept)
{
    QStringList shown;
    std::array<int, 7> keptCount{};
    for (int i = 0; i < 5; ++i) {
        shown << QString::number(faces[i]);
        if (kept[i] && faces[i] >= 1 && faces[i] <= 6)
            ++keptCount[faces[i]];
    }
    QString text = throwNumber > 0 ? tr("Essai %1 : %2").arg(throwNumber).arg(shown.join(QStringLiteral(", ")))
                                   : tr("Dés : %1").arg(shown.join(QStringLiteral(", ")));
    QStringList keptWords;
    for (int face = 1; face <= 6; ++face)
        if (keptCount[face] > 0)
            keptWords << keptOfFace(keptCount[face], face);
    if (!keptWords.isEmpty())
        text += tr(" ; gardés : %1").arg(keptWords.join(tr(" et ")));
    return text;
}

QString diceReading(const Dice &dice)
{
    if (!dice.onTable)
        return tr("Aucun dé n'est lancé.");
    const int last = dice.throwNumber == 1 ? 3 : dice.throwNumber - 1;
    return spokenThrow(last, dice.value, dice.kept) + QLatin1Char('.');
}

QString sheetReading(const ScoreSheet &sheet, const Dice &dice)
{
    QStringList free;
    for (Category c : kCategories) {
        if (!sheet.isFree(c))
            continue;
        if (!dice.onTable) {
            free << spokenCategory(c);
            continue;
        }
        int points = scoreFor(c, dice.value);
        if (c == Category::Maxi || c == Category::Mini) {
            const PairEntry e = maxiMiniEntry(sheet, c, dice.diceSum);
            points = e.breaksPair ? 0 : e.value;
        }
        free << tr("%1 : %2").arg(spokenCategory(c), spokenPoints(points));
    }
    QString text = free.isEmpty() ? tr("Aucune case libre.") : tr("Cases libres : %1.").arg(free.join(tr(" ; ")));
    text += QLatin1Char(' ') + tr("Sous-total %1.").arg(sheet.upperSubtotal());
    if (const std::optional<int> bonus = sheet.bonus())
        text += QLatin1Char(' ') + tr("Bonus : %1.").arg(spokenPoints(*bonus));
    else
        text +=
            QLatin1Char(' ') + tr("Bonus : il manque %1.").arg(spokenPoints(kBonusThreshold - sheet.upperSubtotal()));
    text += QLatin1Char(' ') + tr("Total %1.").arg(sheet.scoreTotal());
    return text;
}

Narrator::Narrator(Core &core) : a(core)
{
    connect(&a.game, &Game::diceThrown, this, &Narrator::thrown);
    connect(&a.game, &Game::dieToggled, this, &Narrator::dieToggled);
    connect(&a.game, &Game::categoryEntered, this, &Narrator::entered);
    connect(&a.game, &Game::announcementMade, this, &Narrator::announced);
    connect(&a.game, &Game::ordinaryGameEnded, this, [this](const GameRecord &r) { gameOver(r.finalScore); });
}

QString Narrator::take()
{
    const QString text = m_pending.join(QLatin1Char(' '));
    m_pending.clear();
    m_announced.reset();
    return text;
}

void Narrator::say(const QString &text) { m_pending << text; }

void Narrator::thrown(int throwNumber, const Dice &dice)
{
    if (listening())
        say(spokenThrow(throwNumber, dice.value, dice.keptAtLastThrow) + QLatin1Char('.'));
}

void Narrator::dieToggled(int die, bool kept)
{
    if (listening())
        say((kept ? tr("Dé %1 gardé.") : tr("Dé %1 relâché.")).arg(die + 1));
}

void Narrator::entered(Category c, const ScoreSheet &sheet)
{
    if (!listening())
        return;
    QString text = tr("%1 : %2.").arg(sentence(spokenCategory(c)), spokenPoints(sheet.score(c).value_or(0)));
    if (sheet.bonusJustAwarded)
        text += QLatin1Char(' ') + tr("Bonus gagné : %1.").arg(spokenPoints(kBonusPoints));
    say(text + QLatin1Char(' ') + tr("Total %1.").arg(sheet.scoreTotal()));
}

void Narrator::announced(const rules::Announcement &an)
{
    if (!listening() || !an.text)
        return;
    if (an.focus) {
        m_announced = an.focus;
        say(tr("%1 !").arg(spokenCategory(*an.focus)));
    } else if (an.regret) {
        // The reproach as the window shows it under the name: "Dommage ANNE..." and "c'était un full !".
        say(tr("Dommage %1... %2").arg(a.s.currentPlayerName, *an.text));
    }
}

void Narrator::gameOver(int finalScore)
{
    if (listening())
        say(tr("Partie terminée : %1.").arg(spokenPoints(finalScore)));
}

} // namespace quinx
