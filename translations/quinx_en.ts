<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>APropos</name>
    <message>
        <source>L&apos;équipe Quinx</source>
        <translation>The Quinx Team</translation>
    </message>
    <message>
        <source>Pas d&apos;adresse postale :</source>
        <translation>No postal address:</translation>
    </message>
    <message>
        <source>écrivez-nous plutôt par e-mail !</source>
        <translation>write to us by e-mail instead!</translation>
    </message>
    <message>
        <source>Salut à toi </source>
        <translation>Hail to you </translation>
    </message>
    <message>
        <source>Ô grand Maître du Quinx !</source>
        <translation>O great Master of Quinx!</translation>
    </message>
    <message>
        <source>A propos du QUINX - </source>
        <translation>About QUINX - </translation>
    </message>
    <message>
        <source> CLIC = aller sur le site de </source>
        <translation> CLICK = visit the website of </translation>
    </message>
    <message>
        <source> CLIC = envoyer un e-mail à </source>
        <translation> CLICK = send an e-mail to </translation>
    </message>
    <message>
        <source>D&apos;accord !</source>
        <translation>Got it!</translation>
    </message>
    <message>
        <source>Dé %1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>Image du Quinx : un petit jeu caché</source>
        <translation>The Quinx picture: a little hidden game</translation>
    </message>
    <message>
        <source>Alors là %1 c&apos;est trop fort !</source>
        <translation>Well now %1, that&apos;s brilliant!</translation>
    </message>
</context>
<context>
    <name>AideDuJeu</name>
    <message>
        <source>B R E L A N</source>
        <translation>T H R E E   O F   A   K I N D</translation>
    </message>
    <message>
        <source>3 faces identiques</source>
        <translation>3 matching faces</translation>
    </message>
    <message>
        <source>Points calculés par le total des dés</source>
        <translation>Scores the total of the dice</translation>
    </message>
    <message>
        <source>S U I T E</source>
        <translation>S T R A I G H T</translation>
    </message>
    <message>
        <source>5 chiffres qui se suivent pour 30 points</source>
        <translation>5 numbers in a row for 30 points</translation>
    </message>
    <message>
        <source>F U L L</source>
        <translation>F U L L   H O U S E</translation>
    </message>
    <message>
        <source>Un BRELAN + une PAIRE pour 30 points</source>
        <translation>THREE OF A KIND + a PAIR for 30 points</translation>
    </message>
    <message>
        <source>C A R R E</source>
        <translation>F O U R   O F   A   K I N D</translation>
    </message>
    <message>
        <source>4 faces identiques pour 40 points</source>
        <translation>4 matching faces for 40 points</translation>
    </message>
    <message>
        <source>Q U I N X</source>
        <translation>Q U I N X</translation>
    </message>
    <message>
        <source>5 faces identiques pour 50 points</source>
        <translation>5 matching faces for 50 points</translation>
    </message>
    <message>
        <source>M A X I</source>
        <translation>M A X I</translation>
    </message>
    <message>
        <source>L&apos;addition des points des 5 dés.    ATTENTION  : si le MAXI</source>
        <translation>The total of the 5 dice.    WATCH OUT: if MAXI</translation>
    </message>
    <message>
        <source>est inférieur ou égal au MINI, tu marques 0 point à CHAQUE !</source>
        <translation>is lower than or equal to MINI, you score 0 in BOTH!</translation>
    </message>
    <message>
        <source>M I N I</source>
        <translation>M I N I</translation>
    </message>
    <message>
        <source>L&apos;addition des points des 5 dés.    ATTENTION  : si le MINI</source>
        <translation>The total of the 5 dice.    WATCH OUT: if MINI</translation>
    </message>
    <message>
        <source>est supérieur ou  égal au MAXI, tu marques 0 point à CHAQUE !</source>
        <translation>is higher than or equal to MAXI, you score 0 in BOTH!</translation>
    </message>
    <message>
        <source>S O U S - T O T A L</source>
        <translation>S U B T O T A L</translation>
    </message>
    <message>
        <source>Total de points des cases 1 à 6</source>
        <translation>Total of boxes 1 to 6</translation>
    </message>
    <message>
        <source>Si ce total atteint ou dépasse 65, tu gagnes 40 points de bonus</source>
        <translation>If it reaches 65 or more, you win a 40-point bonus</translation>
    </message>
    <message>
        <source>B O N U S</source>
        <translation>B O N U S</translation>
    </message>
    <message>
        <source>Ajoute 40 si ton SOUS-TOTAL atteint 65 points ou plus</source>
        <translation>Adds 40 when your SUBTOTAL reaches 65 points or more</translation>
    </message>
    <message>
        <source>FEUILLE DE SCORE</source>
        <translation>SCORE SHEET</translation>
    </message>
    <message>
        <source>C&apos;est ta Feuille de Score.</source>
        <translation>This is your score sheet.</translation>
    </message>
    <message>
        <source>C&apos;était inscrit en haut...</source>
        <translation>It said so at the top...</translation>
    </message>
    <message>
        <source>LANCER LES DES</source>
        <translation>ROLL THE DICE</translation>
    </message>
    <message>
        <source>Lance les 5 dés, sauf ceux que tu as</source>
        <translation>Rolls the 5 dice, except the ones you</translation>
    </message>
    <message>
        <source> sélectionnés en cliquant dessus</source>
        <translation> picked by clicking on them</translation>
    </message>
    <message>
        <source>TOTAL DES DES</source>
        <translation>DICE TOTAL</translation>
    </message>
    <message>
        <source>L&apos;addition des points des 5 dés</source>
        <translation>The total of the 5 dice</translation>
    </message>
    <message>
        <source>ESSAI N°</source>
        <translation>THROW NO.</translation>
    </message>
    <message>
        <source>Indique le numéro de l&apos;essai à venir</source>
        <translation>Shows the number of the next throw</translation>
    </message>
    <message>
        <source>Il y en à 3 à chaque tour</source>
        <translation>You get 3 each turn</translation>
    </message>
    <message>
        <source>DESSIN D&apos;UN DE</source>
        <translation>PICTURE OF A DIE</translation>
    </message>
    <message>
        <source>(apparaît à la fin de chaque jeu)</source>
        <translation>(shows up at the end of each game)</translation>
    </message>
    <message>
        <source>Lance une nouvelle partie</source>
        <translation>Starts a new game</translation>
    </message>
    <message>
        <source>DESSIN D&apos;UN OEIL</source>
        <translation>PICTURE OF AN EYE</translation>
    </message>
    <message>
        <source>(apparaît à la fin du jeu si le dernier coup a nécessité 3 lancers)</source>
        <translation>(shows up at the end of the game if the last turn took 3 throws)</translation>
    </message>
    <message>
        <source>Permet de voir le dernier lancer OU le tableau des 10 meilleurs</source>
        <translation>Shows the last throw OR the Top 10 table</translation>
    </message>
    <message>
        <source>ON EST DISTRAIT ?</source>
        <translation>MIND WANDERING?</translation>
    </message>
    <message>
        <source>Eh ! Regarde où tu cliques !</source>
        <translation>Hey! Watch where you click!</translation>
    </message>
    <message>
        <source>DISTRAIT OU CURIEUX ?</source>
        <translation>ABSENT-MINDED OR CURIOUS?</translation>
    </message>
    <message>
        <source>LE N° </source>
        <translation>NUMBER </translation>
    </message>
    <message>
        <source>Total de points des dés tombés sur la face </source>
        <translation>Total of the dice showing </translation>
    </message>
    <message>
        <source>A I D E    D U    Q U I N X</source>
        <translation>Q U I N X    H E L P</translation>
    </message>
    <message>
        <source>Bases du Jeu </source>
        <translation>The Basics </translation>
    </message>
    <message>
        <source>Clique une fois (ou touche 1 à 5) pour sélectionner le dé...</source>
        <translation>Click once (or press 1 to 5) to pick the die...</translation>
    </message>
    <message>
        <source>...et une autre fois pour le déselectionner</source>
        <translation>...and once more to let it go</translation>
    </message>
    <message>
        <source>L&apos;UN DES 5 DES</source>
        <translation>ONE OF THE 5 DICE</translation>
    </message>
    <message>
        <source>LE </source>
        <translation>DIE </translation>
    </message>
    <message>
        <source> ème DES 5 DES </source>
        <translation> OF THE 5 DICE </translation>
    </message>
    <message>
        <source>...ET ENCORE UN DE !</source>
        <translation>...AND ONE MORE DIE!</translation>
    </message>
    <message>
        <source>Dis </source>
        <translation>Say, </translation>
    </message>
    <message>
        <source>, t&apos;en a pas marre de faire le clown ?</source>
        <translation>, aren&apos;t you tired of clowning around?</translation>
    </message>
    <message>
        <source>Clique sur la case où tu as besoin d&apos;aide .</source>
        <translation>Click on the box you need help with.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Essai n°</source>
        <translation>Throw</translation>
    </message>
    <message>
        <source>Total des dés</source>
        <translation>Dice total</translation>
    </message>
    <message>
        <source> Nouvelle Partie </source>
        <translation> New Game </translation>
    </message>
    <message>
        <source> Voir le dernier lancer </source>
        <translation> See the last throw </translation>
    </message>
    <message>
        <source>Bases du Jeu</source>
        <translation>The Basics</translation>
    </message>
    <message>
        <source>Fichier Aide</source>
        <translation>Help File</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Feuille de Score</source>
        <translation>Score Sheet</translation>
    </message>
    <message>
        <source>Sous-total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Brelan</source>
        <translation>3 Alike</translation>
    </message>
    <message>
        <source>Suite 30</source>
        <translation>Str. 30</translation>
    </message>
    <message>
        <source>Full 30</source>
        <translation>Full H. 30</translation>
    </message>
    <message>
        <source>Carré 40</source>
        <translation>4 Alike 40</translation>
    </message>
    <message>
        <source>Quinx 50</source>
        <translation>Quinx 50</translation>
    </message>
    <message>
        <source>Maxi</source>
        <translation>Maxi</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Tu as droit à 3 lancers de dés à chaque coup.</source>
        <translation>You get 3 throws of the dice each turn.</translation>
    </message>
    <message>
        <source>Tu peux sélectionner les dés que tu veux garder en cliquant dessus une fois.</source>
        <translation>Click once on the dice you want to keep.</translation>
    </message>
    <message>
        <source>Inscris ensuite les points sur la FEUILLE DE SCORE en cliquant sur la case de ton choix.</source>
        <translation>Then enter your points on the SCORE SHEET by clicking the box of your choice.</translation>
    </message>
    <message>
        <source>Pour connaître la signification des termes de la feuille de score, clique dessus.</source>
        <translation>To find out what the words on the score sheet mean, click on them.</translation>
    </message>
    <message>
        <source>OK pour les bases du jeu</source>
        <translation>OK, got the basics</translation>
    </message>
    <message>
        <source>Dé %1</source>
        <translation>Die %1</translation>
    </message>
