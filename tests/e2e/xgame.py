"""Runs the real game binary in its own Xvfb and drives it like a player.

Keys go in through XTest (xdotool), pictures come out of the X server
itself (GetImage), so what the tests see is what a person at the window would see.
Run with Debian's /usr/bin/python3 (python3-xlib, python3-pil).
"""

import argparse
import atexit
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

from PIL import Image, ImageFilter
from Xlib import X, display, error as xerror, protocol

# The game's palette, as (r, g, b).
C0 = (0xFC, 0xFF, 0xF5)  # background
C1 = (0xD1, 0xDB, 0xBD)  # unselected button, labels
C2 = (0x91, 0xAA, 0x9D)  # selected button, edges
C3 = (0x3E, 0x60, 0x6F)  # panels, rims
C4 = (0x19, 0x34, 0x41)  # captions, cursor

WIDTH, HEIGHT = 320, 240

# The window's title, which names the key that lists the controls.
TITLE = "Zarnel (F1: controls, Tab: more)"

# Seeds whose 6-point deal is already crossing-free, and one whose is not.
SOLVED_SIX = 1767225640
CROSSED_SIX = 1767225600


def px(x, y):
    """Normalised screen coordinates to the pixel the game draws there."""
    return int(x * 0.75 * 319), int(y * 239)


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zarnel", required=True)
    parser.add_argument("--console", required=True)
    parser.add_argument("--font", required=True)
    return parser.parse_args()


ARTIFACTS = os.environ.get("ZARNEL_E2E_ARTIFACTS", os.getcwd())


def save_failure(image, name):
    """Keeps a screenshot that failed a check, for the person reading the log."""
    path = os.path.join(ARTIFACTS, name + ".png")
    try:
        image.save(path)
        return path
    except OSError:
        return "(not saved)"


def x_image(drawable):
    """A window's pixels as the X server holds them, at its own size. The
    server's screens are 24 bits deep, 32 bits a pixel, blue first.

    Read in this process: a capture tool given a window that no longer
    exists may wait for a click instead of failing."""
    geometry = drawable.get_geometry()
    reply = drawable.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return Image.frombytes("RGB", (geometry.width, geometry.height), reply.data, "raw", "BGRX")


class Server:
    """A program that serves the tests in the background (self.proc), ended
    when the block that started it is left."""

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class Xvfb(Server):
    """A private X server on a free display number."""

    def __init__(self, size="640x480"):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise RuntimeError("Xvfb did not report a display")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb ended before reporting a display")
                number += chunk
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()


class WindowManager(Server):
    """Openbox on an Xvfb, for what only a window manager does: maximising,
    fullscreen requests, decorations."""

    def __init__(self, xvfb, timeout=20):
        env = dict(os.environ, DISPLAY=xvfb.name)
        self.proc = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        x = display.Display(xvfb.name)
        try:
            root = x.screen().root
            deadline = time.monotonic() + timeout

            def wait(until):
                while not until():
                    if self.proc.poll() is not None or time.monotonic() > deadline:
                        self.stop()
                        raise RuntimeError("openbox did not start")
                    time.sleep(0.05)

            check_atom = x.intern_atom("_NET_SUPPORTING_WM_CHECK")
            wait(lambda: root.get_full_property(check_atom, X.AnyPropertyType) is not None)
            # Openbox says it is there a moment before it takes windows on,
            # and drops the requests to map one that come in between: such a
            # window, the game's included, then waits for ever. Once it has
            # framed a window of ours, asked again until it does, it takes
            # the game's.
            probe = root.create_window(0, 0, 10, 10, 0, x.screen().root_depth)
            extents = x.intern_atom("_NET_FRAME_EXTENTS")
            asked = [0]

            def framed():
                if probe.get_full_property(extents, X.AnyPropertyType) is not None:
                    return True
                if time.monotonic() > asked[0] + 0.5:
                    probe.unmap()
                    probe.map()
                    x.sync()
                    asked[0] = time.monotonic()
                return False
            wait(framed)
            probe.destroy()
            x.sync()
        finally:
            x.close()


def files_home():
    """A fresh folder for a game's saved games, records and settings,
    removed when the test ends: no test reads or writes the player's own."""
    home = tempfile.mkdtemp(prefix="zarnel-e2e-files-")
    atexit.register(shutil.rmtree, home, True)
    return home


