#!/usr/bin/python3
# Plays a whole game of Quinx by ear, as a blind player with the Orca screen reader would: it only
# presses keys (xdotool) and only reads what Orca spoke (its speech log), never the window or the
# accessibility tree. Its player keeps the most frequent face, throws three times, asks the sheet
# (key F) for what each free category would score, tabs to the best one by the names Orca speaks,
# enters it, and answers every box with Enter. When a combination is announced it takes it with Enter
# and presses Enter again at once for the next throw, as a fast player does: the entry must still
# be said, before the next throw.
# It fails when Orca did not say the dice of a throw, a die kept, an entry with its points and the
# total, or the end of the game, and when Orca ever said "Bidon".
#
# Usage: tools/orca_play.sh [path/to/quinx]     (sets up Xvfb, D-Bus, AT-SPI, Orca and the game)
#        /usr/bin/python3 tools/orca_play.py --speech FILE [--name ANNE] [--timeout 900]
#        (in a session where Orca writes what it speaks to FILE and the game is up)
import argparse
import collections
import re
import subprocess
import sys
import time

# What Orca says of the game, in each of its languages (--lang).
WORDS = {
    "fr": dict(
        THROW=r"^notification Essai ([123]) : ([1-6]), ([1-6]), ([1-6]), ([1-6]), ([1-6])",
        KEPT=r"^notification Dé ([1-5]) (gardé|relâché) : ([1-6])\.",
        KEEP_WORDS=("gardé", "relâché"),
        ENTRY=r"(?:^notification |\. )([^.:]+?) : (\d+) points?\.(?: Bonus gagné : 40 points\.)? Total (\d+)\.",
        SHEET=r"^notification Cases libres : (.+?)\. Sous-total",
        PART=" : ",
        FOCUS=r"^(.+?) : libre push button",
        MOVED=r"(Suite|Full|Carré|Quinx) !|Suggestion :",
        END=r"^notification .*Partie terminée : (\d+) points?\.",
        NEW_PLAYER=r"Nouveau Joueur push button",
        NAME_FIELD=r"Inscris ton prénom",
        THROW_BUTTON=r"Lancer le dé push button",
        BUTTONS={"Brelan": "Brelan", "Suite": "Suite 30", "Full": "Full 30", "Carré": "Carré 40",
                 "Quinx": "Quinx 50", "Maxi": "Maxi", "Mini": "Mini",
                 **{f"les {k}": str(k) for k in range(1, 7)}},
        SINK="Bidon",
    ),
    "en": dict(
        THROW=r"^notification Throw ([123]): ([1-6]), ([1-6]), ([1-6]), ([1-6]), ([1-6])",
        KEPT=r"^notification Die ([1-5]) (kept|released): ([1-6])\.",
        KEEP_WORDS=("kept", "released"),
        ENTRY=r"(?:^notification |\. )([^.:]+?): (\d+) points?\.(?: Bonus won: 40 points\.)? Total (\d+)\.",
        SHEET=r"^notification Free boxes: (.+?)\. Subtotal",
        PART=" for ",
        FOCUS=r"^(.+?): free push button",
        MOVED=r"(Straight|Full House|Four of a Kind|Quinx)!|Suggestion:",
        END=r"^notification .*Game over: (\d+) points?\.",
        NEW_PLAYER=r"New Player push button",
        NAME_FIELD=r"Enter your name",
        THROW_BUTTON=r"Roll the dice push button",
        BUTTONS={"Three of a Kind": "3 Alike", "Straight": "Str. 30", "Full House": "Full H. 30",
                 "Four of a Kind": "4 Alike 40", "Quinx": "Quinx 50", "Maxi": "Maxi", "Mini": "Mini",
                 **{w: str(k) for k, w in enumerate(["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"], 1)}},
        SINK="Dummy",
    ),
}
W = WORDS["fr"]