</context>
<context>
    <name>Analyse</name>
    <message>
        <source>Analyse de la partie</source>
        <translation>Game Analysis</translation>
    </message>
    <message>
        <source>Le maître étudie ta partie...</source>
        <translation>The master is studying your game...</translation>
    </message>
    <message>
        <source>Préparation de l&apos;analyse</source>
        <translation>Preparing the analysis</translation>
    </message>
    <message>
        <source>Analyse de la partie de %1</source>
        <translation>Analysis of %1&apos;s game</translation>
    </message>
    <message>
        <source>Partie de %1 : %2 points</source>
        <translation>%1&apos;s game: %2 points</translation>
    </message>
    <message>
        <source>Les treize tours, lancer par lancer</source>
        <translation>The thirteen turns, throw by throw</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Dés</source>
        <translation>Dice</translation>
    </message>
    <message>
        <source>Ton choix</source>
        <translation>Your choice</translation>
    </message>
    <message>
        <source>Le choix du maître</source>
        <translation>The master&apos;s choice</translation>
    </message>
    <message>
        <source>Points perdus</source>
        <translation>Points lost</translation>
    </message>
    <message>
        <source>Le bilan</source>
        <translation>The verdict</translation>
    </message>
    <message>
        <source>Score espéré au départ</source>
        <translation>Expected score at the start</translation>
    </message>
    <message>
        <source>Points perdus par tes choix</source>
        <translation>Points lost by your choices</translation>
    </message>
    <message>
        <source>Score final</source>
        <translation>Final score</translation>
    </message>
    <message>
        <source>Part de la chance</source>
        <translation>Luck&apos;s share</translation>
    </message>
    <message>
        <source>La chance : ton score final moins ce que tes choix laissaient espérer.</source>
        <translation>Luck: your final score minus what your choices let you expect.</translation>
    </message>
    <message>
        <source>Tour %1, lancer %2</source>
        <translation>Turn %1, throw %2</translation>
    </message>
    <message>
        <source>Le graphique n&apos;est pas disponible.</source>
        <translation>The chart is not available.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tour %1</source>
        <translation>Turn %1</translation>
    </message>
    <message>
        <source>Lancer %1</source>
        <translation>Throw %1</translation>
    </message>
    <message>
        <source>le même</source>
        <translation>the same</translation>
    </message>
    <message>
        <source>Ton parcours</source>
        <translation>Your path</translation>
    </message>
    <message>
        <source>Le meilleur choix</source>
        <translation>The best choice</translation>
    </message>
    <message>
        <source>Les choix coûteux</source>
        <translation>The costly choices</translation>
    </message>
    <message>
        <source>Tours de la partie</source>
        <translation>Turns of the game</translation>
    </message>
    <message>
        <source>Score final espéré</source>
        <translation>Expected final score</translation>
    </message>
    <message>
        <source>Graphique du score final espéré après chaque décision</source>
        <translation>Chart of the expected final score after each decision</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Annonces</name>
    <message>
        <source>S U I T E</source>
        <translation>S T R A I G H T</translation>
    </message>
    <message>
        <source>c&apos;était une suite !</source>
        <translation>that was a straight!</translation>
    </message>
    <message>
        <source>F U L L</source>
        <translation>F U L L   H O U S E</translation>
    </message>
    <message>
        <source>c&apos;était un full !</source>
        <translation>that was a full house!</translation>
    </message>
    <message>
        <source>C A R R E</source>
        <translation>F O U R   O F   A   K I N D</translation>
    </message>
    <message>
        <source>c&apos;était un carré !</source>
        <translation>that was four of a kind!</translation>
    </message>
    <message>
        <source>Q U I N X</source>
        <translation>Q U I N X</translation>
    </message>
    <message>
        <source>c&apos;était un quinx !</source>
        <translation>that was a quinx!</translation>
    </message>
    <message>
        <source>Suggestion : %1.</source>
        <translation>Suggestion: %1.</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>the %1</translation>
    </message>
    <message>
        <source>les deux %1</source>
        <translation>the two %1s</translation>
    </message>
    <message>
        <source>les trois %1</source>
        <translation>the three %1s</translation>
    </message>
    <message>
        <source>les quatre %1</source>
        <translation>the four %1s</translation>
    </message>
    <message>
        <source>les cinq %1</source>
        <translation>all five %1s</translation>
    </message>
    <message>
        <source>les 1</source>
        <translation>Ones</translation>
    </message>
    <message>
        <source>les 2</source>
        <translation>Twos</translation>
    </message>
    <message>
        <source>les 3</source>
        <translation>Threes</translation>
    </message>
    <message>
        <source>les 4</source>
        <translation>Fours</translation>
    </message>
    <message>
        <source>les 5</source>
        <translation>Fives</translation>
    </message>
    <message>
        <source>les 6</source>
        <translation>Sixes</translation>
    </message>
    <message>
        <source>Brelan</source>
        <translation>Three of a Kind</translation>
    </message>
    <message>
        <source>Suite</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>Quinx</source>
        <translation>Quinx</translation>
    </message>
    <message>
        <source>Maxi</source>
        <translation>Maxi</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Essai %1 : %2</source>
        <translation>Throw %1: %2</translation>
    </message>
    <message>
        <source>Dés : %1</source>
        <translation>Dice: %1</translation>
    </message>
    <message>
        <source> ; gardés : %1</source>
        <translation>; kept: %1</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Aucun dé n&apos;est lancé.</source>
        <translation>No dice thrown yet.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>Aucune case libre.</source>
        <translation>No free box left.</translation>
    </message>
    <message>
        <source>Cases libres : %1.</source>
        <translation>Free boxes: %1.</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Sous-total %1.</source>
        <translation>Subtotal %1.</translation>
    </message>
    <message>
        <source>Bonus : %1.</source>
        <translation>Bonus: %1.</translation>
    </message>
    <message>
        <source>Bonus : il manque %1.</source>
        <translation>Bonus: %1 to go.</translation>
    </message>
    <message>
        <source>Total %1.</source>
        <translation>Total %1.</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Bonus gagné : %1.</source>
        <translation>Bonus won: %1.</translation>
    </message>
    <message>
        <source>%1 !</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>Dommage %1... %2</source>
        <translation>Too bad, %1... %2</translation>
    </message>
    <message>
        <source>Partie terminée : %1.</source>
        <translation>Game over: %1.</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Last throw: %1</translation>
    </message>
    <message>
        <source>Choisis une case avec Tab.</source>
        <translation>Choose a box with Tab.</translation>
    </message>
    <message>
        <source>Dé %1 gardé : %2.</source>
        <translation>Die %1 kept: %2.</translation>
    </message>
    <message>
        <source>Dé %1 relâché : %2.</source>
        <translation>Die %1 released: %2.</translation>
    </message>
    <message>
        <source>%1 termine sa partie : %2.</source>
        <translation>%1 ends the game: %2.</translation>
    </message>
</context>
<context>
    <name>Boites</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Classement</name>
    <message>
        <source> Moyenne exacte :  </source>
        <translation> Exact average:  </translation>
    </message>
    <message>
        <source>T A B L E A U    D E S    S C O R E S</source>
        <translation>H I G H    S C O R E S</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Joueur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Meilleur score</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>Moins bon</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Nbre de jeux</source>
        <translation>Games</translation>
    </message>
    <message>
        <source> Clique ici pour quelques infos... </source>
        <translation> Click here for a few tips... </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tous les joueurs :</source>
        <translation>All players:</translation>
    </message>
    <message>
        <source>MOYENNE EXACTE</source>
        <translation>EXACT AVERAGE</translation>
    </message>
    <message>
        <source> :</source>
        <translation>:</translation>
    </message>
    <message>
        <source> points.</source>
        <translation> points.</translation>
    </message>
    <message>
        <source> en </source>
        <translation> in </translation>
    </message>
    <message>
        <source> partie</source>
        <translation> game</translation>
    </message>
    <message>
        <source>Tous les joueurs : </source>
        <translation>All players: </translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>NOMBRE DE QUINX</source>
        <translation>NUMBER OF QUINX</translation>
    </message>
    <message>
        <source>Petits trucs sympas...</source>
        <translation>Handy little tricks...</translation>
    </message>
    <message>
        <source>Un clic sur le nombre de jeux = le nombre de quinx sortis et le pourcentage</source>
        <translation>A click on the games = the number of quinx rolled and the percentage</translation>
    </message>
    <message>
        <source>Le curseur sur la moyenne OU un clic = la moyenne EXACTE</source>
        <translation>The pointer on the average OR a click = the EXACT average</translation>
    </message>
    <message>
        <source>Tous les joueurs</source>
        <translation>All players</translation>
    </message>
    <message>
        <source>%1, %2 : %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n jeu</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n jeux</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2 : moyenne %3, meilleur score %4, moins bon %5, %6</source>
        <translation>%1. %2: average %3, best score %4, worst %5, %6</translation>
    </message>
