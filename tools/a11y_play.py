#!/usr/bin/python3
# Plays whole games of Quinx (one unless told) through the accessibility bus alone (AT-SPI, what Orca uses), as a
# blind player would: it reads the windows, the dice and the score sheet by their accessible names,
# roles and states, presses buttons and dice through their actions, types through the editable text
# interface, and reads and answers every message box. It prints what it read and what it did.
# Its player keeps the most frequent face, throws three times and enters the free category that
# scores most (answering "Oui" when the game asks whether to enter a 0).
#
# Usage: tools/a11y_play.sh [-- --games 2]    (sets up Xvfb, the D-Bus and AT-SPI buses and the game, then runs this)
#        /usr/bin/python3 tools/a11y_play.py [--name ANNE] [--games N] [--timeout 600] [--dump]
#        (in a session where the game already runs with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
# Needs python3-pyatspi. Exits 0 once the games of 13 turns have been played to their end and the
# end-of-game boxes and the records table are closed, 1 on anything the bus failed to give.
import argparse
import collections
import re
import sys
import time

import pyatspi

FACES = {"un": 1, "deux": 2, "trois": 3, "quatre": 4, "cinq": 5, "six": 6}
DIE = re.compile(r"^Dé ([1-5]) : (\w+), (gardé|libre)$")
CATEGORY = re.compile(r"^(.+) : (libre|\d+ points?)$")
POLL = 0.15


class Failure(Exception):
    pass


def log(*parts):
    print(time.strftime("%H:%M:%S"), *parts, flush=True)


def states(acc):
    return acc.getState()


def has(acc, state):
    try:
        return states(acc).contains(state)
    except Exception:
        return False


def showing(acc):
    return has(acc, pyatspi.STATE_SHOWING)


def enabled(acc):
    return has(acc, pyatspi.STATE_ENABLED) and has(acc, pyatspi.STATE_SENSITIVE)


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:
        return []


def walk(acc, depth=0):
    for c in children(acc):
        yield c
        if depth < 12:
            yield from walk(c, depth + 1)


def find_all(acc, role=None, pred=lambda a: True):
    out = []
    for a in walk(acc):
        try:
            if (role is None or a.getRole() == role) and pred(a):
                out.append(a)
        except Exception:
            pass
    return out


def action_names(acc):
    try:
        ai = acc.queryAction()
    except NotImplementedError:
        return []
    return [ai.getName(i) for i in range(ai.nActions)]


def do(acc, *wanted):
    """Runs the first of the wanted actions the control offers (Press, Toggle, ...)."""
    try:
        ai = acc.queryAction()
    except NotImplementedError:
        raise Failure(f"no action interface on [{acc.getRoleName()}] {acc.name!r}")
    names = [ai.getName(i) for i in range(ai.nActions)]
    for w in wanted:
        if w in names:
            ai.doAction(names.index(w))
            return w
    raise Failure(f"none of {wanted} on [{acc.getRoleName()}] {acc.name!r}; it offers {names}")


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return ""


def dump(acc, depth=0):
    st = [pyatspi.stateToString(s) for s in states(acc).getStates()]
    st = [s for s in st if s in ("checked", "enabled", "focused", "showing", "active", "modal", "editable")]
    print("  " * depth + f"[{acc.getRoleName()}] {acc.name!r} desc={acc.description!r} "
          f"states={','.join(st)} actions={action_names(acc)}")
    for c in children(acc):
        dump(c, depth + 1)


