#!/usr/bin/python3
# Plays around the game by ear with the Orca screen reader, as a blind player would (keys only,
# Orca's speech log only; see tools/orca_play.py for the game itself): a whole ordinary game, then
# the records panel (its top-ten rows reached with Tab, the smiley's switch, "Cette série"), the
# general ranking (its rows and cells), the help window's explanations, and a tournament of one game
# against a computer (the setup, the player's game, the computer's throws and entries, the
# standings and the winner).
# It fails when Orca did not say one of these, when it said old speech again after the ranking
# closed, and on the faults tools/orca_play.py looks for (an empty notification, a notice twice).
#
# Usage: tools/orca_tournament.sh [path/to/quinx]   (sets up Xvfb, D-Bus, AT-SPI, Orca and the game)
import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_play  # noqa: E402
from orca_play import Ear, Failure, Player, key, log  # noqa: E402

# What Orca says around the game, in each language. NAME is the player's name, in any case.
AROUND = {
    "fr": dict(
        TOP_ROW=r"^1\. {NAME} : \d+ points? label",
        SMILEY=r"Changer de tableau",
        WORST=r"^notification Les 10 pires scores : 1\. {NAME} : \d+ points?\.",
        SERIES_BUTTON=r"^Cette série push button",
        SERIES=r"^notification Cette série : 1 partie, moyenne \d+\. Partie 1 : \d+ points?\.",
        SERIES_LIST=r"Scores de cette série : moyenne \d+, ",
        RANKING_ROW=r"1\. {NAME} : moyenne \d+, meilleur score \d+, moins bon \d+, 1 jeu",
        RANKING_CELL=r"^{NAME}, Moyenne : \d+",
        RANKING_COUNT=r"^{NAME}, Nbre de jeux : 1",
        HELP_TARGET=r"^Full 30 push button",
        HELP_TEXT=r"^notification [A-ZÀ-Ü0-9' ]{{4,}} ",
        SETUP=r"Clique sur le nombre de participants",
        COUNT_BUTTON=r"^2 push button",
        NAMES=r"Clique sur les noms des 2 joueurs",
        PLAYER_BUTTON=r"^{NAME} push button",
        COMPUTER_BUTTON=r"^Ordinateur\.\.\. push button",
        LEVEL=r"Débutant : il joue simplement",
        GAMES_BUTTON=r"^1 push button",
        BEGINS=r"LE TOURNOI COMMENCE",
        PLAYS=r"Ordi Débutant joue\.",
        CPU_THROW=r"^notification Essai 1 : ",
        CPU_ENTRY=r"^notification (Les [1-6]|Brelan|Suite|Full|Carré|Quinx|Maxi|Mini) : \d+ points?\. Total \d+\.",
        CPU_END=r"Ordi Débutant termine sa partie : \d+ points?\.",
        STANDINGS=r"Classement final\. 1\. ({NAME}|Ordi Débutant) : moyenne \d+ ; 2\. ({NAME}|Ordi Débutant) : "
                  r"moyenne \d+\.",
        WINNER=r"Et le vainqueur est : ({NAME}|Ordi Débutant) !|Premiers ex æquo",
    ),
    "en": dict(
        TOP_ROW=r"^1\. {NAME}: \d+ points? label",
        SMILEY=r"Switch tables",
        WORST=r"^notification Worst 10 scores: 1\. {NAME}: \d+ points?\.",
        SERIES_BUTTON=r"^This Series push button",
        SERIES=r"^notification This series: 1 game, average \d+\. Game 1: \d+ points?\.",
        SERIES_LIST=r"Scores of this series: average \d+, ",
        RANKING_ROW=r"1\. {NAME}: average \d+, best score \d+, worst \d+, 1 game",
        RANKING_CELL=r"^{NAME}, Average: \d+",
        RANKING_COUNT=r"^{NAME}, Games: 1",
        HELP_TARGET=r"^Full H\. 30 push button",
        HELP_TEXT=r"^notification [A-Z0-9' ]{{4,}} ",
        SETUP=r"Click on the number of players",
        COUNT_BUTTON=r"^2 push button",
        NAMES=r"Click on the names of the 2 players",
        PLAYER_BUTTON=r"^{NAME} push button",
        COMPUTER_BUTTON=r"^Computer\.\.\. push button",
        LEVEL=r"Beginner: plays simply",
        GAMES_BUTTON=r"^1 push button",
        BEGINS=r"THE TOURNAMENT BEGINS",
        PLAYS=r"CPU Beginner is playing\.",
        CPU_THROW=r"^notification Throw 1: ",
        CPU_ENTRY=r"^notification (Ones|Twos|Threes|Fours|Fives|Sixes|Three of a Kind|Straight|Full House|"
                  r"Four of a Kind|Quinx|Maxi|Mini): \d+ points?\. Total \d+\.",
        CPU_END=r"CPU Beginner ends the game: \d+ points?\.",
        STANDINGS=r"Final standings\. 1\. ({NAME}|CPU Beginner): average \d+; 2\. ({NAME}|CPU Beginner): "
                  r"average \d+\.",
        WINNER=r"And the winner is: ({NAME}|CPU Beginner)!|Tied for first",
    ),
}