</context>
<context>
    <name>Conseil</name>
    <message>
        <source>case 1</source>
        <translation>the Ones</translation>
    </message>
    <message>
        <source>case 2</source>
        <translation>the Twos</translation>
    </message>
    <message>
        <source>case 3</source>
        <translation>the Threes</translation>
    </message>
    <message>
        <source>case 4</source>
        <translation>the Fours</translation>
    </message>
    <message>
        <source>case 5</source>
        <translation>the Fives</translation>
    </message>
    <message>
        <source>case 6</source>
        <translation>the Sixes</translation>
    </message>
    <message>
        <source>Brelan</source>
        <translation>Three of a Kind</translation>
    </message>
    <message>
        <source>Suite</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>Quinx</source>
        <translation>Quinx</translation>
    </message>
    <message>
        <source>Maxi</source>
        <translation>Maxi</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>dans la %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>en %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Relancer les cinq dés</source>
        <translation>Reroll all five dice</translation>
    </message>
    <message>
        <source>Garder %1 et relancer</source>
        <translation>Keep %1 and reroll</translation>
    </message>
    <message>
        <source>Marquer %1 : 0 point et perdre les %2 du %3</source>
        <translation>Score %1: 0 points and lose the %2 of %3</translation>
    </message>
    <message>
        <source>Marquer %1 : %2</source>
        <translation>Score %1: %2</translation>
    </message>
    <message>
        <source>Marquer %1 : %2 et le bonus de %3</source>
        <translation>Score %1: %2 and the %3 bonus</translation>
    </message>
    <message>
        <source>Espérance finale : %1</source>
        <translation>Expected final score: %1</translation>
    </message>
    <message>
        <source>Conseil du maître</source>
        <translation>The Master&apos;s Advice</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Espérance finale</source>
        <translation>Expected final score</translation>
    </message>
    <message>
        <source>Le maître prépare ses tables : un instant...</source>
        <translation>The master is preparing his tables: just a moment...</translation>
    </message>
    <message>
        <source>Préparation du conseil</source>
        <translation>Preparing the advice</translation>
    </message>
    <message>
        <source>Les choix possibles, du meilleur au moins bon</source>
        <translation>The possible choices, from best to worst</translation>
    </message>
    <message>
        <source>Choix</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>Espérance</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fermer le conseil</source>
        <translation>Close the advice</translation>
    </message>
    <message>
        <source>Les dés ont changé.</source>
        <translation>The dice have changed.</translation>
    </message>
    <message>
        <source>Appuie sur F7 pour un nouveau conseil.</source>
        <translation>Press F7 for new advice.</translation>
    </message>
    <message>
        <source>Pas de conseil pour l&apos;instant.</source>
        <translation>No advice for now.</translation>
    </message>
    <message>
        <source>Lance les dés, puis appuie sur F7.</source>
        <translation>Roll the dice, then press F7.</translation>
    </message>
    <message>
        <source>La partie est finie.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <source>Appuie sur F8 pour son analyse.</source>
        <translation>Press F8 for its analysis.</translation>
    </message>
    <message>
        <source>Pas de conseil pendant un tournoi.</source>
        <translation>No advice during a tournament.</translation>
    </message>
    <message>
        <source>Le maître se tait jusqu&apos;à la fin du tournoi.</source>
        <translation>The master keeps quiet until the tournament ends.</translation>
    </message>
    <message>
        <source>Conseil : marquer %1</source>
        <translation>Advice: score %1</translation>
    </message>
    <message>
        <source>Conseil : libérer ce %1</source>
        <translation>Advice: release this %1</translation>
    </message>
    <message>
        <source>Conseil : garder ce %1</source>
        <translation>Advice: keep this %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Entrainement</name>
    <message>
        <source>Toutes les positions</source>
        <translation>All positions</translation>
    </message>
    <message>
        <source>Les dés à garder</source>
        <translation>Dice to keep</translation>
    </message>
    <message>
        <source>Les cases à remplir</source>
        <translation>Boxes to fill</translation>
    </message>
    <message>
        <source>La section haute</source>
        <translation>The upper section</translation>
    </message>
    <message>
        <source>Les derniers tours</source>
        <translation>The last turns</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>&amp;Genre :</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Genre de positions</source>
        <translation>Kind of positions</translation>
    </message>
    <message>
        <source>&amp;Relancer les autres dés</source>
        <translation>&amp;Throw the other dice</translation>
    </message>
    <message>
        <source>Les trois meilleurs choix</source>
        <translation>The three best choices</translation>
    </message>
    <message>
        <source>Choix</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>Espérance</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Le maître prépare ses tables : un instant...</source>
        <translation>The master is preparing his tables: just a moment...</translation>
    </message>
    <message>
        <source>Préparation du maître</source>
        <translation>The master&apos;s preparation</translation>
    </message>
    <message>
        <source>Position &amp;suivante</source>
        <translation>&amp;Next position</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Entraînement de %1</source>
        <translation>Training of %1</translation>
    </message>
    <message>
        <source>Dé %1 gardé : %2</source>
        <translation>Die %1 kept: %2</translation>
    </message>
    <message>
        <source>Dé %1 relâché : %2</source>
        <translation>Die %1 released: %2</translation>
    </message>
    <message>
        <source>Tour %1 sur 13, lancer %2 sur 3.</source>
        <translation>Turn %1 of 13, throw %2 of 3.</translation>
    </message>
    <message>
        <source>Position d&apos;une partie simulée, où l&apos;ordinateur habile a perdu %1.</source>
        <translation>A position from a simulated game, where the skilled computer lost %1.</translation>
    </message>
    <message>
        <source>Position de tes parties, où ton choix a coûté %1.</source>
        <translation>A position from your games, where your choice cost %1.</translation>
    </message>
    <message>
        <source>Les dés : %1.</source>
        <translation>The dice: %1.</translation>
    </message>
    <message>
        <source>Cases libres : %1. Total %2.</source>
        <translation>Free boxes: %1. Total %2.</translation>
    </message>
    <message>
        <source>Quels dés gardes-tu avant de relancer ? Ou quelle case remplis-tu tout de suite ?</source>
        <translation>Which dice do you keep before throwing again? Or which box do you fill now?</translation>
    </message>
    <message>
        <source>Quelle case remplis-tu ?</source>
        <translation>Which box do you fill?</translation>
    </message>
    <message>
        <source>Pas encore de réponse.</source>
        <translation>No answer yet.</translation>
    </message>
    <message>
        <source>Positions vues : %1. Points perdus par réponse : %2 (les dernières : %3).</source>
        <translation>Positions seen: %1. Points lost per answer: %2 (the last ones: %3).</translation>
    </message>
    <message>
        <source>L&apos;entraînement n&apos;est pas gardé pour l&apos;instant.</source>
        <translation>The training is not kept for now.</translation>
    </message>
    <message>
        <source>Dé %1 : %2, gardé</source>
        <translation>Die %1: %2, kept</translation>
    </message>
    <message>
        <source>Dé %1 : %2</source>
        <translation>Die %1: %2</translation>
    </message>
    <message>
        <source>à garder</source>
        <translation>to keep</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 : libre</source>
        <translation>%1: free</translation>
    </message>
    <message>
        <source>le choix du maître</source>
        <translation>the master&apos;s choice</translation>
    </message>
    <message>
        <source>Sous-total %1   Bonus %2   Total %3</source>
        <translation>Subtotal %1   Bonus %2   Total %3</translation>
    </message>
    <message>
        <source>Bien joué : c&apos;est le meilleur choix.</source>
        <translation>Well played: that is the best choice.</translation>
    </message>
    <message>
        <source>Bien joué : aussi bon que le meilleur choix.</source>
        <translation>Well played: as good as the best choice.</translation>
    </message>
    <message>
        <source>Ce choix coûte %1 face au meilleur.</source>
        <translation>This choice costs %1 against the best.</translation>
    </message>
    <message>
        <source>Le meilleur : %1 (%2).</source>
        <translation>The best: %1 (%2).</translation>
    </message>
    <message>
        <source>Aucune position de ce genre pour l&apos;instant.</source>
        <translation>No position of this kind for now.</translation>
    </message>
