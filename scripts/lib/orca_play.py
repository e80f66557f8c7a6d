# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
"""Plays a keyboard-only game by ear under Orca and checks what Orca spoke at every step.

Run by scripts/checks/58-orca.sh inside the game's session (DISPLAY set, Orca and the game
running): orca_play.py SPOKEN_FILE WINDOW_ID PHASE, where PHASE "loss" plays
an 8 x 8 field with 10 bombs up to a loss, F2 and the Custom dialog, and "win" wins an 8 x 8 field
with one bomb, answers the name box, and reads the Best Times and the Statistics windows. Each
step types keys with xdotool, waits until the speech has been quiet for a moment (at most a few
seconds), and matches what was spoken against the step's pattern. Prints every step with what Orca said; exits 1 at the first step that does
not match, 0 when the whole game was heard as it must be.
"""
import os
import re
import subprocess
import sys
import time

SPOKEN, WINDOW, PHASE = sys.argv[1], sys.argv[2], sys.argv[3]
QUIET, LONGEST = 0.8, 8.0
transcript = []


def spoken_since(offset):
    with open(SPOKEN, encoding="utf-8", errors="replace") as f:
        f.seek(offset)
        return f.read()


def size():
    return os.path.getsize(SPOKEN) if os.path.exists(SPOKEN) else 0


def press(combo):
    """Types one key combination. "menu:g" holds Alt while G goes down and up, as a hand does:
    xdotool's alt+g lets go within milliseconds, and under a screen reader (Qt hands each key to
    it before acting) Qt has then seen Alt released before the menu opened, and closes it."""
    if combo.startswith("menu:"):
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", combo[len("menu:"):]], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "alt"], check=True)
    else:
        subprocess.run(["xdotool", "key", "--clearmodifiers", combo], check=True)


def keys(*combos):
    """Types the key combinations and returns what Orca said until it fell quiet."""
    start = size()
    for combo in combos:
        press(combo)
        time.sleep(0.15)
    begun, last, last_size = time.time(), time.time(), size()
    while time.time() - begun < LONGEST:
        time.sleep(0.1)
        now = size()
        if now != last_size:
            last, last_size = time.time(), now
        elif now > start and time.time() - last >= QUIET:
            break
        elif now == start and time.time() - begun >= 2.5:
            break
    return spoken_since(start).strip()


def step(name, combos, pattern=None, forbid=None):
    said = keys(*combos)
    line = " | ".join(s.strip() for s in said.splitlines() if s.strip())
    transcript.append((name, line))
    print(f"{name}: [{' '.join(combos)}] -> {line!r}", flush=True)
    if pattern and not re.search(pattern, said, re.S):
        fail(f"{name}: Orca did not say /{pattern}/")
    if forbid and re.search(forbid, said, re.S):
        fail(f"{name}: Orca said /{forbid}/")
    return said


def fail(message):
    print(f"orca: FAILED: {message}", file=sys.stderr)
    for name, line in transcript:
        print(f"  {name}: {line}", file=sys.stderr)
    sys.exit(1)


def once(said, text):
    """A text spoken exactly once in a step."""
    return said.count(text) == 1


def goto(row, col, at):
    """Moves the cursor from `at` (row, col) to (row, col) with arrow keys; returns the speech."""
    combos = []
    r, c = at
    combos += ["Down"] * (row - r) + ["Up"] * (r - row)
    combos += ["Right"] * (col - c) + ["Left"] * (c - col)
    return keys(*combos) if combos else ""


HINT = re.compile(r"hint: row (\d+), column (\d+)")
subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
time.sleep(2.5)
said = spoken_since(0)
transcript.append(("start", " | ".join(s for s in said.splitlines() if s.strip())))
print(f"start -> {said!r}", flush=True)
if "Row 4, column 4, covered" not in said:
    fail("the start did not land on the cursor cell (row 4, column 4)")

