#pragma once
// The game on the main window: the turn and the dice, the score sheet, the announcements and
// suggestions, and the start and end of a game. It changes the main window's model; the window
// renders it.
#include <QTimer>
#include <array>

namespace quinx {

class App;

struct Dice {
    std::array<int, 5> value{};           // 0 before the first throw of the run
    std::array<int, 5> kept{};            // 1 = kept
    std::array<int, 5> keptAtLastThrow{};
    int throwNumber = 1;                  // number of the next throw; 1 also after the third
    int diceSum = 0;
    std::array<int, 7> faceCount{};       // [1..6], filled by compteFaces
};

struct ScoreSheet {
    int filledCount = 0;
    int upperFilledCount = 0;
    int upperSubtotal = 0;
    int scoreTotal = 0;
    bool bonusAwarded = false;
    bool bonusJustAwarded = false;
    int maxiValue = 0;
    int miniValue = 0;
    bool suiteScratched = false, fullScratched = false, carreScratched = false, quinxScratched = false;
    bool autoEntry = false;
};

enum Category { Brelan = 7, Suite = 8, Full = 9, Carre = 10, Quinx = 11, Maxi = 12, Mini = 13 };

class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(App &app);

    Dice dice;
    ScoreSheet sheet;

    // Announcements
    QString announceText;
    bool regretMode = false;
    QTimer timAnnonce;
    bool isSuite = false, isBrelan = false, isFull = false, isCarre = false, isQuinx = false;

    // Puts every control of the game area and the sheet in its start state.
    void initMainModel();

    // The turn and the dice
    void lanceDes();
    void basculeDe(int i);
    void dessineDe(int i);
    void compteFaces();
    void effaceDes();
    void finTour();
    void activeMenus(bool on);
    // Shows the dice area again: the dice, the dice-sum labels and the throw button, with the focus.
    void afficheDes();

    // The score sheet
    void entreCategorie(int c);
    void checkBonus();
    bool isFree(int c) const;
    // Score the dice would give in category c, 0 when the combination is missing.
    int scoreFor(int c);

    // Combinations, announcements, suggestions
    void CheckBigOnes();
    void CheckDiceCombination();
    void MaxiMini();
    void LastChance();
    void writeQuinx();
    void onAnnonceTick();
    void stopAnnonce();
    static bool suiteIn(const std::array<int, 7> &faceCount);

    // Game start and end
    void nouveauJeu();
    void newGameCommand();
    void finPartie();
    void insereScore();
    QString titreJeu() const;
    // Average written as the player sees it: "###0.00" with the locale's separator.
    QString averageText(qint32 total, int games) const;

private:
    void focusCategory(int c);
    void focusBidon();
    void enterScore(int c, int points);
    bool finPartieBest = false, finPartieWorst = false, tookBestRankOne = false;
    App &a;
};

} // namespace quinx