</context>
<context>
    <name>FinDePartie</name>
    <message>
        <source>   JEU DE QUINX        Joueur Actuel  :    </source>
        <translation>   QUINX        Current Player:    </translation>
    </message>
    <message>
        <source>         Jeu n° </source>
        <translation>         Game no. </translation>
    </message>
    <message>
        <source>SCORE ACTUEL</source>
        <translation>CURRENT SCORE</translation>
    </message>
    <message>
        <source>SCORE FINAL</source>
        <translation>FINAL SCORE</translation>
    </message>
    <message>
        <source>         SCORE DE </source>
        <translation>         SCORE FOR </translation>
    </message>
    <message>
        <source>      Comment as-tu fait pour ne marquer aucun point ?</source>
        <translation>      How on earth did you score no points at all?</translation>
    </message>
    <message>
        <source>Allez je t&apos;en donne quand même un pour ne pas te ridiculiser...</source>
        <translation>Go on, I&apos;ll give you one anyway so you don&apos;t look silly...</translation>
    </message>
    <message>
        <source>AÏE  AÏE  AÏE </source>
        <translation>OUCH  OUCH  OUCH </translation>
    </message>
    <message>
        <source>  !</source>
        <translation>  !</translation>
    </message>
    <message>
        <source>Tu as réalisé le plus mauvais score...</source>
        <translation>You&apos;ve set the worst score...</translation>
    </message>
    <message>
        <source>Tu as égalisé le plus mauvais score...</source>
        <translation>You&apos;ve tied the worst score...</translation>
    </message>
    <message>
        <source>Bien joué </source>
        <translation>Well played </translation>
    </message>
    <message>
        <source> !</source>
        <translation>!</translation>
    </message>
    <message>
        <source>Tu as réalisé le meilleur score avec </source>
        <translation>You&apos;ve set the best score with </translation>
    </message>
    <message>
        <source> points.</source>
        <translation> points.</translation>
    </message>
    <message>
        <source>  Bien joué </source>
        <translation>  Well played </translation>
    </message>
    <message>
        <source>C&apos;est ton meilleur score.</source>
        <translation>That&apos;s your best score.</translation>
    </message>
    <message>
        <source>    P A S    T E R R I B L E    !</source>
        <translation>    N O T    G R E A T    !</translation>
    </message>
    <message>
        <source>Désolé </source>
        <translation>Sorry </translation>
    </message>
    <message>
        <source>, mais c&apos;est ton plus mauvais score !</source>
        <translation>, but that&apos;s your worst score!</translation>
    </message>
    <message>
        <source>Feuille de Score de %1</source>
        <translation>%1&apos;s Score Sheet</translation>
    </message>
</context>
<context>
    <name>Historique</name>
    <message>
        <source>un autre programme tient l&apos;historique</source>
        <translation>another program is holding the history</translation>
    </message>
    <message>
        <source>L&apos;historique de tes parties ne peut pas être lu pour l&apos;instant : le jeu continue et réessaie tout seul.</source>
        <translation>Your game history can&apos;t be read for now: the game goes on and keeps trying by itself.</translation>
    </message>
    <message>
        <source>%1 : l&apos;historique de tes parties n&apos;est pas encore à jour. Le jeu réessaie tout seul.</source>
        <translation>%1: your game history is not up to date yet. The game keeps trying by itself.</translation>
    </message>
    <message>
        <source>%1 : tes scores et l&apos;historique de tes parties ne sont pas encore enregistrés. Le jeu réessaie tout seul.</source>
        <translation>%1: neither your scores nor your game history are saved yet. The game keeps trying by itself.</translation>
    </message>
    <message>
        <source>%1 : tes scores ne sont pas encore enregistrés, ni l&apos;historique (%2). Le jeu réessaie tout seul.</source>
        <translation>%1: your scores are not saved yet, nor is the history (%2). The game keeps trying by itself.</translation>
    </message>
    <message>
        <source>la dernière partie</source>
        <translation>the last game</translation>
    </message>
    <message>
        <source>les %1 dernières parties</source>
        <translation>the last %1 games</translation>
    </message>
    <message>
        <source>le retrait des joueurs effacés</source>
        <translation>the removal of the deleted players</translation>
    </message>
    <message>
        <source>L&apos;historique de tes parties n&apos;a pas pu garder %1 : %2.</source>
        <translation>Your game history could not keep %1: %2.</translation>
    </message>
    <message>
        <source>Historique des parties</source>
        <translation>Game history</translation>
    </message>
    <message>
        <source>Le fichier de l&apos;historique de tes parties était abîmé.</source>
        <translation>The file of your game history was damaged.</translation>
    </message>
    <message>
        <source>Il a été mis de côté, sans rien effacer, sous le nom :</source>
        <translation>It has been put aside, with nothing deleted, under the name:</translation>
    </message>
    <message>
        <source>Un nouvel historique commence avec tes prochaines parties.</source>
        <translation>A new history begins with your next games.</translation>
    </message>
</context>
<context>
    <name>Jeu</name>
    <message>
        <source>Brelan</source>
        <translation>3 Alike</translation>
    </message>
    <message>
        <source>Suite 30</source>
        <translation>Str. 30</translation>
    </message>
    <message>
        <source>Full 30</source>
        <translation>Full H. 30</translation>
    </message>
    <message>
        <source>Carré 40</source>
        <translation>4 Alike 40</translation>
    </message>
    <message>
        <source>Quinx 50</source>
        <translation>Quinx 50</translation>
    </message>
    <message>
        <source>Maxi</source>
        <translation>Maxi</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>BRELAN</source>
        <translation>THREE OF A KIND</translation>
    </message>
    <message>
        <source>SUITE</source>
        <translation>A STRAIGHT</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>A FULL HOUSE</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>QUINX</source>
        <translation>A QUINX</translation>
    </message>
    <message>
        <source>Lancer le dé</source>
        <translation>Roll the dice</translation>
    </message>
    <message>
        <source>Essai n° </source>
        <translation>Throw </translation>
    </message>
    <message>
        <source>Somme des dés</source>
        <translation>Dice total</translation>
    </message>
    <message>
        <source>Bidon</source>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Feuille de Score</source>
        <translation>Score Sheet</translation>
    </message>
    <message>
        <source>SCORE ACTUEL</source>
        <translation>CURRENT SCORE</translation>
    </message>
    <message>
        <source>Le score maximum est de 384 points.</source>
        <translation>The maximum score is 384 points.</translation>
    </message>
    <message>
        <source>Sans %1, tu marqueras 0 point.</source>
        <translation>Without %1, you&apos;ll score 0 points.</translation>
    </message>
    <message>
        <source>      Es-tu d&apos;accord ?</source>
        <translation>      Is that OK with you?</translation>
    </message>
    <message>
        <source> A T T E N T I O N     ! </source>
        <translation> W A T C H   O U T ! </translation>
    </message>
    <message>
        <source>Ton score MAXI doit être supérieur à ton score MINI.</source>
        <translation>Your MAXI score must be higher than your MINI score.</translation>
    </message>
    <message>
        <source>Si tu cliques sur OUI tu marqueras 0 et perdras les </source>
        <translation>If you click YES you&apos;ll score 0 and lose the </translation>
    </message>
    <message>
        <source> points de ton score MINI.         Es-tu d&apos;accord ?</source>
        <translation> points of your MINI score.         Is that OK with you?</translation>
    </message>
    <message>
        <source>Ton score MINI doit être inférieur à ton score MAXI.</source>
        <translation>Your MINI score must be lower than your MAXI score.</translation>
    </message>
    <message>
        <source> points de ton score MAXI.         Es-tu d&apos;accord ?</source>
        <translation> points of your MAXI score.         Is that OK with you?</translation>
    </message>
    <message>
        <source>A T T E N T I O N   !</source>
        <translation>W A T C H   O U T !</translation>
    </message>
    <message>
        <source>Zéro au MAXI et tu perds les %1 points de ton score MINI.</source>
        <translation>Zero for MAXI, and you lose the %1 points of your MINI score.</translation>
    </message>
    <message>
        <source>Pas de chance %1 !</source>
        <translation>Bad luck, %1!</translation>
    </message>
    <message>
        <source>Ton score MAXI est égal à ton score MINI !</source>
        <translation>Your MAXI score equals your MINI score!</translation>
    </message>
    <message>
        <source>Aïe aïe aïe %1 !</source>
        <translation>Ouch ouch ouch, %1!</translation>
    </message>
    <message>
        <source>Ton score MAXI est inférieur à ton score MINI !</source>
        <translation>Your MAXI score is lower than your MINI score!</translation>
    </message>
    <message>
        <source>Zéro au MINI et tu perds les %1 points de ton score MAXI.</source>
        <translation>Zero for MINI, and you lose the %1 points of your MAXI score.</translation>
    </message>
    <message>
        <source>Alors ça c&apos;est balot %1 !</source>
        <translation>Now that&apos;s a shame, %1!</translation>
    </message>
    <message>
        <source>Ton score MINI est égal à ton score MAXI !</source>
        <translation>Your MINI score equals your MAXI score!</translation>
    </message>
    <message>
        <source>%1 ! Qu&apos;as-tu fait !</source>
        <translation>%1! What have you done!</translation>
    </message>
    <message>
        <source>BONUS DE POINTS</source>
        <translation>BONUS POINTS</translation>
    </message>
    <message>
        <source>Bravo, tu gagnes le bonus de 40 points</source>
        <translation>Well done, you win the 40-point bonus</translation>
    </message>
    <message>
        <source>Bonus de 40 points</source>
        <translation>40-point bonus</translation>
    </message>
    <message>
        <source>Avec un SOUS-TOTAL de %1</source>
        <translation>With a SUBTOTAL of %1</translation>
    </message>
    <message>
        <source>   il te manque %1 point%2</source>
        <translation>   you are %1 point%2 short</translation>
    </message>
    <message>
        <source>   pour gagner le bonus.</source>
        <translation>   of winning the bonus.</translation>
    </message>
    <message>
        <source>Dommage %1...</source>
        <translation>Too bad, %1...</translation>
    </message>
    <message>
        <source>TOURNOI EN COURS</source>
        <translation>TOURNAMENT UNDER WAY</translation>
    </message>
    <message>
        <source>Tu ne vas pas partir comme ça quand même ?</source>
        <translation>You&apos;re not leaving just like that, are you?</translation>
    </message>
    <message>
        <source>Veux-tu arrêter ce tournoi en cours ?</source>
        <translation>Do you want to stop this tournament?</translation>
    </message>
    <message>
        <source>Où vas-tu </source>
        <translation>Where are you going, </translation>
    </message>
    <message>
        <source> ?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Veux-tu vraiment terminer cette partie entamée ?</source>
        <translation>Do you really want to end this unfinished game?</translation>
    </message>
    <message>
        <source>Le fichier AIDE.CHM n&apos;a pas pu être ouvert.</source>
        <translation>The help file could not be opened.</translation>
    </message>
    <message>
        <source>Il a probablement été renommé, déplacé ou effacé.</source>
        <translation>It has probably been renamed, moved or deleted.</translation>
    </message>
    <message>
        <source>un</source>
        <translation>one</translation>
    </message>
    <message>
        <source>deux</source>
        <translation>two</translation>
    </message>
    <message>
        <source>trois</source>
        <translation>three</translation>
    </message>
    <message>
        <source>quatre</source>
        <translation>four</translation>
    </message>
    <message>
        <source>cinq</source>
        <translation>five</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Dé %1 : %2, %3</source>
        <translation>Die %1: %2, %3</translation>
    </message>
    <message>
        <source>gardé</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Sous-total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Bonus :</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>(40 points</source>
        <translation>(40 points</translation>
    </message>
    <message>
        <source>si sous-total = 65 ou plus)</source>
        <translation>if subtotal = 65 or more)</translation>
    </message>
    <message>
        <source>(le Maxi DOIT être supérieur au Mini)</source>
        <translation>(Maxi MUST be higher than Mini)</translation>
    </message>
    <message>
        <source>Dossiers Urgents</source>
        <translation>Urgent Files</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n point possible</source>
        <translation>
            <numerusform>%n possible point</numerusform>
            <numerusform>%n possible points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points possibles</source>
        <translation>
            <numerusform>%n possible point</numerusform>
            <numerusform>%n possible points</numerusform>
        </translation>
    </message>
    <message>
        <source>libre, %1</source>
        <translation>free, %1</translation>
    </message>
