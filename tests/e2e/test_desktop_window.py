"""The desktop window under a window manager: fullscreen, maximising,
keys with modifiers, losing the focus; its title and class; a still picture
shown again when the window is uncovered."""

import os
import shutil
import subprocess
import tempfile
import time

from PIL import Image
from Xlib import X, display

from xgame import (TITLE, Game, WindowManager, Xvfb, check, count, game_env, is_main_menu,
                   is_pause_screen, main, menu_screen, picture, puzzle_faces, save_failure,
                   x_image, C3)

SCREEN = "1024x768"


def main_menu(selected):
    return lambda image: is_main_menu(image, selected)


def scaled(reference, scale):
    """A check: the picture, scaled by scale, centred and crisp, is exactly
    the reference frame."""
    def shows(image):
        found = picture(image)
        return bool(found) and found[0] == scale and found[3].tobytes() == reference.tobytes()
    return shows


def managed_game(xvfb, args):
    game = Game(xvfb, args.zarnel, args.font)
    try:
        game.wait_managed()
    except BaseException:
        game.stop()
        raise
    return game


def fullscreen_and_back(game, keys, reference):
    # 1024x768 holds 320x240 three times over, with 32 and 24 pixels of black.
    game.press(keys, "picture x3 on the whole screen", scaled(reference, 3),
               shoot=game.root_screenshot)
    geometry = game.window.get_geometry()
    check((geometry.width, geometry.height) == (1024, 768),
          "fullscreen window %dx%d" % (geometry.width, geometry.height))
    game.press(keys, "the 320x240 window again",
               lambda image: image.size == (320, 240) and image.tobytes() == reference.tobytes())


def f11_fills_the_screen_and_restores_the_window(args):
    with Xvfb(SCREEN) as xvfb, WindowManager(xvfb), managed_game(xvfb, args) as game:
        reference = game.wait_for("main menu", main_menu(0))
        fullscreen_and_back(game, "F11", reference)


def alt_enter_with_exit_selected_stays_in_the_menu(args):
    with Xvfb(SCREEN) as xvfb, WindowManager(xvfb), managed_game(xvfb, args) as game:
        game.wait_for("main menu", main_menu(0))
        for selected in (1, 2):
            game.press("Down", "button %d selected" % selected, main_menu(selected))
        twenty_four_selected = game.screenshot()
        game.press("Down", "button 3 selected", main_menu(3))
        exit_selected = game.screenshot()
        # Alt+Enter switches to fullscreen and back; Enter with Ctrl or
        # Super, Ctrl+Q and Alt+Tab do nothing at all.
        fullscreen_and_back(game, "alt+Return", exit_selected)
        fullscreen_and_back(game, "alt+KP_Enter", exit_selected)
        for keys in ("ctrl+Return", "super+Return", "ctrl+q", "alt+Tab", "ctrl+space"):
            game.key(keys)
        # Up, seen after them, shows that the game has read them all: the
        # window then holds the menu as it was, one button up.
        image = game.press("Up", "24 Points selected", main_menu(2))
        if image.tobytes() != twenty_four_selected.tobytes():
            raise AssertionError("the menu changed: %s" % save_failure(image, "menu_changed"))
        game.press("Down", "Exit selected again", main_menu(3))
        # Enter alone is A: "Exit" ends the game.
        game.key("Return")
        status = game.wait_exit(5)
        check(status == 0, "status %d after Exit" % status)


