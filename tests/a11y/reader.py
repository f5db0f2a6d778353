"""A screen reader's view of the running game, over the accessibility bus.

Reads the accessible tree and checks what a reader would say of it, chooses
"Старт" through its accessible action, steers the worm onto the first food
item and then the second, and lets it run into a border. Every change of the score must reach the
reader as one name change of the score item, carrying the new score, and
nothing else may claim the score item's name changed.

    reader.py PROBE CLIENT_X CLIENT_Y

PROBE is the screen probe of the end-to-end tests; the client area's top-left
corner is given in screen pixels. Run with Debian's python3, which has pyatspi.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CLIENT_WIDTH, CLIENT_HEIGHT = 632, 426
LEVEL_DESCRIPTIONS = ["1000 мс", "500 мс", "250 мс", "100 мс", "10 мс"]
HEAD, BODY, FOOD = "#00ff00", "#008080", "#00ffff"
LOSE_TEXT = re.compile(r"^Вы проиграли\. Ваш счет:(\d+)$")

probe = sys.argv[1]
client_x, client_y = int(sys.argv[2]), int(sys.argv[3])
# The probe is a Qt program too; it has no business on the accessibility bus.
probe_env = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets events arrive for a while: the bus delivers them through GLib."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def await_value(seconds, what, find):
    """Calls find until it gives something, pumping events in between."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = find()
        if value is not None:
            return value
        pump(0.05)
    fail(f"gave up waiting for {what}")


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def child_with(accessible, role):
    return next((c for c in children(accessible) if c.getRole() == role), None)


def descendant(accessible, wanted):
    for child in children(accessible):
        if wanted(child):
            return child
        found = descendant(child, wanted)
        if found is not None:
            return found
    return None


def describe(accessible, depth=0):
    """The tree as a reader walks it: role, name and description of each part."""
    line = f"{'  ' * depth}{accessible.getRoleName()} | {accessible.name!r}"
    if accessible.description:
        line += f" | {accessible.description!r}"
    print(line)
    for child in children(accessible):
        describe(child, depth + 1)


def choose(accessible):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"{accessible.name!r} offers no Press action, only {names}")
    actions.doAction(names.index("Press"))


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if app and app.name == "petlyashka"), None)


def find_game():
    app = game()
    frame = app and child_with(app, pyatspi.ROLE_FRAME)
    if frame is None or child_with(frame, pyatspi.ROLE_MENU_BAR) is None:
        return None
    return app, frame


# The score item's name changes as the bridge reports them, and all others.
score_changes = []
other_changes = []
score_item = None


def score_read():
    """The score item's name as the game gives it when asked: past the cache
    that the change events keep, so that it tells even when they do not."""
    score_item.clearCache()
    return score_item.name


def on_name_change(event):
    if event.source == score_item:
        score_changes.append(event.source.name)
    else:
        other_changes.append((event.source.getRoleName(), event.source.name))


# Listen before anything happens, so that the game knows someone listens by
# the time the score first changes.
pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")

app, frame = await_value(20, "the game on the accessibility bus", find_game)
pump(0.5)
describe(app)

# The parts and what a reader hears of them.
if frame.name != "Петляшка":
    fail(f"the frame reads {frame.name!r}")
menu_bar = child_with(frame, pyatspi.ROLE_MENU_BAR)
if not menu_bar.name:
    fail("the menu bar has no name")
items = children(menu_bar)
captions = [item.name for item in items]
if captions != ["Старт", "Очки", "0", "Уровень сложности", "Выход"]:
    fail(f"the menu bar's items read {captions}")
start_item, score_item, levels_item = items[0], items[2], items[3]

drop_down = child_with(levels_item, pyatspi.ROLE_POPUP_MENU)
if drop_down is None or drop_down.name != "Уровень сложности":
    fail(f"the drop-down reads {drop_down and drop_down.name!r}")
levels = children(drop_down)
if [(level.name, level.description) for level in levels] != list(
    zip(["1", "2", "3", "4", "5"], LEVEL_DESCRIPTIONS)
):
    fail(f"the levels read {[(level.name, level.description) for level in levels]}")
for level in levels:
    if level.getRole() != pyatspi.ROLE_MENU_ITEM or level.queryAction().getName(0) != "Press":
        fail(f"level {level.name} is no menu item to press")

field = next((c for c in children(frame) if c.name == "Игровое поле"), None)
if field is None or not field.description:
    fail("no field \"Игровое поле\" with a description")
extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if (extents.x, extents.y, extents.width, extents.height) != (
    client_x, client_y, CLIENT_WIDTH, CLIENT_HEIGHT
):
    fail(f"the field lies at {extents}, not on the client area")


# The board as the screen shows it.
def find_colour(colour):
    area = [str(n) for n in (client_x, client_y, CLIENT_WIDTH, CLIENT_HEIGHT)]
    found = subprocess.run(
        [probe, "find", *area, colour],
        env=probe_env, capture_output=True, text=True, check=True, timeout=20,
    ).stdout.split()
    if found == ["none"]:
        return None
    # The first pixel found is the top-left of the fill, inside the black ring.
    return int(found[0]) - 1 - client_x, int(found[1]) - 1 - client_y