def words(lang):
    global W, THROW, KEPT, ENTRY, SHEET, FOCUS, MOVED, END, BUTTONS
    W = WORDS[lang]
    THROW, KEPT, ENTRY, SHEET, FOCUS, MOVED, END = (re.compile(W[k]) for k in
                                                    ("THROW", "KEPT", "ENTRY", "SHEET", "FOCUS", "MOVED", "END"))
    BUTTONS = W["BUTTONS"]


words("fr")


class Failure(Exception):
    pass


def log(*parts):
    print(time.strftime("%H:%M:%S"), *parts, flush=True)


class Ear:
    """What Orca said, utterance by utterance, from its speech log."""

    def __init__(self, path):
        self.path = path
        self.seen = 0
        self.last = ""

    def all(self):
        try:
            text = open(self.path, encoding="utf-8", errors="replace").read()
        except FileNotFoundError:
            return []
        parts = text.split("SPEECH OUTPUT: '")[1:]
        out = []
        for p in parts:
            p = p.rstrip()
            p = re.sub(r"'( \{.*\})?$", "", p, flags=re.S)
            out.append(p.replace("\n", " "))
        return out

    def new(self):
        said = self.all()
        fresh = said[self.seen:]
        self.seen = len(said)
        return fresh

    def wait(self, pattern, timeout=8.0, on_alert=None):
        """Waits for an utterance matching pattern; an alert (a message box) is answered on the way."""
        end = time.time() + timeout
        while time.time() < end:
            for line in self.new():
                log(f"  Orca : « {line} »")
                m = pattern.search(line)
                self.last = line
                if m:
                    return m
                if line.startswith("alert") and on_alert:
                    on_alert()
                    end = time.time() + timeout
            time.sleep(0.1)
        return None


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    time.sleep(0.35)