class Player:
    def __init__(self, name, games, timeout, dump_tree):
        self.name = name
        self.target = games
        self.games = 0
        self.deadline = time.time() + timeout
        self.dump_tree = dump_tree
        self.dump_end = dump_tree
        self.app = None
        self.turns = 0            # categories entered
        self.throws = 0           # throws in the current turn
        self.boxes = 0
        self.finished = False
        self.controls = None
        self.free_before = set()

    # --- the application and its windows ------------------------------------------------------
    def find_app(self):
        while time.time() < self.deadline:
            desk = pyatspi.Registry.getDesktop(0)
            for app in children(desk):
                if app.name == "Quinx":
                    log(f"Application trouvée sur le bus : {app.name!r}")
                    return app
            time.sleep(0.3)
        raise Failure("the game never appeared on the accessibility bus")

    def windows(self):
        return [w for w in children(self.app) if showing(w)]

    def check_window_roles(self):
        for w in self.windows():
            if w.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT,
                                   pyatspi.ROLE_WINDOW):
                raise Failure(f"a top-level window reports the role {w.getRoleName()!r}: {w.name!r}")

    # --- message boxes ------------------------------------------------------------------------
    def answer_alert(self, box):
        title = box.name
        text = box.description
        labels = [l.name for l in find_all(box, pyatspi.ROLE_LABEL, lambda a: a.name.strip())]
        if not text.strip() and not labels:
            raise Failure(f"the message box {title!r} has no readable text")
        buttons = {b.name: b for b in find_all(box, pyatspi.ROLE_PUSH_BUTTON, enabled)}
        self.boxes += 1
        log(f"BOÎTE « {title.strip()} » : {(text or ' / '.join(labels)).strip()!r}  boutons={list(buttons)}")
        for choice in ("OK", "Oui", "Non"):
            if choice in buttons:
                do(buttons[choice], "Press")
                log(f"  -> j'appuie sur « {choice} »")
                self.wait_gone(box)
                return
        raise Failure(f"the message box {title!r} offers no OK, Oui or Non: {list(buttons)}")

    def wait_gone(self, acc):
        for _ in range(100):
            if not showing(acc):
                return
            time.sleep(POLL)

    # --- the selection and new-player windows -------------------------------------------------
    def selection(self, win):
        named = find_all(win, pyatspi.ROLE_PUSH_BUTTON,
                         lambda b: enabled(b) and b.name.startswith(self.name + ","))
        if named:
            log(f"Fenêtre « {win.name} » : je choisis « {named[0].name} »")
            do(named[0], "Press")
            self.wait_gone(win)
            return
        new = find_all(win, pyatspi.ROLE_PUSH_BUTTON, lambda b: enabled(b) and b.name == "Nouveau Joueur")
        if not new:
            raise Failure(f"no button 'Nouveau Joueur' in {win.name!r}")
        slots = [b.name for b in find_all(win, pyatspi.ROLE_PUSH_BUTTON) if b.name]
        log(f"Fenêtre « {win.name} » : places {slots}")
        log("  -> j'appuie sur « Nouveau Joueur »")
        do(new[0], "Press")
        for _ in range(50):
            if any(w.name == "Nouveau Joueur" for w in self.windows()):
                return
            time.sleep(POLL)

    def new_player(self, win):
        fields = find_all(win, pyatspi.ROLE_TEXT, lambda a: has(a, pyatspi.STATE_EDITABLE))
        if not fields:
            raise Failure(f"no editable text field in {win.name!r}")
        field = fields[0]
        log(f"Fenêtre « {win.name} » : champ [{field.getRoleName()}] {field.name!r}")
        field.queryEditableText().setTextContents(self.name)
        log(f"  -> je tape « {self.name} » ; le champ contient « {text_of(field)} »")
        buttons = find_all(win, pyatspi.ROLE_PUSH_BUTTON, lambda b: showing(b) and b.name.strip())
        log(f"  boutons : {[(b.name, 'actif' if enabled(b) else 'inactif') for b in buttons]}")
        ok = [b for b in buttons if enabled(b) and b.name in ("OK", "On peut y aller !")]
        if not ok:
            raise Failure(f"no enabled OK button in {win.name!r}")
        do(ok[0], "Press")
        log(f"  -> j'appuie sur « {ok[0].name} »")
        self.wait_gone(win)

    # --- the game window ----------------------------------------------------------------------
    def read_game(self, win):
        # The dice and the category buttons stay the same objects for the whole game: find them once.
        if self.controls is None:
            self.controls = (find_all(win, pyatspi.ROLE_CHECK_BOX, lambda a: DIE.match(a.name)),
                             find_all(win, pyatspi.ROLE_PUSH_BUTTON, lambda a: CATEGORY.match(a.name)))
        dice = {}
        for cb in self.controls[0]:
            m = DIE.match(cb.name)
            if not m:
                raise Failure(f"a die now reads {cb.name!r}")
            kept = m.group(3) == "gardé"
            if kept != has(cb, pyatspi.STATE_CHECKED):
                raise Failure(f"die {cb.name!r} reports checked={not kept}")
            dice[int(m.group(1))] = (FACES.get(m.group(2), 0), kept, cb)
        cats = []
        for b in self.controls[1]:
            m = CATEGORY.match(b.name)
            if not m:
                raise Failure(f"a category button now reads {b.name!r}")
            cats.append((m.group(1), m.group(2), b))
        return dice, cats

    def throw_button(self, win):
        # The throw button is the push button that is neither a category nor a menu entry.
        cands = find_all(win, pyatspi.ROLE_PUSH_BUTTON,
                         lambda a: showing(a) and not CATEGORY.match(a.name) and a.name.strip() != "")
        for b in cands:
            if "lanc" in b.name.lower():
                return b
        raise Failure(f"no throw button among {[b.name for b in cands]}")

    def settle(self, win, before):
        """Waits until the dice stop moving after a throw (or a box comes up)."""
        last, stable = None, 0
        for _ in range(200):
            if self.alert():
                return
            dice, cats = self.read_game(win)
            if all(v != "libre" for _, v, _ in cats):
                return  # the last category filled itself: the game is over
            now = tuple((f, k) for f, k, _ in (dice[i] for i in sorted(dice)))
            if now == last and all(f for f, _ in now) and (now != before or stable > 12):
                stable += 1
                if stable >= 3:
                    return
            else:
                stable = 0 if now != last else stable + 1
            last = now
            time.sleep(POLL)

    def say_dice(self, dice):
        return ", ".join(dice[i][2].name.split(" : ", 1)[1].replace(", ", " ") for i in sorted(dice))

    def play(self, win):
        dice, cats = self.read_game(win)
        if len(dice) != 5 or len(cats) != 13:
            raise Failure(f"the game window shows {len(dice)} dice and {len(cats)} categories")
        free = [c for c in cats if c[1] == "libre"]
        if not free:
            return self.game_over(cats)
        self.free_before = {c[0] for c in free}
        lancer = self.throw_button(win)
        faces = [dice[i][0] for i in sorted(dice)]
        if self.throws == 0 and self.turns == 0 and self.turns_seen(cats) == 0:
            log(f"Fenêtre « {win.name.strip()} » : partie {self.games + 1}")
        can_throw = enabled(lancer) and showing(lancer) and self.throws < 3
        if self.throws == 0 and not can_throw:
            return  # between two turns: the throw button comes back for the next one
        if self.throws > 0 and can_throw:
            # Keep the most frequent face (the higher one on a tie) and throw the rest again.
            count = collections.Counter(f for f in faces if f)
            best = max(count, key=lambda f: (count[f], f))
            if count[best] == 5:
                can_throw = False
            else:
                for i in sorted(dice):
                    face, kept, cb = dice[i]
                    if (face == best) != kept:
                        do(cb, "Toggle", "Press")
                        time.sleep(POLL)
                dice, _ = self.read_game(win)
                log(f"  garde les {best} : {self.say_dice(dice)}")
                for i in sorted(dice):
                    if dice[i][1] != (dice[i][0] == best):
                        raise Failure(f"die {dice[i][2].name!r} did not take the keep")
        if can_throw:
            before = tuple((f, k) for f, k, _ in (dice[i] for i in sorted(dice)))
            do(lancer, "Press")
            self.throws += 1
            self.settle(win, before)
            if self.alert():
                log(f"  lancer {self.throws} ({lancer.name!r}) : une boîte s'ouvre")
                return
            dice, cats = self.read_game(win)
            if not any(dice[i][0] for i in dice) and any(v == "libre" for _, v, _ in cats):
                raise Failure(f"the press of {lancer.name!r} threw no dice")
            log(f"  lancer {self.throws} ({lancer.name!r}) : {self.say_dice(dice)}")
            if self.dump_tree:
                dump(win)
                self.dump_tree = False
            return
        self.enter(win, dice, cats)

    def enter(self, win, dice, cats):
        faces = [dice[i][0] for i in sorted(dice)]
        free = [c for c in cats if c[1] == "libre"]
        # The free category that scores most with these dice (the first one on a tie, or when all give 0).
        open_ = [(n, b) for n, _, b in free if enabled(b)]
        if not open_:
            raise Failure("no category button can be pressed")
        name, b = max(open_, key=lambda c: (potential(c[0], faces, cats), -open_.index(c)))
        self.turns += 1
        self.throws = 0
        log(f"TOUR {self.turns:2d} : j'appuie sur « {b.name} »")
        do(b, "Press")
        # The category is entered once its button tells its score; a question about a 0 may come first.
        for _ in range(100):
            box = self.alert()
            if box:
                self.answer_alert(box)
                continue
            if CATEGORY.match(b.name).group(2) != "libre":
                break
            time.sleep(POLL)
        else:
            raise Failure(f"the category {name!r} was not entered")
        log(f"  -> inscrit : le bouton dit « {b.name} »")

    def turns_seen(self, cats):
        return sum(1 for c in cats if c[1] != "libre")

    def game_over(self, cats):
        if not self.finished:
            self.finished = True
            for name, score, _ in cats:
                if name in self.free_before:
                    self.turns += 1
                    log(f"TOUR {self.turns:2d} : après le troisième lancer, le jeu inscrit de lui-même "
                        f"la dernière catégorie -> « {name} : {score} »")
            log("Partie finie ; la feuille dit :")
            log("    " + " | ".join(f"{n} : {v}" for n, v, _ in cats))

    def read_end(self, win):
        """Reads the final score and the records panel, then closes the panel with its OK button."""
        labels = [l.name for l in find_all(win, pyatspi.ROLE_LABEL, lambda a: showing(a) and a.name.strip())]
        if "SCORE FINAL" in labels:
            k = labels.index("SCORE FINAL")
            log(f"SCORE FINAL : {labels[k + 1] if k + 1 < len(labels) else '?'}")
        for l in labels:
            if "moyenne" in l.lower():
                log(f"  {l.strip()}")
        panels = find_all(win, pyatspi.ROLE_PANEL, lambda a: showing(a) and a.name.startswith("Les 10 "))
        if not panels:
            log("(pas de tableau des scores à l'écran)")
            return
        panel = panels[0]
        rows = [l.name.strip() for l in find_all(panel, pyatspi.ROLE_LABEL, lambda a: showing(a) and a.name.strip())]
        log(f"Tableau « {panel.name} » : {' '.join(rows)}")
        for b in find_all(panel, pyatspi.ROLE_PUSH_BUTTON, showing):
            if not b.name.strip():
                raise Failure(f"a button of {panel.name!r} has no name")
        log(f"  boutons : {[b.name for b in find_all(panel, pyatspi.ROLE_PUSH_BUTTON, showing)]}")
        ok = find_all(panel, pyatspi.ROLE_PUSH_BUTTON, lambda b: showing(b) and enabled(b) and b.name.startswith("OK"))
        if not ok:
            raise Failure(f"no OK button in {panel.name!r}")
        do(ok[0], "Press")
        log("  -> j'appuie sur « OK »")
        self.wait_gone(panel)

    def new_game(self, win):
        items = find_all(win, pyatspi.ROLE_MENU_ITEM, lambda a: a.name == "Nouveau jeu" and enabled(a))
        if not items:
            raise Failure("no enabled menu entry 'Nouveau jeu'")
        log("Menu Jeu -> « Nouveau jeu »")
        do(items[0], "Press", "Click")
        for _ in range(60):
            _, cats = self.read_game(win)
            if all(v == "libre" for _, v, _ in cats):
                break
            time.sleep(POLL)
        self.finished = False
        self.turns = self.throws = 0
        self.free_before = set()

    def alert(self):
        for w in self.windows():
            if w.getRole() == pyatspi.ROLE_ALERT:
                return w
        return None

    # --- the loop -----------------------------------------------------------------------------
    def run(self):
        self.app = self.find_app()
        quiet_since = None
        while time.time() < self.deadline:
            self.check_window_roles()
            box = self.alert()
            if box:
                self.answer_alert(box)
                quiet_since = None
                continue
            wins = self.windows()
            dialog = next((w for w in wins if w.getRole() == pyatspi.ROLE_DIALOG and has(w, pyatspi.STATE_ENABLED)
                           and w.name == "Nouveau Joueur"), None) or \
                next((w for w in wins if w.getRole() == pyatspi.ROLE_DIALOG), None)
            frame = next((w for w in wins if w.getRole() == pyatspi.ROLE_FRAME), None)
            if dialog is not None and dialog.name == "Nouveau Joueur":
                self.new_player(dialog)
            elif dialog is not None and find_all(dialog, pyatspi.ROLE_PUSH_BUTTON,
                                                 lambda b: b.name == "Nouveau Joueur"):
                self.selection(dialog)
            elif frame is not None:
                self.play(frame)
                if self.finished:
                    # The end-of-game boxes come one after the other: wait for the window to stay quiet.
                    quiet_since = quiet_since or time.time()
                    if time.time() - quiet_since > 2.5:
                        quiet_since = None
                        self.read_end(frame)
                        self.games += 1
                        log(f"Fin de la partie {self.games} : {self.turns} tours joués, "
                            f"{self.boxes} boîtes lues et fermées en tout.")
                        if self.turns != 13:
                            raise Failure(f"the game ended after {self.turns} turns")
                        if self.games >= self.target:
                            return 0
                        self.new_game(frame)
            else:
                time.sleep(POLL)
            time.sleep(POLL)
        raise Failure("time ran out before the game ended")