</context>
<context>
    <name>Joueurs</name>
    <message>
        <source>Allo Houston...</source>
        <translation>Hello Houston...</translation>
    </message>
    <message>
        <source>           ...je vous reçois 5 sur 5,</source>
        <translation>           ...reading you loud and clear,</translation>
    </message>
    <message>
        <source>mais le jeu de Quinx est déjà ouvert !</source>
        <translation>but Quinx is already open!</translation>
    </message>
    <message>
        <source> *** ATTENTION *** ATTENTION *** ATTENTION *** </source>
        <translation> *** WARNING *** WARNING *** WARNING *** </translation>
    </message>
    <message>
        <source>Le fichier </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> a été modifié.</source>
        <translation> has been changed.</translation>
    </message>
    <message>
        <source>Les données étant incorrectes, le logiciel risque de très mal fonctionner !</source>
        <translation>The data is wrong, so the game may work very badly!</translation>
    </message>
    <message>
        <source>Il est conseillé de réinitialiser le Quinx.</source>
        <translation>You should reset Quinx.</translation>
    </message>
    <message>
        <source>Depuis l&apos;interface principale : </source>
        <translation>From the main window: </translation>
    </message>
    <message>
        <source>Menu Options / Remise à Zéro</source>
        <translation>Options menu / Reset</translation>
    </message>
    <message>
        <source>Une petite partie de QUINX ?</source>
        <translation>Fancy a game of QUINX?</translation>
    </message>
    <message>
        <source>Clique sur ton prénom, </source>
        <translation>Click on your name, </translation>
    </message>
    <message>
        <source>Clique sur ton prénom ou alors sur </source>
        <translation>Click on your name or on </translation>
    </message>
    <message>
        <source>Nouveau Joueur</source>
        <translation>New Player</translation>
    </message>
    <message>
        <source>Effacer un Joueur</source>
        <translation>Delete a Player</translation>
    </message>
    <message>
        <source>ou effectuer une :</source>
        <translation>or do a:</translation>
    </message>
    <message>
        <source>Remise à Zéro</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Retour au Jeu</source>
        <translation>Back to Game</translation>
    </message>
    <message>
        <source>Clique sur ton prénom ou alors sur :</source>
        <translation>Click on your name or on:</translation>
    </message>
    <message>
        <source>Clique sur ton prénom s&apos;il est sur le tableau.</source>
        <translation>Click on your name if it is on the board.</translation>
    </message>
    <message>
        <source>Sinon, il va te falloir :</source>
        <translation>Otherwise, you&apos;ll need to:</translation>
    </message>
    <message>
        <source>    J E U     D U     Q U I N X </source>
        <translation>    T H E     Q U I N X     G A M E </translation>
    </message>
    <message>
        <source>Clique sur ton prénom</source>
        <translation>Click on your name</translation>
    </message>
    <message>
        <source>Clique sur le joueur que tu veux retirer.</source>
        <translation>Click on the player you want to remove.</translation>
    </message>
    <message>
        <source>Non, n&apos;efface plus !</source>
        <translation>No, stop deleting!</translation>
    </message>
    <message>
        <source>Clique sur ton prénom s&apos;il est sur le tableau</source>
        <translation>Click on your name if it is on the board</translation>
    </message>
    <message>
        <source>Effacer un joueur</source>
        <translation>Delete a player</translation>
    </message>
    <message>
        <source>   A T T E N T I O N </source>
        <translation>   W A T C H   O U T </translation>
    </message>
    <message>
        <source>Es-tu sûr de vouloir effacer </source>
        <translation>Are you sure you want to delete </translation>
    </message>
    <message>
        <source> et tous ses scores ?</source>
        <translation> and all their scores?</translation>
    </message>
    <message>
        <source>Changement de Programme !</source>
        <translation>Change of Plan!</translation>
    </message>
    <message>
        <source>                  Il n&apos;y a pas d&apos;autre joueur que toi </source>
        <translation>                  There is no other player but you, </translation>
    </message>
    <message>
        <source>Choisis plutôt la commande REMISE A ZERO si tu veux te retirer.</source>
        <translation>Choose the RESET command instead if you want to leave.</translation>
    </message>
    <message>
        <source>       CLIQUE   SUR   LE   NOM   DU   JOUEUR   A   RETIRER</source>
        <translation>       CLICK   THE   NAME   OF   THE   PLAYER   TO   REMOVE</translation>
    </message>
    <message>
        <source>     Il n&apos;y a pas d&apos;autre joueur que toi </source>
        <translation>     There is no other player but you, </translation>
    </message>
    <message>
        <source>Choisis plutôt la commande NOUVEAU JOUEUR.</source>
        <translation>Choose the NEW PLAYER command instead.</translation>
    </message>
    <message>
        <source>    A  TA  DEMANDE,  LE  JEU  DE  QUINX  A  ETE  ENTIEREMENT  REMIS  A  ZERO</source>
        <translation>    AS  YOU  ASKED,  QUINX  HAS  BEEN  RESET  FROM  TOP  TO  BOTTOM</translation>
    </message>
    <message>
        <source>   DOUCEMENT </source>
        <translation>   EASY THERE </translation>
    </message>
    <message>
        <source>  !! </source>
        <translation>  !! </translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir retirer TOUS les scores</source>
        <translation>Are you sure you want to remove ALL the scores</translation>
    </message>
    <message>
        <source>et les noms de TOUS les joueurs ?</source>
        <translation>and the names of ALL the players?</translation>
    </message>
    <message>
        <source>   P R U D E N C E    !</source>
        <translation>   C A R E F U L    !</translation>
    </message>
    <message>
        <source>Il n&apos;y aura pas moyen de récupérer ces données.</source>
        <translation>There will be no way to get this data back.</translation>
    </message>
    <message>
        <source>On continue quand même ?</source>
        <translation>Carry on anyway?</translation>
    </message>
    <message>
        <source>Inscris ton prénom :</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>On peut y aller !</source>
        <translation>Let&apos;s go!</translation>
    </message>
    <message>
        <source>On annule !</source>
        <translation>Cancel!</translation>
    </message>
    <message>
        <source>Désolé </source>
        <translation>Sorry </translation>
    </message>
    <message>
        <source>...mais ton prénom doit compter un maximum de 9 lettres</source>
        <translation>...but your name can have 9 letters at most</translation>
    </message>
    <message>
        <source>Est-ce que </source>
        <translation>Is </translation>
    </message>
    <message>
        <source> te convient ?</source>
        <translation> all right with you?</translation>
    </message>
    <message>
        <source>Pas de chance </source>
        <translation>Bad luck </translation>
    </message>
    <message>
        <source>Il va te falloir choisir un autre prénom</source>
        <translation>You&apos;ll have to pick another name</translation>
    </message>
    <message>
        <source>     car </source>
        <translation>     because </translation>
    </message>
    <message>
        <source> est déjà utilisé !</source>
        <translation> is already taken!</translation>
    </message>
    <message>
        <source>  I M P O S S I B L E </source>
        <translation>  I M P O S S I B L E </translation>
    </message>
    <message>
        <source> mais il n&apos;y a plus de place pour un nouveau joueur,</source>
        <translation>, but there is no room left for a new player,</translation>
    </message>
    <message>
        <source>Il va te falloir RETIRER UN JOUEUR dans le menu JEU.</source>
        <translation>You&apos;ll have to REMOVE A PLAYER from the GAME menu.</translation>
    </message>
    <message>
        <source>Place libre</source>
        <translation>Empty slot</translation>
    </message>
    <message>
        <source>%1, meilleur score %2</source>
        <translation>%1, best score %2</translation>
    </message>
    <message>
        <source>Un prénom ne peut pas contenir %1.</source>
        <translation>A name can&apos;t contain %1.</translation>
    </message>