def loss_game():
    # Flag, question mark, covered: each said once.
    for mark in ("flagged", "question mark", "covered"):
        said = step(f"F ({mark})", ["f"], rf"\b{mark}\b")
        if not said.count(mark) == 1:
            fail(f"F: '{mark}' was not said exactly once")
    step("strip key", ["b"], r"Bombs left: 10, time: \d+ seconds?")

    # The hint names a tile with no bomb around; uncovering it opens a region.
    said = step("hint", ["ctrl+h"], HINT.pattern)
    row, col = map(int, HINT.search(said).groups())
    goto(row, col, (4, 4))
    said = step("uncover a region", ["space"], r"empty, \d+ tiles? opened")
    if not once(said, "tiles opened") and not once(said, "tile opened"):
        fail("the region was not said exactly once")

    # Right until an uncovered number: a chord on it without flags opens nothing.
    at = (row, col)
    found = None
    for direction, dr, dc in (("Right", 0, 1), ("Left", 0, -1), ("Down", 1, 0), ("Up", -1, 0)):
        r, c = at
        while 1 <= r + dr <= 8 and 1 <= c + dc <= 8:
            said = keys(direction)
            r, c = r + dr, c + dc
            if re.search(rf"Row {r}, column {c}, \d bombs? around", said):
                found = (r, c)
                break
            if re.search(rf"Row {r}, column {c}, (covered|flagged)", said):
                break
        if found:
            break
        goto(at[0], at[1], (r, c))
    if not found:
        fail("no uncovered number next to the region")
    step("chord", ["shift+space"], r"chord: nothing to open")
    at = found

    # Uncover covered tiles until a bomb: the loss is said once, with its time.
    lost = False
    for r in range(1, 9):
        for c in range(1, 9):
            said = goto(r, c, at)
            at = (r, c)
            states = re.findall(rf"Row {r}, column {c}, ([a-z ]+|\d bombs? around)", said)
            if not states or states[-1] != "covered":
                continue
            said = step(f"uncover {r},{c}", ["space"])
            if "Bomb!" in said:
                if not re.search(r"Bomb! You lost after \d+ seconds?", said) or said.count("Bomb!") != 1:
                    fail("the loss was not said once with its time")
                lost = True
                break
            if "You won" in said:
                fail("won the game meant to be lost")
        if lost:
            break
    if not lost:
        fail("no loss was heard")
    step("arrow on the finished field", ["Left" if at[1] > 1 else "Right"], r"Row \d+, column \d+, ")

    step("F2", ["F2"], r"Row 4, column 4, covered")

    # The Custom dialog: the focus on OK as it opens, then each box its label before its whole
    # value, and no selection said around them.
    step("Custom", ["menu:g", "c"], r"Custom dialog.*OK push button")
    step("Custom: Tab", ["Tab"], r"Cancel push button")
    for label, value in (("Rows", "8"), ("Columns", "8"), ("Mines", "10")):
        step(f"Custom: Tab to {label}", ["Tab"], rf"^tab\s*{label}: text\.\s*{value}\.\s*$", r"selected")
    # A box corrected as the player leaves it says its new value once, with the next control.
    step("Custom: Shift+Tab to Columns", ["shift+Tab"], r"Columns: text\.\s*8\.\s*$", r"selected")
    said = step("Custom: 99 columns, Tab", ["9", "9", "Tab"],
                r"Mines: text\.\s*10\.\s*Columns set to 30\.\s*$")
    if not once(said, "set to"):
        fail("the corrected box was not said exactly once")
    step("Custom: Esc", ["Escape"], r"Row 4, column 4, covered", r"text|selected")


def window_shown(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True).returncode == 0


def win_game():
    at = (4, 4)
    for attempt in range(30):
        said = step(f"hint {attempt + 1}", ["ctrl+h"], HINT.pattern)
        row, col = map(int, HINT.search(said).groups())
        goto(row, col, at)
        at = (row, col)
        said = step(f"uncover {row},{col}", ["space"], r"\d|empty|You won")
        if "You won" in said:
            break
    else:
        fail("no win in 30 hints")
    if not re.search(r"You won in \d+ seconds?", said) or said.count("You won") != 1:
        fail("the win was not said once with its time")
    if not window_shown("Top 10 Score"):
        fail("no name box")
    # The name box: the win and its time, the prompt, then the name whole (and nothing before).
    if not re.search(r"Top 10 Score dialog You won in \d+ seconds?\.\s*Enter your name text\.\s*"
                     r"Anonymous\.\s*$", said):
        fail("the name box did not read the win, the prompt and the whole name")
    if "selected" in said.split("Top 10 Score")[0]:
        fail("the name box's text was read before the name box")
    # The name box reads the name whole; the name given, the focus is back on the field.
    step("name", ["ctrl+a", "K", "i", "m", "Return"], r"Row \d+, column \d+, ")
    if window_shown("Top 10 Score"):
        fail("the name box did not close")
    # Best Times opens with the focus on OK and names its size; its list reads the new time as a
    # phrase.
    step("Best Times", ["menu:g", "t"], r"Best Times dialog Best times for 8 by 8 tiles, 1 bomb\..*OK push button")
    # The list's current line is the entry just made (behind Ann's stored 1 second).
    step("Best Times: Tab", ["Tab"], r"List with 3 items\.\s*2\.\s*Kim, \d+ seconds?\.\s*$")
    step("Best Times: Down", ["Down"], r"^3\.\s*Anonymous, 999 seconds\.\s*$")
    step("Best Times: OK", ["Return"], r"Row \d+, column \d+, ")

    # Statistics: each figure once, the size shown named, the list's current size read.
    said = step("Statistics", ["menu:g", "s"],
                r"Statistics dialog Games played: 1 Games won: 1 .*Figures of 8 × 8, 1 bomb\."
                r".*Field sizes\.\s*List with \d+ items?\.\s*8 × 8, 1 bomb\.")
    for figure in ("Games played", "Games won", "Best time"):
        if said.count(figure + ":") != 1:
            fail(f"Statistics: '{figure}' was not said exactly once")
    step("Statistics: Esc", ["Escape"], r"Row \d+, column \d+, ")


loss_game() if PHASE == "loss" else win_game()
print(f"orca: the {PHASE} game was heard as it must be", flush=True)