def potential(name, faces, cats):
    """What the category would score with these dice (enough to pick a nonzero one)."""
    count = collections.Counter(faces)
    total = sum(faces)
    most = max(count.values()) if count else 0
    scores = {n: int(v.split()[0]) for n, v, _ in cats if v != "libre"}
    if name in ("1", "2", "3", "4", "5", "6"):
        return count[int(name)] * int(name)
    if name == "Brelan":
        return total if most >= 3 else 0
    if name == "Suite 30":
        return 30 if sorted(faces) in ([1, 2, 3, 4, 5], [2, 3, 4, 5, 6]) else 0
    if name == "Full 30":
        return 30 if sorted(count.values()) == [2, 3] or most == 5 else 0
    if name == "Carré 40":
        return 40 if most >= 4 else 0
    if name == "Quinx 50":
        return 50 if most == 5 else 0
    if name == "Maxi":
        return total if "Mini" not in scores or total > scores["Mini"] else 0
    if name == "Mini":
        return total if "Maxi" not in scores or total < scores["Maxi"] else 0
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--name", default="ANNE")
    p.add_argument("--games", type=int, default=1, help="games to play one after the other")
    p.add_argument("--timeout", type=float, default=600)
    p.add_argument("--dump", action="store_true", help="print the accessible tree of the windows once")
    args = p.parse_args()
    try:
        return Player(args.name, args.games, args.timeout, args.dump).run()
    except Failure as e:
        log(f"ÉCHEC : {e}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
