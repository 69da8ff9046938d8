#include "Game.h"

#include "engine/App.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <cmath>

namespace quinx {

namespace {
constexpr int kFree = 0x80FFFF;    // free die and sheet cells
constexpr int kKept = 0x00C0C0;    // kept die and sheet frames
constexpr int kGrey = 0x808080;    // the window's back colour
constexpr int kYellow = 0xFFFF00;
constexpr int kPip = 0x0000FF;

const char *const kCategoryCaptions[14] = {"",      "1",        "2",       "3",        "4",
                                           "5",     "6",        "Brelan",  "Suite 30", "Full 30",
                                           "Carré 40", "Quinx 50", "Maxi", "Mini"};

// Pips shown for each face; faces 2, 3 and 6 have two drawings chosen at random.
const QList<int> &pattern(int face, int o)
{
    static const QList<int> none;
    static const QList<int> p1{5}, p2a{3, 7}, p2b{1, 9}, p3a{3, 5, 7}, p3b{1, 5, 9}, p4{1, 3, 7, 9},
        p5{1, 3, 5, 7, 9}, p6a{1, 4, 7, 3, 6, 9}, p6b{1, 2, 3, 7, 8, 9};
    switch (face) {
    case 1: return p1;
    case 2: return o == 1 ? p2a : p2b;
    case 3: return o == 1 ? p3a : p3b;
    case 4: return p4;
    case 5: return p5;
    case 6: return o == 1 ? p6a : p6b;
    default: return none;
    }
}

QString pip(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }
QString cmdNbre(int c) { return idx("cmdNbre", c); }
QString etiNbre(int c) { return idx("etiNbre", c); }

double rnd() { return platform().random ? platform().random->next() : 0.0; }

} // namespace

Game::Game(App &app) : a(app)
{
    timAnnonce.setInterval(300);
    connect(&timAnnonce, &QTimer::timeout, this, &Game::onAnnonceTick);
}

void Game::initMainModel()
{
    FormModel &m = a.main;
    for (int i = 0; i < 5; ++i) {
        m(idx("FormeDé", i)).back = kFree;
        m(idx("FondDé", i));
        for (int k = 1; k <= 9; ++k) {
            Ctl &c = m(pip(k, i));
            c.visible = false;
            c.back = kPip;
        }
    }
    m("cmdLancer").text = QStringLiteral("Lancer le dé");
    m("etiLancerDé") = Ctl{QStringLiteral("Essai n° "), false};
    m("etiLancerDé").fore = 0x00FFFF;
    for (int i = 1; i <= 3; ++i) {
        Ctl &c = m(idx("etiEssai", i));
        c.text = QString::number(i);
        c.visible = false;
        c.fore = 0x00FFFF;
    }
    m("etiTotalDés").text = QStringLiteral("Somme des dés");
    m("etiTotalDés").fore = 0x004040;
    m("etiTotalDés").back = kFree;
    m("etiPointsdé").fore = 0x0000FF;
    m("etiPointsdé").back = kFree;
    m("cmdBidon").text = QStringLiteral("Bidon");

    m("grpScore").text = QStringLiteral("Feuille de Score");
    m("grpScore").back = kKept;
    m("grp6").back = kKept;
    m("grp7").back = kKept;
    m.setEnabled("grp6", false);
    m.setEnabled("grp7", false);
    for (int c = 1; c <= 13; ++c) {
        m(cmdNbre(c)).text = QString::fromUtf8(kCategoryCaptions[c]);
        m(etiNbre(c)).back = kFree;
    }
    m("etiSubtotal").back = kFree;
    m("etiBonus").back = kFree;
    m("picScore").back = 0xFFFFC0;
    m("etiScoreActuel").text = QStringLiteral("SCORE ACTUEL");
    m("etiScore(0)").text = QStringLiteral("0");
    m("etiMaxiScore").text = QStringLiteral("Le score maximum est de 384 points.");
    m("etiMaxiScore").fore = 0xC0FFFF;

    m("etiAnnonce").fore = kGrey;
    m("etiDommage").fore = kYellow;
}

// ---------------------------------------------------------------- the turn and the dice

void Game::lanceDes()
{
    FormModel &m = a.main;
    a.joueSon(SoundId::Lancer, false);
    m.setEnabled("grp6", true);
    m.setEnabled("grp7", true);
    stopAnnonce();
    regretMode = false;

    for (int i = 0; i < 5; ++i) {
        if (dice.kept[i] != 1) {
            dice.value[i] = int(std::floor(6.0 * rnd())) + 1;
            dessineDe(i);
        }
    }
    dice.diceSum = 0;
    for (int v : dice.value)
        dice.diceSum += v;
    dice.keptAtLastThrow = dice.kept;
    m.setText("etiPointsdé", QString::number(dice.diceSum));

    switch (dice.throwNumber) {
    case 1:
        a.s.gameInProgress = true;
        m.setVisible("etiLancerDé", true);
        activeMenus(false);
        m.setVisible("etiEssai(1)", true);
        CheckBigOnes();
        dice.throwNumber = 2;
        break;
    case 2:
        m.setVisible("etiEssai(1)", false);
        m.setVisible("etiEssai(2)", true);
        CheckBigOnes();
        dice.throwNumber = 3;
        break;
    default:
        m.setEnabled("cmdLancer", false);
        m.setVisible("etiEssai(2)", false);
        m.setVisible("etiEssai(3)", true);
        focusBidon();
        dice.throwNumber = 1;
        if (sheet.filledCount == 12) {
            sheet.autoEntry = true;
            for (int c = 1; c <= 13; ++c) {
                if (isFree(c)) {
                    entreCategorie(c);
                    break;
                }
            }
            const bool allEqual = std::all_of(dice.value.begin(), dice.value.end(),
                                              [&](int v) { return v == dice.value[0]; });
            if (allEqual && !a.s.tournamentActive)
                writeQuinx();
        } else {
            CheckBigOnes();
            if (a.s.suggestionsOn == 1)
                CheckDiceCombination();
            else
                focusBidon();
        }
        break;
    }
}

void Game::basculeDe(int i)
{
    if (i < 0 || i > 4 || dice.throwNumber == 1)
        return;
    dice.kept[i] = dice.kept[i] == 1 ? 0 : 1;
    a.main.setBack(idx("FormeDé", i), dice.kept[i] == 1 ? kKept : kFree);
}

void Game::dessineDe(int i)
{
    if (i < 0 || i > 4)
        return;
    for (int k = 1; k <= 9; ++k)
        a.main.setVisible(pip(k, i), false);
    const int face = dice.value[i];
    int o = 0;
    if (face == 2 || face == 3 || face == 6)
        o = int(std::floor(2.0 * rnd()));
    for (int k : pattern(face, o))
        a.main.setVisible(pip(k, i), true);
}

void Game::compteFaces()
{
    dice.faceCount.fill(0);
    for (int v : dice.value)
        if (v >= 1 && v <= 6)
            ++dice.faceCount[v];
}

void Game::effaceDes()
{
    FormModel &m = a.main;
    for (int i = 0; i < 5; ++i) {
        for (int k = 1; k <= 9; ++k)
            m.setVisible(pip(k, i), false);
        m.setBack(idx("FormeDé", i), kFree);
        dice.kept[i] = 0;
    }
    m.setText("etiPointsdé", QString());
    m.setVisible("etiLancerDé", false);
    m.setEnabled("grp6", false);
    m.setEnabled("grp7", false);
    stopAnnonce();
    dice.throwNumber = 1;
    sheet.bonusJustAwarded = false;
}

void Game::finTour()
{
    if (!a.s.tournamentActive)
        a.main.setEnabled("mnuScore", true);
    a.main.setEnabled("mnuLisez", true);
    for (int i = 1; i <= 3; ++i)
        a.main.setVisible(idx("etiEssai", i), false);
}

void Game::activeMenus(bool on)
{
    FormModel &m = a.main;
    for (const char *entry : {"mnuScore", "mnuTournoi", "mnuFinTournoi2", "mnuChange", "mnuNewPlayer",
                              "mnuClear", "mnuReset", "mnuLisez"})
        m.setEnabled(QString::fromUtf8(entry), on);
    m.setVisible(QStringLiteral("mnuGénéral2"), on);
    m.setVisible(QStringLiteral("mnuChange2"), on);
}

void Game::afficheDes()
{
    FormModel &m = a.main;
    for (int i = 0; i < 5; ++i)
        m.setVisible(idx("FormeDé", i), true);
    m.setVisible("etiTotalDés", true);
    m.setVisible("etiPointsdé", true);
    m.setVisible("cmdLancer", true);
    m.setFocus("cmdLancer");
}

// ---------------------------------------------------------------- the score sheet

bool Game::isFree(int c) const { return a.main.isEnabled(cmdNbre(c)); }

void Game::focusCategory(int c) { a.main.setFocus(cmdNbre(c)); }
void Game::focusBidon() { a.main.setFocus(QStringLiteral("cmdBidon")); }

bool Game::suiteIn(const std::array<int, 7> &n)
{
    const bool middle = n[2] == 1 && n[3] == 1 && n[4] == 1 && n[5] == 1;
    return middle && (n[1] == 1 || n[6] == 1);
}

int Game::scoreFor(int c)
{
    compteFaces();
    const auto &n = dice.faceCount;
    auto anyAtLeast = [&](int k) { return std::any_of(n.begin() + 1, n.end(), [k](int x) { return x >= k; }); };
    auto anyExactly = [&](int k) { return std::any_of(n.begin() + 1, n.end(), [k](int x) { return x == k; }); };
    switch (c) {
    case 1: case 2: case 3: case 4: case 5: case 6: return c * n[c];
    case Brelan: return anyAtLeast(3) ? dice.diceSum : 0;
    case Suite: return suiteIn(n) ? 30 : 0;
    case Full: return anyAtLeast(3) && (anyExactly(2) || anyExactly(5)) ? 30 : 0;
    case Carre: return anyAtLeast(4) ? 40 : 0;
    case Quinx: return anyExactly(5) ? 50 : 0;
    default: return dice.diceSum;
    }
}

void Game::enterScore(int c, int points)
{
    a.joueSon(SoundId::Laser, true);
    a.main.setText(etiNbre(c), QString::number(points));
    sheet.scoreTotal += points;
}

void Game::entreCategorie(int c)
{
    if (c < 1 || c > 13)
        return;
    FormModel &m = a.main;
    const QString name = a.s.currentPlayerName;

    if (c <= 6) {
        compteFaces();
        const int points = c * dice.faceCount[c];
        a.joueSon(SoundId::Laser, true);
        m.setText(etiNbre(c), QString::number(points));
        sheet.scoreTotal += points;
        sheet.upperSubtotal += points;
        m.setText("etiSubtotal", QString::number(sheet.upperSubtotal));
        m.setText("etiScore(0)", QString::number(sheet.scoreTotal));
        m.setEnabled(cmdNbre(c), false);
        ++sheet.upperFilledCount;
        ++sheet.filledCount;
        m.setEnabled("cmdLancer", true);
        m.setFocus("cmdLancer");
        checkBonus();
    } else if (c == Maxi || c == Mini) {
        const bool maxi = c == Maxi;
        int &mine = maxi ? sheet.maxiValue : sheet.miniValue;
        const int &other = maxi ? sheet.miniValue : sheet.maxiValue;
        mine = dice.diceSum;
        const bool otherFree = m.text(etiNbre(maxi ? Mini : Maxi)).isEmpty();
        if (otherFree || sheet.miniValue < sheet.maxiValue) {
            enterScore(c, mine);
        } else {
            const QString o = QString::number(other);
            if (!sheet.autoEntry) {
                const QString text =
                    maxi ? QStringLiteral("Ton score MAXI doit être supérieur à ton score MINI.") + CRLF
                               + QStringLiteral("Si tu cliques sur OUI tu marqueras 0 et perdras les ") + CRLF + o
                               + QStringLiteral(" points de ton score MINI.         Es-tu d'accord ?")
                         : QStringLiteral("Ton score MINI doit être inférieur à ton score MAXI.") + CRLF
                               + QStringLiteral("Si tu cliques sur OUI tu marqueras 0 et perdras les ") + CRLF + o
                               + QStringLiteral(" points de ton score MAXI.         Es-tu d'accord ?");
                if (!askYes(QStringLiteral("A T T E N T I O N   !"), text))
                    return;
                a.joueSon(SoundId::Zero, true);
            }
            const bool equal = sheet.maxiValue == sheet.miniValue;
            if (maxi) {
                const QString tail = CRLF + CRLF + QStringLiteral("Zéro au MAXI et tu perds les ") + o
                                     + QStringLiteral(" points de ton score MINI.");
                if (equal)
                    say(QStringLiteral("Pas de chance ") + name + QStringLiteral(" !"),
                        QStringLiteral("Ton score MAXI est égal à ton score MINI !") + tail);
                else
                    say(QStringLiteral("Aïe aïe aïe ") + name + QStringLiteral(" !"),
                        QStringLiteral("Ton score MAXI est inférieur à ton score MINI !") + tail);
            } else {
                const QString last = QStringLiteral("Zéro au MINI et tu perds les ") + o
                                     + QStringLiteral(" points de ton score MAXI.");
                if (equal)
                    say(QStringLiteral("Alors ça c'est balot ") + name + QStringLiteral(" !"),
                        QStringLiteral("Ton score MINI est égal à ton score MAXI !") + CRLF + CRLF + last);
                else
                    say(name + QStringLiteral(" ! Qu'as-tu fait !"), last);
            }
            sheet.scoreTotal -= other;
            m.setText(etiNbre(Maxi), QStringLiteral("0"));
            m.setText(etiNbre(Mini), QStringLiteral("0"));
        }
        m.setText("etiScore(0)", QString::number(sheet.scoreTotal));
        m.setEnabled(cmdNbre(c), false);
        ++sheet.filledCount;
        m.setEnabled("cmdLancer", true);
        m.setFocus("cmdLancer");
    } else {
        const int points = scoreFor(c);
        if (points > 0) {
            enterScore(c, points);
        } else {
            if (!sheet.autoEntry) {
                static const char *const what[] = {"BRELAN", "SUITE", "FULL", "Carré", "QUINX"};
                const QString text = QStringLiteral("Sans ") + QString::fromUtf8(what[c - Brelan])
                                     + QStringLiteral(", tu marqueras 0 point.") + CRLF
                                     + QStringLiteral("      Es-tu d'accord ?");
                if (!askYes(QStringLiteral(" A T T E N T I O N     ! "), text))
                    return;
                a.joueSon(SoundId::Zero, true);
            }
            m.setText(etiNbre(c), QStringLiteral("0"));
            if (c == Suite) sheet.suiteScratched = true;
            if (c == Full) sheet.fullScratched = true;
            if (c == Carre) sheet.carreScratched = true;
            if (c == Quinx) sheet.quinxScratched = true;
        }
        m.setText("etiScore(0)", QString::number(sheet.scoreTotal));
        m.setEnabled(cmdNbre(c), false);
        ++sheet.filledCount;
        m.setEnabled("cmdLancer", true);
        m.setFocus("cmdLancer");
    }

    if (sheet.filledCount == 13) {
        if (a.s.tournamentActive) {
            a.tournament.TournoiEndGame();
            if (a.tournament.st.standingsPending) {
                a.tournament.st.standingsPending = false;
                return;
            }
        } else {
            finPartie();
            a.records.top10Command();
        }
    }
    effaceDes();
    finTour();
}

void Game::checkBonus()
{
    if (sheet.bonusAwarded)
        return;
    FormModel &m = a.main;
    if (sheet.upperSubtotal > 64) {
        say(QStringLiteral("BONUS DE POINTS"), QStringLiteral("Bravo, tu gagnes le bonus de 40 points"));
        a.joueSon(SoundId::Bonus, false);
        m.setText("etiBonus", QStringLiteral("40"));
        sheet.scoreTotal += 40;
        m.setText("etiScore(0)", QString::number(sheet.scoreTotal));
        sheet.bonusAwarded = true;
        sheet.bonusJustAwarded = true;
    } else if (sheet.upperFilledCount == 6) {
        const int missing = 65 - sheet.upperSubtotal;
        say(QStringLiteral("Bonus de 40 points"),
            QStringLiteral("Avec un SOUS-TOTAL de ") + QString::number(sheet.upperSubtotal) + CRLF
                + QStringLiteral("   il te manque ") + QString::number(missing) + QStringLiteral(" point")
                + (missing > 1 ? QStringLiteral("s") : QString()) + CRLF
                + QStringLiteral("   pour gagner le bonus."));
        a.joueSon(SoundId::Zero, true);
        m.setText("etiBonus", QStringLiteral("0"));
    }
}

// ---------------------------------------------------------------- combinations and suggestions

void Game::stopAnnonce()
{
    timAnnonce.stop();
    a.main.setText("etiAnnonce", QString());
    a.main.setText("etiDommage", QString());
}

void Game::CheckBigOnes()
{
    isSuite = isBrelan = isFull = isCarre = isQuinx = false;
    compteFaces();
    const auto &n = dice.faceCount;
    const bool sugg = a.s.suggestionsOn == 1;
    auto startTimer = [this] {
        if (!timAnnonce.isActive())
            timAnnonce.start();
    };
    auto regret = [&](const char *text) {
        announceText = QString::fromUtf8(text);
        regretMode = true;
        startTimer();
    };
    auto announce = [&](const char *text, int c) {
        startTimer();
        announceText = QString::fromUtf8(text);
        focusCategory(c);
    };
    auto anyExactly = [&](int k) { return std::any_of(n.begin() + 1, n.end(), [k](int x) { return x == k; }); };
    auto anyAtLeast = [&](int k) { return std::any_of(n.begin() + 1, n.end(), [k](int x) { return x >= k; }); };

    isSuite = suiteIn(n);
    if (isSuite && sheet.suiteScratched)
        regret("c'était une suite !");
    if (sugg && isSuite && isFree(Suite)) {
        announce("S U I T E", Suite);
        return;
    }
    isBrelan = anyAtLeast(3);
    if (isBrelan)
        isFull = anyExactly(2) || anyExactly(5);
    if (isFull && sheet.fullScratched)
        regret("c'était un full !");
    if (sugg && isFull && isFree(Full))
        announce("F U L L", Full);
    isCarre = anyAtLeast(4);
    if (isCarre && sheet.carreScratched)
        regret("c'était un carré !");
    if (sugg && isCarre && isFree(Carre))
        announce("C A R R E", Carre);
    isQuinx = anyExactly(5);
    if (isQuinx) {
        if (!a.s.tournamentActive)
            writeQuinx();
        if (sheet.quinxScratched) {
            regret("c'était un quinx !");
            return;
        }
        if (isFree(Quinx) && sugg)
            announce("Q U I N X", Quinx);
    }
}

void Game::CheckDiceCombination()
{
    compteFaces();
    const auto &n = dice.faceCount;
    const int sum = dice.diceSum;
    int best = 0, s = 0;
    for (int f = 1; f <= 6; ++f) {
        if (n[f] >= 3) {
            best = n[f];
            s = f;
        }
    }
    auto anyExactly = [&](int k) { return std::any_of(n.begin() + 1, n.end(), [k](int x) { return x == k; }); };
    if (s > 4 && sum > 23)
        s = 7;
    if (best == 3 && anyExactly(2))
        s = 8;
    if (best == 4)
        s = n[4] == 4 ? 4 : n[5] == 4 ? 5 : n[6] == 4 ? 6 : 9;
    if (best == 5)
        s = 10;
    if (suiteIn(n))
        s = 11;
    if (s == 0) {
        if (sum < 17) {
            if (n[2] >= 2)
                s = 2;
            if (n[1] >= 1)
                s = 1;
        } else if (sum < 22) {
            s = 13;
        } else {
            s = 12;
        }
    }

    // Classification codes: 1-6 faces, 7 Brelan, 8 Full, 9 Carré, 10 Quinx, 11 Suite, 12 Maxi, 13 Mini.
    bool fromCarre = false;
    for (int guard = 0; guard < 32; ++guard) {
        if (s >= 1 && s <= 6) {
            if (isFree(s)) {
                focusCategory(s);
            } else if (fromCarre) {
                MaxiMini();
            } else if (n[4] == 4 || n[5] == 4 || n[6] == 4) {
                s = 9;
                continue;
            } else {
                MaxiMini();
            }
            return;
        }
        switch (s) {
        case 7:
            if (isFree(Brelan)) {
                focusCategory(Brelan);
                return;
            }
            if (n[5] == 3) { s = 5; continue; }
            if (n[6] == 3) { s = 6; continue; }
            return;
        case 8: {
            if (isFree(Full)) {
                focusCategory(Full);
                return;
            }
            int f = 1;
            while (f <= 4 && n[f] != 3)
                ++f;
            s = f <= 4 ? f : 7;
            continue;
        }
        case 9: {
            if (isFree(Carre)) {
                focusCategory(Carre);
                return;
            }
            fromCarre = true;
            int f = 1;
            while (f <= 6 && n[f] != 4)
                ++f;
            if (f > 6)
                return;
            s = f;
            continue;
        }
        case 10:
            if (isFree(Quinx)) {
                focusCategory(Quinx);
                return;
            }
            s = isFree(Carre) ? 9 : 8;
            continue;
        case 11:
            if (isFree(Suite))
                focusCategory(Suite);
            else
                MaxiMini();
            return;
        case 12:
            if (isFree(Maxi)) {
                if (sheet.miniValue < sum)
                    focusCategory(Maxi);
                else
                    LastChance();
            } else {
                MaxiMini();
            }
            return;
        case 13:
            if (isFree(Mini)) {
                if (sum >= sheet.maxiValue && sheet.maxiValue != 0)
                    LastChance();
                else
                    focusCategory(Mini);
            } else {
                MaxiMini();
            }
            return;
        default:
            return;
        }
    }
}

void Game::MaxiMini()
{
    const int sum = dice.diceSum;
    if (sum > 23) {
        if (isFree(Maxi)) {
            if (sheet.miniValue < sum) focusCategory(Maxi); else LastChance();
        } else if (isFree(Mini)) {
            if (sum < sheet.maxiValue) focusCategory(Mini); else LastChance();
        } else {
            LastChance();
        }
        return;
    }
    compteFaces();
    const auto &n = dice.faceCount;
    const bool brelan = std::any_of(n.begin() + 1, n.end(), [](int x) { return x >= 3; });
    if (brelan && isFree(Brelan)) {
        focusCategory(Brelan);
    } else if (isFree(Mini)) {
        if (sum >= sheet.maxiValue && sheet.maxiValue != 0) LastChance(); else focusCategory(Mini);
    } else if (isFree(Maxi)) {
        if (sheet.miniValue < sum) focusCategory(Maxi); else LastChance();
    } else {
        LastChance();
    }
}

void Game::LastChance()
{
    if (isFree(1)) {
        focusCategory(1);
        return;
    }
    compteFaces();
    const auto &n = dice.faceCount;
    int f = 0;
    for (int k = 1; k <= 6 && !f; ++k)
        if (n[k] == 2)
            f = k;
    if (!f) {
        focusBidon();
        return;
    }
    if (isFree(f)) {
        focusCategory(f);
        return;
    }
    int g = f;
    for (int k = 6; k >= 2; --k) {
        if (n[k] == 2) {
            g = k;
            break;
        }
    }
    if (g >= 2) {
        if (isFree(g)) focusCategory(g); else focusBidon();
    }
}

void Game::writeQuinx()
{
    ++a.s.quinxRunningCount;
    const int rec = a.s.currentPlayerRecord;
    if (rec >= 1 && rec <= DataFile::MaxPlayers) {
        const int count = a.s.quinxRunningCount;
        a.data.update(rec, [count](DataRecord &r) { r.quinxCount = qint16(count); });
    }
    ++a.s.seriesQuinxCount;
}

void Game::onAnnonceTick()
{
    FormModel &m = a.main;
    m.setText("etiAnnonce", announceText);
    if (regretMode)
        m.setText("etiDommage", QStringLiteral("Dommage ") + a.s.currentPlayerName + QStringLiteral("..."));
    if (m.get("etiAnnonce").fore == kGrey) {
        m.setFore("etiAnnonce", kYellow);
        m.setFore("etiDommage", kGrey);
    } else {
        m.setFore("etiAnnonce", kGrey);
        m.setFore("etiDommage", kYellow);
    }
}

} // namespace quinx