</context>
<context>
    <name>Langue</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>C&apos;est noté : le Quinx garde sa langue au prochain démarrage.</source>
        <translation>Noted: Quinx keeps its language at the next start.</translation>
    </message>
    <message>
        <source>C&apos;est noté : le Quinx parlera anglais dès son prochain démarrage.</source>
        <translation>Noted: Quinx will speak English from its next start.</translation>
    </message>
    <message>
        <source>C&apos;est noté : le Quinx parlera français dès son prochain démarrage.</source>
        <translation>Noted: Quinx will speak French from its next start.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Jeu</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Score</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Nouveau jeu</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>&amp;Changement de Joueur</source>
        <translation>&amp;Change Player</translation>
    </message>
    <message>
        <source>&amp;Nouveau Joueur</source>
        <translation>&amp;New Player</translation>
    </message>
    <message>
        <source>&amp;Retirer un Joueur</source>
        <translation>&amp;Remove a Player</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Top 10</source>
        <translation>&amp;Top 10</translation>
    </message>
    <message>
        <source>Classement &amp;Général</source>
        <translation>&amp;Overall Ranking</translation>
    </message>
    <message>
        <source>Cette &amp;série</source>
        <translation>This &amp;Series</translation>
    </message>
    <message>
        <source>&amp;Analyse de la partie</source>
        <translation>Game &amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;TOURNOI</source>
        <translation>&amp;TOURNAMENT</translation>
    </message>
    <message>
        <source>Jeu &amp;instantané des ordinateurs</source>
        <translation>&amp;Instant computer play</translation>
    </message>
    <message>
        <source>Remise à &amp;Zéro</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Toujours &amp;suggérer</source>
        <translation>Always S&amp;uggest</translation>
    </message>
    <message>
        <source>&amp;Conseil</source>
        <translation>A&amp;dvice</translation>
    </message>
    <message>
        <source>&amp;Effets Sonores</source>
        <translation>Sound &amp;Effects</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;V&apos;là le Boss !</source>
        <translation>&amp;Here Comes the Boss!</translation>
    </message>
    <message>
        <source>&amp;Fichier Aide</source>
        <translation>Help &amp;File</translation>
    </message>
    <message>
        <source>&amp;Aide du jeu</source>
        <translation>&amp;Game Help</translation>
    </message>
    <message>
        <source>A &amp;propos du Quinx</source>
        <translation>&amp;About Quinx</translation>
    </message>
    <message>
        <source>Nouveau Jeu</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>V&apos;là le Boss !</source>
        <translation>Here Comes the Boss!</translation>
    </message>
    <message>
        <source>Classement Général</source>
        <translation>Overall Ranking</translation>
    </message>
    <message>
        <source>Changement de Joueur</source>
        <translation>Change Player</translation>
    </message>
    <message>
        <source>Arrêter le Tournoi</source>
        <translation>Stop the Tournament</translation>
    </message>
    <message>
        <source>menu contextuel</source>
        <translation>context menu</translation>
    </message>
    <message>
        <source>&amp;Progression</source>
        <translation>&amp;Progress</translation>
    </message>
    <message>
        <source>Montrer les points possibles</source>
        <translation>Show Possible Points</translation>
    </message>
    <message>
        <source>&amp;Entraînement</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>T&amp;aille</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Agrandir</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>&amp;Réduire</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Taille &amp;normale</source>
        <translation>&amp;Normal Size</translation>
    </message>
    <message>
        <source>&amp;Plein écran</source>
        <translation>&amp;Full Screen</translation>
    </message>
</context>
<context>
    <name>Progression</name>
    <message>
        <source>Tournoi</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Partie</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Score de chaque partie</source>
        <translation>Score of each game</translation>
    </message>
    <message>
        <source>Moyenne sur %1 parties</source>
        <translation>Average over %1 games</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Score (de ... à %1 points de plus)</source>
        <translation>Score (from ... to %1 points higher)</translation>
    </message>
    <message>
        <source>Points perdus dans chaque partie</source>
        <translation>Points lost in each game</translation>
    </message>
    <message>
        <source>Tendance (moyenne sur %1 parties)</source>
        <translation>Trend (average over %1 games)</translation>
    </message>
    <message>
        <source>Points perdus</source>
        <translation>Points lost</translation>
    </message>
    <message>
        <source>Graphique du score de chaque partie et de sa moyenne</source>
        <translation>Chart of each game&apos;s score and its average</translation>
    </message>
    <message>
        <source>Graphique de la répartition des scores</source>
        <translation>Chart of how the scores are spread</translation>
    </message>
    <message>
        <source>Graphique des points perdus face au maître, partie après partie</source>
        <translation>Chart of the points lost against the master, game after game</translation>
    </message>
    <message>
        <source>1 partie</source>
        <translation>1 game</translation>
    </message>
    <message>
        <source>%1 parties</source>
        <translation>%1 games</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;Joueur :</source>
        <translation>&amp;Player:</translation>
    </message>
    <message>
        <source>Joueur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Graphiques</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Répartition</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Verdict du maître</source>
        <translation>The Master&apos;s Verdict</translation>
    </message>
    <message>
        <source>Les taux</source>
        <translation>The rates</translation>
    </message>
    <message>
        <source>Ce qui arrive</source>
        <translation>What happens</translation>
    </message>
    <message>
        <source>Part des parties</source>
        <translation>Share of games</translation>
    </message>
    <message>
        <source>Taux</source>
        <translation>Rates</translation>
    </message>
    <message>
        <source>Les parties, la plus récente en haut</source>
        <translation>The games, the latest at the top</translation>
    </message>
    <message>
        <source>&amp;Analyse de la partie</source>
        <translation>Game &amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Exporter...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Progression de %1</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source>L&apos;historique des parties n&apos;est pas tenu : il n&apos;y a rien à montrer.</source>
        <translation>No history of the games is kept: there is nothing to show.</translation>
    </message>
    <message>
        <source>Aucune partie gardée pour l&apos;instant : joue, et ta progression s&apos;affichera ici.</source>
        <translation>No game kept yet: play, and your progress will show here.</translation>
    </message>
    <message>
        <source>%1, moyenne %2, meilleur score %3, pire score %4.</source>
        <translation>%1, average %2, best score %3, worst score %4.</translation>
    </message>
    <message>
        <source>Points perdus face au maître : %1 en moyenne.</source>
        <translation>Points lost against the master: %1 on average.</translation>
    </message>
    <message>
        <source>Le maître étudie encore %1.</source>
        <translation>The master is still studying %1.</translation>
    </message>
    <message>
        <source>Bonus atteint</source>
        <translation>Bonus reached</translation>
    </message>
    <message>
        <source>Quinx réussi</source>
        <translation>Quinx made</translation>
    </message>
    <message>
        <source>Zéro %1</source>
        <translation>Zero %1</translation>
    </message>
    <message>
        <source>Le graphique n&apos;est pas disponible.</source>
        <translation>The chart is not available.</translation>
    </message>
    <message>
        <source>Pas encore de partie.</source>
        <translation>No game yet.</translation>
    </message>
    <message>
        <source>Exporter les parties de %1</source>
        <translation>Export %1&apos;s games</translation>
    </message>
    <message>
        <source>Fichiers CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Exporter les parties</source>
        <translation>Export the games</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bonus</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>points lost</translation>
    </message>
    <message>
        <source>Entraînement : pas encore de position jouée (Ctrl+E).</source>
        <translation>Training: no position played yet (Ctrl+E).</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>en baisse</source>
        <translation>falling</translation>
    </message>
    <message>
        <source>en hausse</source>
        <translation>rising</translation>
    </message>
    <message>
        <source>Entraînement : positions vues %1, réponses %2, points perdus par réponse %3 (sur les dernières %4, %5).</source>
        <translation>Training: positions seen %1, answers %2, points lost per answer %3 (over the last ones %4, %5).</translation>
    </message>