def game_env(**changes):
    """The environment a player's shell would give, with exact pixels and UTC,
    and the XDG state and data folders (the saved game, the records) and
    runtime folder (what the libraries under SDL keep while they run; without
    one, a sound library makes a /tmp/pulse-* that nobody removes) in a fresh
    folder of its own.

    A value of None removes the variable."""
    env = dict(os.environ)
    for name in ("SDL_VIDEODRIVER", "SDL12COMPAT_WINDOW_SCALING", "LD_PRELOAD",
                 "FAKETIME", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env["SDL12COMPAT_WINDOW_SCALING"] = "1"
    env["SDL_AUDIODRIVER"] = "dummy"  # no sound device to wait for in CI
    env["TZ"] = "UTC"
    home = files_home()
    env["XDG_STATE_HOME"] = os.path.join(home, "state")
    env["XDG_DATA_HOME"] = os.path.join(home, "data")
    env["XDG_RUNTIME_DIR"] = os.path.join(home, "runtime")
    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def run_to_end(command, cwd, env, timeout):
    """Runs a program that should end by itself; returns (status, stderr)."""
    try:
        done = subprocess.run(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        raise AssertionError("%s still running after %s s" % (command[-1], timeout)) from None
    return done.returncode, done.stderr.decode("latin-1")


def group_members(group):
    """The processes of a process group, as /proc lists them."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        # After the name, which is in parentheses: state, parent, group.
        if int(stat[stat.rindex(")") + 2:].split()[2]) == group:
            members.append(int(entry))
    return members


class Game:
    """The game running in an Xvfb, from a temporary working directory."""

    def __init__(self, xvfb, binary, font, prefix=(), env=None, args=(), scale=1, seed=None):
        """font None: the working directory holds no Vera.ttf; seed, the
        deals' seed (--seed)."""
        self.xvfb = xvfb
        self.scale = scale
        self.dir = tempfile.mkdtemp(prefix="zarnel-e2e-")
        if font:
            shutil.copy(font, os.path.join(self.dir, "Vera.ttf"))
        # Scaled windows keep square, crisp pixels, so that a screenshot
        # reduces to the game's own picture.
        changes = dict(DISPLAY=xvfb.name, SDL12COMPAT_WINDOW_SCALING=str(scale),
                       SDL12COMPAT_SCALE_METHOD="nearest")
        changes.update(env or {})
        self.env = game_env(**changes)
        if seed is not None:
            args = list(args) + ["--seed", str(seed)]
        self.stderr_path = os.path.join(self.dir, "stderr.txt")
        with open(self.stderr_path, "wb") as err:
            # Its own process group: a wrapper such as faketime may leave
            # the game as its child.
            self.proc = subprocess.Popen(list(prefix) + [binary] + list(args), cwd=self.dir,
                                         env=self.env, start_new_session=True,
                                         stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=err)
        self.window = None
        self.released = (None, 0)
        try:
            self.x = display.Display(xvfb.name)
            self._refind_window(timeout=15)
        except BaseException:
            self.stop()
            raise

    def _refind_window(self, timeout=5):
        self.window = self._find_window(timeout)
        # No window manager: give the window the keyboard explicitly.
        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def _live_window(self):
        try:
            self.window.get_geometry()
        except xerror.XError:
            self._refind_window()

    def _find_window(self, timeout):
        # A fresh Xvfb already holds a root-sized window: match name and size.
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise AssertionError("the game ended (status %d) before its window appeared: %r"
                                     % (self.proc.returncode, self.stderr()))
            for window in self._all_windows(self.x.screen().root):
                try:
                    attrs = window.get_attributes()
                    geometry = window.get_geometry()
                    name = window.get_wm_name()
                except xerror.XError:
                    continue
                if (name == TITLE and attrs.map_state == X.IsViewable
                        and (geometry.width, geometry.height)
                        == (WIDTH * self.scale, HEIGHT * self.scale)):
                    return window
            time.sleep(0.05)
        raise AssertionError("no %dx%d window named %r within %s s"
                             % (WIDTH * self.scale, HEIGHT * self.scale, TITLE, timeout))

    def _all_windows(self, window):
        try:
            children = window.query_tree().children
        except xerror.XError:
            return
        for child in children:
            yield child
            for grandchild in self._all_windows(child):
                yield grandchild

    def stderr(self):
        with open(self.stderr_path, "rb") as err:
            return err.read().decode("latin-1")

    # A release and the next press of the same key must fall in different
    # frames, or the game sees the key simply stay down.
    GAP = 0.3

    def _down(self, name):
        last, when = self.released
        if last == name:
            time.sleep(max(0, when + self.GAP - time.monotonic()))
        self._xdotool("keydown", name)

    def _up(self, name):
        self._xdotool("keyup", name)
        self.released = (name, time.monotonic())

    def _xdotool(self, *words):
        subprocess.run(["xdotool"] + list(words), env=self.env, check=True, timeout=20)

    def key(self, name, hold=0.3):
        """Presses and releases one key. Both states must last at least one
        frame or the game never sees the press: hold it well past a slow
        frame."""
        self._down(name)
        time.sleep(hold)
        self._up(name)
        time.sleep(hold)

    def press(self, name, what, check, timeout=10, shoot=None):
        """Holds a key down until the screen shows its effect, then lets go.

        The game turns a held key into one press, so this is a single press
        that lasts as many frames as the game needs, however slow."""
        self._down(name)
        try:
            return self.wait_for(what, check, timeout, shoot)
        finally:
            self._up(name)

    def screenshot(self):
        """The game's picture at 320x240."""
        image = self.window_screenshot()
        # The middle of each scaled pixel stands for it.
        if self.scale != 1:
            image = image.resize((WIDTH, HEIGHT), Image.NEAREST)
        return image

    def window_screenshot(self):
        """The window's pixels, at its own size."""
        try:
            return x_image(self.window)
        except xerror.XError:
            # Gone: SDL may make its window anew while it sets the video
            # mode, after a first one was already seen.
            self._refind_window()
            return x_image(self.window)

    # The pointer, at a pixel of the game's 320x240 picture: the middle of
    # the window pixels that show it.
    def pointer_move(self, x, y):
        self._live_window()
        self._xdotool("mousemove", "--window", str(self.window.id),
                      str(x * self.scale + self.scale // 2), str(y * self.scale + self.scale // 2))

    def pointer_down(self):
        self._xdotool("mousedown", "1")

    def pointer_up(self):
        self._xdotool("mouseup", "1")

    def wheel(self, notches):
        """Notches of the mouse wheel where the pointer is: away from the
        player (X's button 4) for positive ones, toward (5) for negative.
        Each is a press and a release, which the game takes a frame each."""
        for _ in range(abs(notches)):
            self._xdotool("click", "4" if notches > 0 else "5")
            time.sleep(0.1)

    def root_screenshot(self):
        """The whole screen, as a fullscreen window shows."""
        return x_image(self.x.screen().root)

    def wait_for(self, what, check, timeout=10, shoot=None):
        """Screenshots until check(image) is true; returns that image.

        check may also return a non-empty value, which is then returned."""
        deadline = time.monotonic() + timeout
        while True:
            if self.proc.poll() is not None:
                raise AssertionError("the game ended (status %d) while waiting for %s"
                                     % (self.proc.returncode, what))
            image = (shoot or self.screenshot)()
            result = check(image)
            if result:
                return image if result is True else result
            if time.monotonic() > deadline:
                path = save_failure(image, what.replace(" ", "_"))
                raise AssertionError("no %s within %s s; last screenshot: %s"
                                     % (what, timeout, path))
            time.sleep(0.05)

    def close_window(self):
        """What the window manager sends when the user closes the window."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(event, event_mask=X.NoEventMask)
        self.x.sync()

    def wait_exit(self, timeout=5):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the game still runs %s s later" % timeout)

    def wait_managed(self, timeout=10):
        """Under a window manager: waits until it has framed the window, so
        that no screenshot meets it half-way through taking it over."""
        extents = self.x.intern_atom("_NET_FRAME_EXTENTS")
        deadline = time.monotonic() + timeout
        while self.window.get_full_property(extents, X.AnyPropertyType) is None:
            if time.monotonic() > deadline:
                raise AssertionError("the window manager did not frame the window")
            time.sleep(0.05)
        time.sleep(0.2)

    def stop(self):
        # A wrapper such as faketime leads the game's process group, and
        # removes what it made (its shared memory in /dev/shm) once the game
        # has ended, but not when it is killed itself: the game goes first.
        followers = [pid for pid in group_members(self.proc.pid) if pid != self.proc.pid]
        for pid in followers:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        try:
            self.proc.wait(5 if followers else 0)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(self.proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.proc.wait()
        try:
            self.x.close()
        except Exception:
            pass
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


# ---- Reading screenshots -------------------------------------------------

def runs(image, x, colours, y0=0, y1=HEIGHT):
    """Vertical runs of one of the colours in column x: [(top, bottom, colour)]."""
    found = []
    y = y0
    while y < y1:
        colour = image.getpixel((x, y))
        if colour in colours:
            top = y
            while y < y1 and image.getpixel((x, y)) == colour:
                y += 1
            found.append((top, y - 1, colour))
        else:
            y += 1
    return found


# Inside the panels (which start at x 51) but left of the buttons (x 63).
PANEL_X = 57
# Inside the buttons, left of any centred caption.
BUTTON_X = 70


def menu_screen(image):
    """The menu drawn in the screenshot, or None.

    Returns (panel, buttons, selected): panel is (top, bottom) of the
    panel's fill in column PANEL_X, buttons the (top, bottom) of each button
    face in column BUTTON_X from top to bottom, selected the index of the
    one drawn in colour 2."""
    panels = [r for r in runs(image, PANEL_X, (C3,)) if r[1] - r[0] > 40]
    if len(panels) != 1:
        return None
    top, bottom = panels[0][:2]
    # Buttons are 19 pixels high; puzzle faces seen through are far smaller.
    faces = [r for r in runs(image, BUTTON_X, (C1, C2), top, bottom + 1) if r[1] - r[0] >= 12]
    selected = [i for i, r in enumerate(faces) if r[2] == C2]
    if not faces or len(selected) != 1:
        return None
    return (top, bottom), [r[:2] for r in faces], selected[0]


def picture(image):
    """The game's picture in a window or screen larger than 320x240.

    Returns (scale, left, top, the picture at 320x240) when the image holds
    the picture scaled by a whole number, every pixel a crisp square of one
    colour, centred on black; else None."""
    width, height = image.size
    box = image.getbbox()  # of everything not black; the palette has no black
    if not box:
        return None
    left, top, right, bottom = box
    wide, high = right - left, bottom - top
    scale = wide // WIDTH
    if scale < 1 or (wide, high) != (WIDTH * scale, HEIGHT * scale):
        return None
    if abs(left - (width - right)) > 1 or abs(top - (height - bottom)) > 1:
        return None
    shown = image.crop(box)
    small = shown.resize((WIDTH, HEIGHT), Image.NEAREST)
    if small.resize((wide, high), Image.NEAREST).tobytes() != shown.tobytes():
        return None  # blurred, or not a whole-number scale
    return scale, left, top, small


def near(actual, expected, slack=2):
    return all(abs(a - e) <= slack for a, e in zip(actual, expected))


def box(top, bottom):
    """Normalised top and bottom of a filled box to the rows of its fill,
    inside the one-pixel border."""
    return px(0, top)[1] + 1, px(0, bottom)[1] - 1


def is_main_menu(image, selected=None):
    menu = menu_screen(image)
    if not menu:
        return False
    panel, buttons, chosen = menu
    if len(buttons) != 4 or (selected is not None and chosen != selected):
        return False
    # The main panel starts at 0.15; "Exit" sits after a wider gap.
    gaps = [buttons[i + 1][0] - buttons[i][1] for i in range(3)]
    return (near(panel[:1], box(0.15, 1)[:1]) and abs(gaps[1] - gaps[0]) <= 1
            and gaps[2] > gaps[1] + 6)


def is_pause_screen(image, selected=None):
    menu = menu_screen(image)
    if not menu:
        return False
    panel, buttons, chosen = menu
    expected = [box(0.25, 0.32999998), box(0.35, 0.43), box(0.45, 0.53)]
    return (near(panel, box(0.2, 0.57)) and len(buttons) == 3
            and all(near(b, e) for b, e in zip(buttons, expected))
            and (selected is None or chosen == selected))


def is_solved_screen(image, selected=None):
    menu = menu_screen(image)
    if not menu:
        return False
    panel, buttons, chosen = menu
    expected = [box(0.45, 0.53), box(0.55, 0.63)]
    return (near(panel, box(0.2, 0.70000005)) and len(buttons) == 2
            and all(near(b, e) for b, e in zip(buttons, expected))
            and (selected is None or chosen == selected))


DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "data")


def reference(name):
    """The reviewed reference frame tests/data/<name>.bmp, as RGB."""
    return Image.open(os.path.join(DATA, name + ".bmp")).convert("RGB")


def differences(image, expected):
    """The pixels where image differs from expected: [((x, y), got, want)]."""
    if image.size != expected.size:
        return [((None, None), image.size, expected.size)]
    return [((i % WIDTH, i // WIDTH), a, e)
            for i, (a, e) in enumerate(zip(image.getdata(), expected.getdata())) if a != e]


def cursorless_differences(a, b):
    """How many pixels differ other than by the spinning cursor (colour 4)."""
    return sum(1 for p, q in zip(a.getdata(), b.getdata()) if p != q and C4 not in (p, q))


def count(image, colour, area=None):
    region = image.crop(area) if area else image
    return sum(1 for p in region.getdata() if p == colour)


def dark_pixels(image, area):
    """Pixels of caption ink (colour 4, or blended towards it) in the area."""
    return sum(1 for r, g, b in image.crop(area).getdata() if r + g + b < 330)


def groups(mask, width, height):
    """The 4-connected groups of true cells, each a list of cell indices."""
    seen = set()
    found = []
    for start in range(width * height):
        if not mask[start] or start in seen:
            continue
        stack, cells = [start], []
        seen.add(start)
        while stack:
            i = stack.pop()
            cells.append(i)
            x, y = i % width, i // width
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                j = ny * width + nx
                if 0 <= nx < width and 0 <= ny < height and mask[j] and j not in seen:
                    seen.add(j)
                    stack.append(j)
        found.append(cells)
    return found


def face_groups(image):
    """The point faces in colours 1 and 2 that are drawn, as groups of
    pixels: what is left of those colours once one-pixel lines are worn
    away."""
    mask = Image.new("L", image.size)
    mask.putdata([255 if p in (C1, C2) else 0 for p in image.getdata()])
    core = mask.filter(ImageFilter.MinFilter(3))
    return groups([v > 0 for v in core.getdata()], WIDTH, HEIGHT)


def puzzle_faces(image):
    """How many point faces in colours 1 and 2 are drawn."""
    return len(face_groups(image))


def _disk_centre(pixels, x, y):
    # The selected point: a face of colour 0 ringed by the rim's colour 3.
    return pixels[x, y] == C0 and all(pixels[x + dx, y + dy] == C3
                                      for dx, dy in ((-6, 0), (6, 0), (0, -6), (0, 6)))


def disk_at(image, x, y):
    """The selected point drawn centred on (x, y), give or take a pixel."""
    pixels = image.load()
    return any(_disk_centre(pixels, cx, cy) for cx in (x - 1, x, x + 1) for cy in (y - 1, y, y + 1))


def selected_point(image):
    """Where the selected point is drawn, as the middle of the pixels that
    disk_at finds it on; None where it is not drawn whole."""
    pixels = image.load()
    found = [(x, y) for y in range(6, HEIGHT - 6) for x in range(6, WIDTH - 6)
             if _disk_centre(pixels, x, y)]
    if not found:
        return None
    return sum(x for x, _ in found) / len(found), sum(y for _, y in found) / len(found)


def at_rest(key, same=lambda a, b: a == b):
    """A check for Game.wait_for: true once two screenshots in a row give the
    same key (by same) and the game drew in between, which the spinning
    cursor (colour 4) shows by having turned. A key of None never matches."""
    last = {"key": None, "cursor": None}

    def check(image):
        value = key(image)
        cursor = frozenset(i for i, p in enumerate(image.getdata()) if p == C4)
        rested = (value is not None and last["key"] is not None and same(value, last["key"])
                  and cursor != last["cursor"])
        last.update(key=value, cursor=cursor)
        return rested
    return check


def crossed_six(xvfb, args):
    """A game in the Xvfb on the 6-point deal of CROSSED_SIX, picked from the
    main menu: still crossed, five faces showing."""
    game = Game(xvfb, args.zarnel, args.font, seed=CROSSED_SIX)
    game.wait_for("main menu", lambda i: is_main_menu(i, selected=0))
    game.press("Return", "6-point puzzle",
               lambda i: menu_screen(i) is None and puzzle_faces(i) == 5)
    return game


# ---- Running checks ------------------------------------------------------

def main(*checks):
    """Runs each check(args) with a fresh start; the status tells CTest."""
    args = parse_args()
    failed = 0
    for check in checks:
        name = check.__name__
        started = time.monotonic()
        try:
            check(args)
            print("PASS %s (%.1f s)" % (name, time.monotonic() - started))
        except Exception:
            failed += 1
            print("FAIL %s" % name)
            traceback.print_exc(file=sys.stdout)
        sys.stdout.flush()
    sys.exit(1 if failed else 0)


def check(condition, message):
    if not condition:
        raise AssertionError(message)