class Player:
    def __init__(self, ear, name):
        self.ear = ear
        self.name = name
        self.faults = []
        self.thrown_ahead = False

    def fault(self, text):
        log("ÉCHEC : " + text)
        self.faults.append(text)

    def answer_box(self):
        time.sleep(0.6)  # the box reads its text; Enter answers OK or Oui
        log("  -> Entrée (boîte)")
        key("Return")

    def start(self):
        if not self.ear.wait(re.compile(W["NEW_PLAYER"]), 120):
            raise Failure("Orca never said the selection window's 'Nouveau Joueur'")
        key("Return")
        if not self.ear.wait(re.compile(W["NAME_FIELD"]), 10):
            raise Failure("Orca never said the new player's name field")
        subprocess.run(["xdotool", "type", "--delay", "60", self.name], check=True)
        key("Return")
        if not self.ear.wait(re.compile(W["THROW_BUTTON"]), 15):
            raise Failure("Orca never said the throw button when the game window came")

    def throw(self, number):
        m = None
        if self.thrown_ahead:
            # Pressed already, right after the entry: its dice may come in one notice with it.
            self.thrown_ahead = False
            m = re.search(THROW.pattern.replace("^notification ", r"(?:^notification |\. )"), self.ear.last)
        else:
            key("Return")
        m = m or self.ear.wait(THROW, on_alert=self.answer_box)
        if not m:
            self.fault(f"Orca did not say the dice of throw {number}")
            return None
        if int(m.group(1)) != number:
            self.fault(f"Orca said throw {m.group(1)} for throw {number}")
        return [int(m.group(i)) for i in range(2, 7)]

    def keep(self, faces, kept):
        best = collections.Counter(faces).most_common(1)[0][0]
        for i, f in enumerate(faces):
            if (f == best) != kept[i]:
                key(str(i + 1))
                m = self.ear.wait(KEPT)
                want = W["KEEP_WORDS"][0 if f == best else 1]
                if not m or m.group(1) != str(i + 1) or m.group(2) != want or m.group(3) != str(f):
                    self.fault(f"Orca did not say 'Dé {i + 1} {want} : {f}'")
                kept[i] = f == best

    def choose(self):
        key("f")
        m = self.ear.wait(SHEET)
        if not m:
            self.fault("Orca did not read the sheet on F")
            return None
        best, points = None, -1
        for part in re.split(r" ?; ", m.group(1)):
            name, _, value = part.rpartition(W["PART"])
            value = int(value.split()[0])
            if value > points:
                best, points = name, value
        return best, points

    def enter(self, spoken):
        caption = BUTTONS.get(spoken, spoken)
        for _ in range(40):
            key("Tab")
            m = self.ear.wait(FOCUS, 3)
            if m and m.group(1) == caption:
                break
        else:
            raise Failure(f"Tab never reached the category {caption!r}")
        key("Return")
        return self.ear.wait(ENTRY, 10, on_alert=self.answer_box)

    def turn(self, n):
        log(f"--- tour {n}")
        kept = [False] * 5
        for t in (1, 2, 3):
            faces = self.throw(t)
            if faces is None:
                return False
            if n == 13 and t == 3:
                break  # the last category enters itself
            if t < 3 and MOVED.search(self.ear.last):
                # A combination announced: the focus is on its category, Enter takes it; a fast
                # player presses Enter again at once for the next throw (the entry is said first).
                key("Return")
                if n < 13:
                    key("Return")
                    self.thrown_ahead = True
                m = self.ear.wait(ENTRY, 10, on_alert=self.answer_box)
                if not m:
                    self.fault("Orca did not say the entry of the announced combination")
                else:
                    log(f"  => {m.group(1)} : {m.group(2)} points, total {m.group(3)}")
                return True
            if t < 3:
                self.keep(faces, kept)
        if n == 13:
            m = ENTRY.search(self.ear.last) or self.ear.wait(ENTRY, 10, on_alert=self.answer_box)
            if not m:
                self.fault("Orca did not say the last entry")
            else:
                log(f"  => {m.group(1)} : {m.group(2)} points, total {m.group(3)}")
            return True
        choice = self.choose()
        if not choice:
            return False
        spoken, points = choice
        m = self.enter(spoken)
        if not m:
            self.fault(f"Orca did not say the entry of {spoken}")
        elif m.group(1).lower() != spoken.lower() or int(m.group(2)) != points:
            self.fault(f"Orca said {m.group(0)!r} for {spoken} ({points} points)")
        else:
            log(f"  => {m.group(1)} : {points} points, total {m.group(3)}")
        return True

    def play(self):
        self.start()
        for n in range(1, 14):
            self.turn(n)
        m = END.search(self.ear.last) or self.ear.wait(END, 30, on_alert=self.answer_box)
        if not m:
            self.fault("Orca did not say the end of the game with its score")
        else:
            log(f"Partie terminée : {m.group(1)} points")
        # The boxes of the end of the game, then the records panel.
        end = time.time() + 10
        while time.time() < end:
            if self.ear.wait(re.compile(r"^alert"), 2):
                self.answer_box()
        # OK closes the records panel: the focus goes to a control Orca names.
        key("Return")
        if not self.ear.wait(re.compile(r"push button"), 5):
            self.fault("after the records panel, Orca named no focused control")
        said = self.ear.all()
        if any(W["SINK"] in s for s in said):
            self.fault(f"Orca said '{W['SINK']}'")
        # Nothing said twice in a row, nor an empty notification.
        for a, b in zip(said, said[1:]):
            if a == b and a.startswith("notification"):
                self.fault(f"Orca said twice in a row: {a!r}")
        if any(s.strip() == "notification" or s.startswith("notification.") for s in said):
            self.fault("Orca read an empty notification")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--speech", required=True)
    ap.add_argument("--name", default="ANNE")
    ap.add_argument("--timeout", type=float, default=900)
    ap.add_argument("--lang", default="fr", choices=sorted(WORDS))
    args = ap.parse_args()
    words(args.lang)
    player = Player(Ear(args.speech), args.name)
    try:
        player.play()
    except Failure as e:
        player.fault(str(e))
    if player.faults:
        log(f"{len(player.faults)} échec(s)")
        return 1
    log("Partie jouée au clavier, tout entendu.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