</context>
<context>
    <name>Sauvegarde</name>
    <message>
        <source>Enregistrement des scores</source>
        <translation>Saving the scores</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le dossier des scores est en lecture seule</source>
        <translation>the scores folder is read-only</translation>
    </message>
    <message>
        <source>le disque refuse l&apos;écriture</source>
        <translation>the disk refuses to write</translation>
    </message>
    <message>
        <source> : tes scores ne sont pas encore enregistrés. Le jeu réessaie tout seul.</source>
        <translation>: your scores are not saved yet. The game keeps trying by itself.</translation>
    </message>
    <message>
        <source>Le dossier des scores est en lecture seule : rien ne sera enregistré pendant cette séance de jeu.</source>
        <translation>The scores folder is read-only: nothing will be saved during this session.</translation>
    </message>
    <message>
        <source>Tout est de nouveau enregistré.</source>
        <translation>Everything is saved again.</translation>
    </message>
    <message>
        <source>les joueurs retirés ou la remise à zéro</source>
        <translation>the removed players or the reset</translation>
    </message>
    <message>
        <source>la dernière partie terminée</source>
        <translation>the last finished game</translation>
    </message>
    <message>
        <source>les %1 dernières parties terminées</source>
        <translation>the last %1 finished games</translation>
    </message>
    <message>
        <source>le nouveau joueur </source>
        <translation>the new player </translation>
    </message>
    <message>
        <source>les nouveaux joueurs </source>
        <translation>the new players </translation>
    </message>
    <message>
        <source>les réglages du son et des suggestions</source>
        <translation>the sound and suggestion settings</translation>
    </message>
    <message>
        <source>les derniers scores</source>
        <translation>the latest scores</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>   Scores non enregistrés !</source>
        <translation>   Scores not saved!</translation>
    </message>
    <message>
        <source>Le jeu n&apos;a pas pu enregistrer </source>
        <translation>The game could not save </translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Si tu quittes maintenant, ce sera perdu.</source>
        <translation>If you quit now, it will be lost.</translation>
    </message>
    <message>
        <source>Veux-tu réessayer d&apos;enregistrer ? (Non : quitter quand même)</source>
        <translation>Do you want to try saving again? (No: quit anyway)</translation>
    </message>
    <message>
        <source>le fichier des scores a été changé par un autre programme</source>
        <translation>the scores file was changed by another program</translation>
    </message>
    <message>
        <source>Le fichier des scores a été changé par un autre programme : pour ne pas l&apos;écraser, tes derniers scores ne sont pas enregistrés.</source>
        <translation>The scores file was changed by another program: so as not to overwrite it, your latest scores are not saved.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source> Voir le dernier lancer de dés </source>
        <translation> See the last throw of the dice </translation>
    </message>
    <message>
        <source> Voir les 10 meilleurs scores </source>
        <translation> See the Top 10 </translation>
    </message>
    <message>
        <source>Les 10 meilleurs scores</source>
        <translation>Top 10 scores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cette série</source>
        <translation>This Series</translation>
    </message>
    <message>
        <source>Scores de cette série</source>
        <translation>Scores of this series</translation>
    </message>
    <message>
        <source>Moyenne de cette série</source>
        <translation>Average of this series</translation>
    </message>
    <message>
        <source>Jeux</source>
        <translation>Games</translation>
    </message>
    <message>
        <source> Nouvelle partie </source>
        <translation> New game </translation>
    </message>
    <message>
        <source> Classement général </source>
        <translation> Overall ranking </translation>
    </message>
    <message>
        <source>Pas de score    </source>
        <translation>No score    </translation>
    </message>
    <message>
        <source>enregistré !    </source>
        <translation>recorded!    </translation>
    </message>
    <message>
        <source>Les 10 pires scores...</source>
        <translation>Worst 10 scores...</translation>
    </message>
    <message>
        <source>Trop c&apos;est trop !</source>
        <translation>Enough is enough!</translation>
    </message>
    <message>
        <source>La capacité maximale des scores temporaires est de 100 parties</source>
        <translation>The series can hold at most 100 games</translation>
    </message>
    <message>
        <source> n°  Score   Moyenne</source>
        <translation> no. Score   Average</translation>
    </message>
    <message>
        <source> Pour avoir les scores </source>
        <translation> To see the scores </translation>
    </message>
    <message>
        <source>  de cette série, il </source>
        <translation>  of this series, you </translation>
    </message>
    <message>
        <source>  faut terminer cette </source>
        <translation>  must finish this </translation>
    </message>
    <message>
        <source>   partie entamée... </source>
        <translation>   game first... </translation>
    </message>
    <message>
        <source>  faut d&apos;abord jouer ! </source>
        <translation>  must play first! </translation>
    </message>
    <message>
        <source>Moyenne de départ : </source>
        <translation>Starting average: </translation>
    </message>
    <message>
        <source> points</source>
        <translation> points</translation>
    </message>
    <message>
        <source>Un peu de patience...</source>
        <translation>A little patience...</translation>
    </message>
    <message>
        <source>Termine d&apos;abord ta partie en cours avant de connaître tes scores extrêmes.</source>
        <translation>Finish your current game before you see your extreme scores.</translation>
    </message>
    <message>
        <source>Scores extrêmes : </source>
        <translation>Extreme scores: </translation>
    </message>
    <message>
        <source> Maxi : </source>
        <translation> Maxi: </translation>
    </message>
    <message>
        <source> Mini : </source>
        <translation> Mini: </translation>
    </message>
    <message>
        <source>Nombre de Quinx : </source>
        <translation>Number of Quinx: </translation>
    </message>
    <message>
        <source> quinx en </source>
        <translation> quinx in </translation>
    </message>
    <message>
        <source> partie</source>
        <translation> game</translation>
    </message>
    <message>
        <source> Cette série :</source>
        <translation> This Series:</translation>
    </message>
    <message>
        <source>5 fois le 1 ----------- 5</source>
        <translation>Five 1s -------------- 5</translation>
    </message>
    <message>
        <source>5 fois le 2 ---------- 10</source>
        <translation>Five 2s ------------- 10</translation>
    </message>
    <message>
        <source>5 fois le 3 ---------- 15</source>
        <translation>Five 3s ------------- 15</translation>
    </message>
    <message>
        <source>5 fois le 4 ---------- 20</source>
        <translation>Five 4s ------------- 20</translation>
    </message>
    <message>
        <source>5 fois le 5 ---------- 25</source>
        <translation>Five 5s ------------- 25</translation>
    </message>
    <message>
        <source>5 fois le 6 ---------- 30</source>
        <translation>Five 6s ------------- 30</translation>
    </message>
    <message>
        <source>Bonus -------------- 40</source>
        <translation>Bonus -------------- 40</translation>
    </message>
    <message>
        <source>5 fois 6 au Brelan   30</source>
        <translation>Five 6s, Three of a Kind 30</translation>
    </message>
    <message>
        <source>Suite ---------------  30</source>
        <translation>Straight ------------ 30</translation>
    </message>
    <message>
        <source>Full -----------------  30</source>
        <translation>Full House ---------- 30</translation>
    </message>
    <message>
        <source>Carré --------------- 40</source>
        <translation>Four of a Kind ------ 40</translation>
    </message>
    <message>
        <source>Quinx --------------- 50</source>
        <translation>Quinx --------------- 50</translation>
    </message>
    <message>
        <source>Maxi ---------------- 30</source>
        <translation>Maxi ---------------- 30</translation>
    </message>
    <message>
        <source>Mini ---------------   29</source>
        <translation>Mini ---------------- 29</translation>
    </message>
    <message>
        <source>Total --------------  384</source>
        <translation>Total -------------- 384</translation>
    </message>
    <message>
        <source>Décomposition du score maximum</source>
        <translation>The maximum score, box by box</translation>
    </message>
    <message>
        <source>Clique sur ce petit dé !</source>
        <translation>Click on this little die!</translation>
    </message>
    <message>
        <source>Ta moyenne exacte : %1    </source>
        <translation>Your exact average: %1    </translation>
    </message>
    <message>
        <source>Changer de tableau : meilleurs ou pires scores</source>
        <translation>Switch tables: best or worst scores</translation>
    </message>
    <message>
        <source>OK : fermer le tableau des scores</source>
        <translation>OK: close the high scores</translation>
    </message>
    <message>
        <source>OK : fermer les scores de cette série</source>
        <translation>OK: close this series&apos; scores</translation>
    </message>
    <message>
        <source>%1. %2 : %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Les 10 pires scores</source>
        <translation>Worst 10 scores</translation>
    </message>
    <message>
        <source>%1 : aucun score.</source>
        <translation>%1: no score yet.</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cette série : termine d&apos;abord la partie entamée.</source>
        <translation>This series: finish the game under way first.</translation>
    </message>
    <message>
        <source>Cette série : aucune partie jouée.</source>
        <translation>This series: no game played yet.</translation>
    </message>
    <message>
        <source>partie %1 : %2</source>
        <translation>game %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n partie</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n parties</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message>
        <source>Cette série : %1, moyenne %2.</source>
        <translation>This series: %1, average %2.</translation>
    </message>
    <message>
        <source>Scores de cette série : moyenne %1, %2</source>
        <translation>Scores of this series: average %1, %2</translation>
    </message>