def press(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True, timeout=20)


OPPOSITE = {"Left": "Right", "Right": "Left", "Up": "Down", "Down": "Up"}
ACROSS = {"Left": "Up", "Right": "Up", "Up": "Left", "Down": "Left"}


def toward(head, food):
    """The arrow that brings the head closer to the food: its row first."""
    (left, top), (food_left, food_top) = head, food
    if top != food_top:
        return "Up" if food_top < top else "Down"
    if left != food_left:
        return "Left" if food_left < left else "Right"
    return None


def safe(food):
    # Away from the borders and from the head's start, so that a turn that
    # comes a tick late can still be mended.
    left, top = food
    return 10 <= left <= 610 and 10 <= top <= 400 and food != (350, 250)


# Eat the first food item. Until something is eaten only the head is shown,
# so the worm may turn back on itself freely; a game whose food lies badly,
# or out of sight, is laid out anew with "Старт".
heading = "Left"  # where the window's activation points the worm
food = None
end = time.monotonic() + 90
while score_read() == "0":
    if time.monotonic() > end:
        fail(f"the worm did not reach the food at {food} (head at {find_colour(HEAD)})")
    if food is None or not safe(food):
        choose(start_item)
        pump(0.3)
        food = find_colour(FOOD)
        continue
    head = find_colour(HEAD)
    if head == food:
        # A shown food item covers the head, so it has been eaten, and the
        # first body segment shows; unless the food was read off a screen
        # that had not caught up with "Старт" yet.
        if find_colour(BODY) is not None:
            break
        food = find_colour(FOOD)
        continue
    wanted = toward(head, food) if head is not None else None
    if wanted is not None and wanted != heading:
        # Reversing takes a turn across first, both within one tick.
        press(*([ACROSS[heading]] if wanted == OPPOSITE[heading] else []), wanted)
        heading = wanted
    pump(0.02)
await_value(5, "the score item to read 1", lambda: score_read() == "1" or None)


def closer(head, food, heading):
    """The arrow that brings the head closer to the food without turning the
    worm back onto its body, or None to go on as it heads."""
    (left, top), (food_left, food_top) = head, food
    ways = []
    if top != food_top:
        ways.append("Up" if food_top < top else "Down")
    if left != food_left:
        ways.append("Left" if food_left < left else "Right")
    if heading in ways:
        return None
    ways = [way for way in ways if way != OPPOSITE[heading]]
    if ways:
        return ways[0]
    # Straight behind: across, towards the middle of the field.
    across = ["Up", "Down"] if heading in ("Left", "Right") else ["Left", "Right"]
    toward_middle = top > CLIENT_HEIGHT / 2 if across[0] == "Up" else left > CLIENT_WIDTH / 2
    return across[0] if toward_middle else across[1]


# Eat the second item, the worm two squares long now: one turn a tick, none
# back onto the body, and the next turn only once the head has moved. The
# item may lie out of sight; then "Старт" lays the food out anew, and every
# item shown stays shown: whichever is eaten first, the score goes on from
# "1" (an item eaten again leaves it as it is), and the next one makes it "2".
food = None
unseen_since = time.monotonic()
turned_at = None
end = time.monotonic() + 90
while score_read() == "1":
    if time.monotonic() > end:
        fail(f"the worm did not reach the food at {food} (head at {find_colour(HEAD)})")
    seen = find_colour(FOOD)
    if seen is None:
        if time.monotonic() - unseen_since > 2:
            choose(start_item)
            pump(0.3)
            unseen_since = time.monotonic()
        pump(0.02)
        continue
    food, unseen_since = seen, time.monotonic()
    head = find_colour(HEAD)
    if head is not None and head != turned_at:
        wanted = closer(head, food, heading)
        if wanted is not None:
            press(wanted)
            heading = wanted
            turned_at = head
    pump(0.02)
# Two changes heard: a score told only once would stop at the first.
await_value(5, "the reader to hear the score change twice", lambda: len(score_changes) >= 2 or None)


def lose_box():
    app = game()
    return app and child_with(app, pyatspi.ROLE_ALERT)


# The worm runs on into a border, which loses the game.
alert = await_value(60, "the lose box", lose_box)
pump(0.5)
print("--- the lose box")
describe(alert)
text = descendant(alert, lambda c: LOSE_TEXT.match(c.name or ""))
if text is None:
    fail("the lose box gives no score")
score = int(LOSE_TEXT.match(text.name).group(1))

print(f"score item's name changes: {score_changes}")
print(f"other name changes: {other_changes}")
if score_changes != [str(n) for n in range(1, score + 1)]:
    fail(f"the score went to {score}, the reader heard {score_changes}")
if score_read() != str(score):
    fail(f"the score item reads {score_read()!r} at a score of {score}")

ok = descendant(alert, lambda c: c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "OK")
if ok is None:
    fail("the lose box has no OK button")
choose(ok)
print("the reader heard what it should")