def fullscreen_from_the_start(args):
    with Xvfb(SCREEN) as xvfb, WindowManager(xvfb):
        env = game_env(DISPLAY=xvfb.name)
        screen = display.Display(xvfb.name)
        workdir = tempfile.mkdtemp(prefix="zarnel-e2e-")
        game = subprocess.Popen([args.zarnel, "--fullscreen"], cwd=workdir, env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 15
            while True:
                image = x_image(screen.screen().root)
                found = picture(image)
                if found and found[0] == 3 and is_main_menu(found[3], selected=0):
                    break
                check(game.poll() is None, "the game ended")
                if time.monotonic() > deadline:
                    raise AssertionError("no main menu x3 on the whole screen: %s"
                                         % save_failure(image, "fullscreen_from_the_start"))
                time.sleep(0.1)
        finally:
            game.kill()
            game.wait()
            screen.close()
            shutil.rmtree(workdir, ignore_errors=True)


def maximised_window_scales_the_picture(args):
    with Xvfb(SCREEN) as xvfb, WindowManager(xvfb), managed_game(xvfb, args) as game:
        reference = game.wait_for("main menu", main_menu(0))
        subprocess.run(["wmctrl", "-i", "-r", str(game.window.id), "-b",
                        "add,maximized_vert,maximized_horz"], env=game.env, check=True, timeout=20)
        # The screen less the window's title bar: still room for x3.
        game.wait_for("picture x3 in the maximised window", scaled(reference, 3))
        geometry = game.window.get_geometry()
        check(geometry.width == 1024 and 720 <= geometry.height < 768,
              "maximised window %dx%d" % (geometry.width, geometry.height))
        # Playing on in the big window.
        game.press("Down", "12 Points selected", lambda image: picture(image)
                   and is_main_menu(picture(image)[3], selected=1))


def installed_icon(args, size):
    """The icon the desktop install ships, as the build drew it beside the
    game (packaging/draw-icon.py, in the game's palette)."""
    path = os.path.join(os.path.dirname(os.path.abspath(args.zarnel)), "install",
                        "zarnel-%d.png" % size)
    return Image.open(path).convert("RGB")


def desktop_entry_class():
    """StartupWMClass of the menu entry that the install ships."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                        "zarnel.desktop.in")
    with open(path) as entry:
        found = [line.split("=", 1)[1].strip() for line in entry
                 if line.startswith("StartupWMClass=")]
    check(len(found) == 1, "StartupWMClass lines in the menu entry: %r" % found)
    return found[0]


def window_carries_title_class_and_icon(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font) as game:
        # The title tells a player that F1 lists the controls.
        check(game.window.get_wm_name() == TITLE, "title %r" % game.window.get_wm_name())
        check("F1" in TITLE, "the title %r does not name F1" % TITLE)
        # Docks tie the window to its launcher by the class: as xprop shows it,
        # res_class is the entry's StartupWMClass, whatever the program file is
        # called (the e2e binary sits in the build folder).
        said = subprocess.run(["xprop", "-id", str(game.window.id), "WM_CLASS"], env=game.env,
                              check=True, timeout=20, stdout=subprocess.PIPE).stdout.decode()
        classes = [part.strip().strip('"') for part in said.split("=", 1)[1].split(",")]
        check(len(classes) == 2 and classes[1] == desktop_entry_class(),
              "WM_CLASS %r against StartupWMClass %r" % (said.strip(), desktop_entry_class()))
        icon = game.window.get_full_property(game.x.intern_atom("_NET_WM_ICON"),
                                             X.AnyPropertyType)
        check(icon is not None, "no _NET_WM_ICON")
        width, height, pixels = icon.value[0], icon.value[1], icon.value[2:]
        check((width, height) == (48, 48), "icon %dx%d" % (width, height))
        expected = [0xFF000000 | (r << 16) | (g << 8) | b
                    for r, g, b in installed_icon(args, 48).getdata()]
        check(list(pixels[:48 * 48]) == expected, "the window's icon is not the installed drawing")


def losing_focus_mid_game_pauses(args):
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font) as game:
        game.wait_for("main menu", main_menu(0))
        game.press("Return", "6-point puzzle",
                   lambda image: menu_screen(image) is None and puzzle_faces(image) == 5)
        # Another window takes the keyboard.
        other = game.x.screen().root.create_window(0, 0, 100, 100, 0, game.x.screen().root_depth)
        other.map()
        game.x.sync()
        other.set_input_focus(X.RevertToParent, X.CurrentTime)
        game.x.sync()
        game.wait_for("pause screen", lambda image: is_pause_screen(image, selected=0))
        # Back in the window, the game waits on the pause screen: the keys
        # walk its buttons.
        game.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        game.x.sync()
        game.press("Down", "Reset selected", lambda image: is_pause_screen(image, selected=1))
        game.press("Up", "Resume selected", lambda image: is_pause_screen(image, selected=0))
        game.press("Return", "the puzzle again",
                   lambda image: menu_screen(image) is None and puzzle_faces(image) == 5)


def cover_and_uncover(game):
    """Another window over the game's, then gone: the X server keeps no copy
    of what was under it, so the game must show its picture anew."""
    geometry = game.window.get_geometry()
    screen = game.x.screen()
    cover = screen.root.create_window(0, 0, geometry.width, geometry.height, 0, screen.root_depth,
                                      background_pixel=screen.black_pixel,
                                      override_redirect=True)
    cover.map()
    game.x.sync()
    time.sleep(0.5)
    cover.destroy()
    game.x.sync()


def an_uncovered_window_shows_its_still_picture_again(args):
    # No window manager: nothing but the game draws in its window.
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font) as game:
        menu = game.wait_for("main menu", main_menu(0))
        time.sleep(0.5)  # still: nothing changes, nothing is shown again
        cover_and_uncover(game)
        game.wait_for("the main menu again", lambda image: image.tobytes() == menu.tobytes(),
                      timeout=5)
        # So does F1's list, which waits for a key over the still game.
        game._xdotool("key", "F1")
        listed = game.wait_for("the list of controls", lambda image: count(image, C3) > 40000)
        time.sleep(0.5)
        cover_and_uncover(game)
        game.wait_for("the list again", lambda image: image.tobytes() == listed.tobytes(),
                      timeout=5)
        game._xdotool("key", "Escape")
        game.wait_for("the main menu after the list", lambda image: image.tobytes() == menu.tobytes())


if __name__ == "__main__":
    main(f11_fills_the_screen_and_restores_the_window,
         alt_enter_with_exit_selected_stays_in_the_menu,
         fullscreen_from_the_start,
         maximised_window_scales_the_picture,
         losing_focus_mid_game_pauses,
         window_carries_title_class_and_icon,
         an_uncovered_window_shows_its_still_picture_again)