</context>
<context>
    <name>Tournoi</name>
    <message>
        <source>%1 se prépare à jouer...</source>
        <translation>%1 is getting ready to play...</translation>
    </message>
    <message>
        <source>%1 finit son tour,</source>
        <translation>%1 is finishing its turn,</translation>
    </message>
    <message>
        <source>puis le tournoi pourra s&apos;arrêter.</source>
        <translation>then the tournament can stop.</translation>
    </message>
    <message>
        <source>%1 joue.</source>
        <translation>%1 is playing.</translation>
    </message>
    <message>
        <source>Une touche ou un clic : plus vite !</source>
        <translation>A key or a click: faster!</translation>
    </message>
    <message>
        <source> Combien dois-je faire pour passer en tête ? </source>
        <translation> How much do I need to take the lead? </translation>
    </message>
    <message>
        <source> QUINX - TOURNOI EN COURS          Manche </source>
        <translation> QUINX - TOURNAMENT UNDER WAY          Round </translation>
    </message>
    <message>
        <source> sur </source>
        <translation> of </translation>
    </message>
    <message>
        <source>          Joueur </source>
        <translation>          Player </translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>TOURNOI EN COURS</source>
        <translation>TOURNAMENT UNDER WAY</translation>
    </message>
    <message>
        <source>Veux-tu arrêter ce tournoi en cours ?</source>
        <translation>Do you want to stop this tournament?</translation>
    </message>
    <message>
        <source> T O U R N O I</source>
        <translation> T O U R N A M E N T</translation>
    </message>
    <message>
        <source> points</source>
        <translation> points</translation>
    </message>
    <message>
        <source>         SCORE DE </source>
        <translation>         SCORE FOR </translation>
    </message>
    <message>
        <source>      Comment as-tu fait pour ne marquer aucun point ?</source>
        <translation>      How on earth did you score no points at all?</translation>
    </message>
    <message>
        <source>Allez je t&apos;en donne quand même un pour ne pas te ridiculiser...</source>
        <translation>Go on, I&apos;ll give you one anyway so you don&apos;t look silly...</translation>
    </message>
    <message>
        <source>Joueur suivant : </source>
        <translation>Next player: </translation>
    </message>
    <message>
        <source> point</source>
        <translation> point</translation>
    </message>
    <message>
        <source>   Continue </source>
        <translation>   Keep going </translation>
    </message>
    <message>
        <source> !</source>
        <translation>!</translation>
    </message>
    <message>
        <source>C&apos;est toi qui es en tête.</source>
        <translation>You&apos;re in the lead.</translation>
    </message>
    <message>
        <source> Calmos ! </source>
        <translation> Easy now! </translation>
    </message>
    <message>
        <source>Joue d&apos;abord</source>
        <translation>Play first,</translation>
    </message>
    <message>
        <source>il n&apos;y a pas encore</source>
        <translation>there is no</translation>
    </message>
    <message>
        <source>de score.</source>
        <translation>score yet.</translation>
    </message>
    <message>
        <source>   Courage </source>
        <translation>   Chin up </translation>
    </message>
    <message>
        <source>Tu n&apos;as que </source>
        <translation>You&apos;re only </translation>
    </message>
    <message>
        <source> de retard...</source>
        <translation> behind...</translation>
    </message>
    <message>
        <source>Pour passer en tête il te faut faire </source>
        <translation>To take the lead you need </translation>
    </message>
    <message>
        <source> Préparation au tournoi...</source>
        <translation> Getting the tournament ready...</translation>
    </message>
    <message>
        <source>Clique sur le nombre de parties de ce tournoi</source>
        <translation>Click on the number of games in this tournament</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Start Over</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ordinateur...</source>
        <translation>Computer...</translation>
    </message>
    <message>
        <source> Ajoute un joueur de l&apos;ordinateur : Maître, Habile ou Débutant </source>
        <translation> Adds a computer player: Master, Skilled or Beginner </translation>
    </message>
    <message>
        <source>Clique sur le nombre de participants à ce tournoi</source>
        <translation>Click on the number of players in this tournament</translation>
    </message>
    <message>
        <source>Nombre de joueurs : %1</source>
        <translation>Number of players: %1</translation>
    </message>
    <message>
        <source>Les prénoms des %1 joueurs sont sans la liste</source>
        <translation>The names of the %1 players are in the list</translation>
    </message>
    <message>
        <source>Clique sur les noms des %1 joueurs qui vont s&apos;affronter !</source>
        <translation>Click on the names of the %1 players who will face off!</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nouveau prénom</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Nouveau Prénom</source>
        <translation>New Name</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Autre...</source>
        <translation>Other...</translation>
    </message>
    <message>
        <source>Ah ça va pas être possible...</source>
        <translation>Ah, that won&apos;t be possible...</translation>
    </message>
    <message>
        <source>... car les prénoms qui commencent par « Ordi » sont réservés à l&apos;ordinateur.</source>
        <translation>... because names starting with “CPU” are kept for the computer.</translation>
    </message>
    <message>
        <source>... car ce prénom est déjà inscrit.</source>
        <translation>... because this name is already entered.</translation>
    </message>
    <message>
        <source>Désolé </source>
        <translation>Sorry </translation>
    </message>
    <message>
        <source>...mais ton prénom doit compter un maximum de 12 lettres</source>
        <translation>...but your name can have 12 letters at most</translation>
    </message>
    <message>
        <source>Est-ce que </source>
        <translation>Is </translation>
    </message>
    <message>
        <source> te convient ?</source>
        <translation> all right with you?</translation>
    </message>
    <message>
        <source>Maître</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Habile</source>
        <translation>Skilled</translation>
    </message>
    <message>
        <source>Débutant</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Ordi </source>
        <translation>CPU </translation>
    </message>
    <message>
        <source>Ordi</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Doucement sur le clavier !</source>
        <translation>Easy on the keyboard!</translation>
    </message>
    <message>
        <source>Et inscris plutôt des chiffres...</source>
        <translation>And type digits instead...</translation>
    </message>
    <message>
        <source>Erreur n° 6</source>
        <translation>Error no. 6</translation>
    </message>
    <message>
        <source>Dépassement de capacité</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Nombre de parties</source>
        <translation>Number of games</translation>
    </message>
    <message>
        <source>Un tournoi compte au moins une manche.</source>
        <translation>A tournament has at least one round.</translation>
    </message>
    <message>
        <source>Inscris un nombre de parties supérieur à 0.</source>
        <translation>Enter a number of games above 0.</translation>
    </message>
    <message>
        <source>Ta tatataaa !!!!</source>
        <translation>Ta-da-da-daaa!!!!</translation>
    </message>
    <message>
        <source>LE TOURNOI COMMENCE</source>
        <translation>THE TOURNAMENT BEGINS</translation>
    </message>
    <message>
        <source> manche</source>
        <translation> round</translation>
    </message>
    <message>
        <source> joueurs.</source>
        <translation> players.</translation>
    </message>
    <message>
        <source>, à toi l&apos;honneur !</source>
        <translation>, you go first!</translation>
    </message>
    <message>
        <source> Et le vainqueur est :</source>
        <translation> And the winner is:</translation>
    </message>
    <message>
        <source>  TOURNOI EN %1 MANCHE%2   -   CLASSEMENT FINAL</source>
        <translation>  TOURNAMENT OF %1 ROUND%2   -   FINAL RANKING</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source> TOURNOI - Classement temporaire après %1 manche%2 sur %3</source>
        <translation> TOURNAMENT - Standings after %1 round%2 of %3</translation>
    </message>
    <message>
        <source>TOURNOI</source>
        <translation>TOURNAMENT</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Joueur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Meilleur score</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>Moins bon</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>L&apos;ordinateur, niveau %1</source>
        <translation>The computer, %1 level</translation>
    </message>
    <message>
        <source> Moyenne exacte :  </source>
        <translation> Exact average:  </translation>
    </message>
    <message>
        <source>SCORES</source>
        <translation>SCORES</translation>
    </message>
    <message>
        <source>Cacher les scores</source>
        <translation>Hide the scores</translation>
    </message>
    <message>
        <source> Clique ici pour quelques infos... </source>
        <translation> Click here for a few tips... </translation>
    </message>
    <message>
        <source>  Joueur suivant : %1  </source>
        <translation>  Next player: %1  </translation>
    </message>
    <message>
        <source>Joueur suivant : Toto</source>
        <translation>Next player: Toto</translation>
    </message>
    <message>
        <source>On peut continuer</source>
        <translation>Let&apos;s carry on</translation>
    </message>
    <message>
        <source>Retour au jeu normal</source>
        <translation>Back to normal play</translation>
    </message>
    <message>
        <source>Vite, un autre Tournoi !</source>
        <translation>Another Tournament!</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Moyenne exacte :</source>
        <translation>Exact average:</translation>
    </message>
    <message>
        <source> points.</source>
        <translation> points.</translation>
    </message>
    <message>
        <source>Petits trucs sympas...</source>
        <translation>Handy little tricks...</translation>
    </message>
    <message>
        <source>Un clic sur le prénom = les scores du joueur</source>
        <translation>A click on the name = the player&apos;s scores</translation>
    </message>
    <message>
        <source>Le curseur sur la moyenne OU un clic = la moyenne EXACTE</source>
        <translation>The pointer on the average OR a click = the EXACT average</translation>
    </message>
    <message>
        <source>%p %</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Nombre de Joueurs</source>
        <translation>Number of Players</translation>
    </message>
    <message>
        <source>&amp;Maître : il joue parfaitement</source>
        <translation>&amp;Master: plays perfectly</translation>
    </message>
    <message>
        <source>&amp;Habile : il joue bien</source>
        <translation>&amp;Skilled: plays well</translation>
    </message>
    <message>
        <source>&amp;Débutant : il joue simplement</source>
        <translation>&amp;Beginner: plays simply</translation>
    </message>
    <message>
        <source>Prénoms</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Nombre de Parties</source>
        <translation>Number of Games</translation>
    </message>
    <message>
        <source> Un joueur de l&apos;ordinateur </source>
        <translation> A computer player </translation>
    </message>
    <message>
        <source>%1 (pas encore)</source>
        <translation>%1 (not yet)</translation>
    </message>
    <message>
        <source>Le trophée du vainqueur</source>
        <translation>The winner&apos;s trophy</translation>
    </message>
    <message>
        <source>Joueurs choisis : %1 sur %2</source>
        <translation>Players chosen: %1 of %2</translation>
    </message>
    <message>
        <source>%1. %2 : moyenne %3</source>
        <translation>%1. %2: average %3</translation>
    </message>
    <message>
        <source>Classement final.</source>
        <translation>Final standings.</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Joueur suivant : %1.</source>
        <translation>Next player: %1.</translation>
    </message>
    <message>
        <source>Premiers ex æquo : %1.</source>
        <translation>Tied for first: %1.</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Et le vainqueur est : %1 !</source>
        <translation>And the winner is: %1!</translation>
    </message>
    <message>
        <source>%1 : moyenne %2</source>
        <translation>%1: average %2</translation>
    </message>
    <message>
        <source>Classement après %1 sur %2.</source>
        <translation>Standings after %1 of %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n manche</source>
        <translation>
            <numerusform>%n round</numerusform>
            <numerusform>%n rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n manches</source>
        <translation>
            <numerusform>%n round</numerusform>
            <numerusform>%n rounds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Visionneuse</name>
    <message>
        <source>Aide du Quinx</source>
        <translation>Quinx Help</translation>
    </message>
    <message>
        <source>« &amp;Précédente</source>
        <translation>« &amp;Previous</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Sui&amp;vante »</source>
        <translation>&amp;Next »</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>&amp;Accueil</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>Page d&apos;accueil de l&apos;aide</source>
        <translation>Help home page</translation>
    </message>
    <message>
        <source>Volets de l&apos;aide</source>
        <translation>Help panes</translation>
    </message>
    <message>
        <source>Sommaire et index</source>
        <translation>Contents and index</translation>
    </message>
    <message>
        <source>Sommaire</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Mot-clé :</source>
        <translation>&amp;Keyword:</translation>
    </message>
    <message>
        <source>Mot-clé à chercher dans l&apos;index</source>
        <translation>Keyword to look up in the index</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Page d&apos;aide</source>
        <translation>Help page</translation>
    </message>
</context>
</TS>