class Listener(Player):
    def __init__(self, ear, name, lang):
        super().__init__(ear, name)
        # The player's name as the windows write it (its case varies with the window).
        self.A = {k: re.compile(v.format(NAME="(?i:" + re.escape(name) + ")")) for k, v in AROUND[lang].items()}

    def hear(self, what, timeout=10.0, text=None):
        m = self.ear.wait(self.A[what], timeout, on_alert=self.answer_box)
        if not m:
            self.fault(text or f"Orca did not say {self.A[what].pattern!r}")
        return m

    def tab_to(self, what, tries=30, keys=("Tab",)):
        """Tabs until Orca names the control sought (or names it already: what it says now first)."""
        time.sleep(1)
        for line in self.ear.new():
            log(f"  Orca : « {line} »")
            if self.A[what].search(line):
                return True
        for _ in range(tries):
            key(*keys)
            if self.ear.wait(self.A[what], 2.5):
                return True
        self.fault(f"Tab never reached {self.A[what].pattern!r}")
        return False

    def game(self):
        for n in range(1, 14):
            self.turn(n)

    def ordinary_game(self):
        self.start()
        self.game()
        m = orca_play.END.search(self.ear.last) or self.ear.wait(orca_play.END, 30, on_alert=self.answer_box)
        if not m:
            self.fault("Orca did not say the end of the game with its score")
        # The boxes of the end of the game; then the records panel shows.
        end = time.time() + 10
        while time.time() < end:
            if self.ear.wait(re.compile(r"^alert"), 2):
                self.answer_box()

    def records_panel(self):
        log("--- le panneau des records")
        self.tab_to("TOP_ROW")
        if self.tab_to("SMILEY"):
            key("Return")
            self.hear("WORST", text="the smiley's switch to the worst ten was not said")
            key("Return")  # and back to the best ten
            time.sleep(2)
        if self.tab_to("SERIES_BUTTON"):
            key("Return")
            self.hear("SERIES", text="'Cette série' was not said with its average and count")
            self.tab_to("SERIES_LIST", tries=12)

    def ranking(self):
        log("--- le classement général")
        key("F12")
        self.hear("RANKING_ROW", 15, "the ranking's first row was not said with its place, name and average")
        self.tab_to("RANKING_CELL")
        self.tab_to("RANKING_COUNT")
        key("Escape")
        time.sleep(1)
        before = self.ear.all()
        time.sleep(6)
        self.ear.wait(re.compile(r"^$"), 0.5)
        after = self.ear.all()[len(before):]
        old = set(s for s in before if s.startswith("notification"))
        for s in after:
            if s.startswith("notification") and s in old:
                self.fault(f"after the ranking closed, Orca said again: {s!r}")

    def help_window(self):
        log("--- l'aide du jeu")
        key("ctrl+F1")
        time.sleep(2)
        for _ in range(20):
            key("Tab")
            if self.ear.wait(self.A["HELP_TARGET"], 2.5):
                key("Return")
                if m := self.ear.wait(self.A["HELP_TEXT"], 6):
                    # Said once: not besides in a reading of the window around the focus.
                    text = self.ear.last[len("notification "):].split()[:4]
                    time.sleep(2)
                    self.ear.wait(re.compile(r"^$"), 0.5)
                    near = [s for s in self.ear.all()[-8:] if not s.startswith("notification")]
                    if any(" ".join(text) in " ".join(s.split()) for s in near):
                        self.fault(f"the help's explanation was said twice: {' '.join(text)}...")
                    break
        else:
            self.fault("the help window never said an explanation")
        key("Escape")
        time.sleep(2)

    def tournament(self):
        log("--- le tournoi")
        key("F3")
        self.hear("SETUP", 15, "the setup's instruction was not said")
        if not self.tab_to("COUNT_BUTTON"):
            raise Failure("no way to choose two players")
        key("Return")
        self.hear("NAMES", 10, "the names tab's instruction was not said")
        self.tab_to("PLAYER_BUTTON")
        key("Return")
        self.tab_to("COMPUTER_BUTTON")
        key("Return")
        for _ in range(4):
            if self.ear.wait(self.A["LEVEL"], 2):
                key("Return")
                break
            key("Down")
        else:
            raise Failure("the computer's levels were never said")
        if not self.tab_to("GAMES_BUTTON"):
            raise Failure("no way to choose one game")
        key("Return")
        if not self.ear.wait(self.A["BEGINS"], 10):
            self.fault("the tournament's start was not said")
        self.answer_box()
        self.ear.wait(re.compile(orca_play.W["THROW_BUTTON"]), 10)
        self.game()
        log("--- l'ordinateur joue")
        # Its start may come in one notice with the player's last entry, already heard.
        if not any(self.A["PLAYS"].search(s) for s in self.ear.all()):
            self.hear("PLAYS", 60, "the computer's game was not said to start")
        self.hear("CPU_THROW", 30, "the computer's throw was not said")
        self.hear("CPU_ENTRY", 30, "the computer's entry was not said")
        self.hear("CPU_END", 300, "the computer's end was not said")
        self.hear("STANDINGS", 30, "the standings were not said with each place, name and average")
        if not self.A["WINNER"].search(self.ear.last):  # often in the standings' notice
            self.hear("WINNER", 15, "the winner's name was not said")

    def checks(self):
        said = self.ear.all()
        for a, b in zip(said, said[1:]):
            if a == b and a.startswith("notification"):
                self.fault(f"Orca said twice in a row: {a!r}")
        if any(s.strip() == "notification" or s.startswith("notification.") for s in said):
            self.fault("Orca read an empty notification")
        if any(orca_play.W["SINK"] in s for s in said):
            self.fault(f"Orca said '{orca_play.W['SINK']}'")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--speech", required=True)
    ap.add_argument("--name", default="ANNE")
    ap.add_argument("--lang", default="fr", choices=sorted(AROUND))
    args = ap.parse_args()
    orca_play.words(args.lang)
    p = Listener(Ear(args.speech), args.name, args.lang)
    try:
        p.ordinary_game()
        p.records_panel()
        p.ranking()
        p.help_window()
        p.tournament()
    except Failure as e:
        p.fault(str(e))
    p.checks()
    if p.faults:
        log(f"{len(p.faults)} échec(s)")
        return 1
    log("Tournoi, records, classement et aide joués au clavier, tout entendu.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
