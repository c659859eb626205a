"""The daily's solved screen in the real window offers its result to copy,
and the window system's clipboard then holds the line the game printed."""

import re
import time

from Xlib import X, Xatom, display

from xgame import C1, C2, Game, Xvfb, check, main, menu_screen


def clipboard_text(name, timeout=5):
    """The CLIPBOARD selection's text, asked of its owner as any program
    pasting it would, or None if nobody gives it."""
    d = display.Display(name)
    window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard = d.intern_atom("CLIPBOARD")
    utf8 = d.intern_atom("UTF8_STRING")
    into = d.intern_atom("ZARNEL_PASTE")
    window.convert_selection(clipboard, utf8, into, X.CurrentTime)
    d.flush()
    ends = time.monotonic() + timeout
    try:
        while time.monotonic() < ends:
            if d.pending_events():
                event = d.next_event()
                if event.type == X.SelectionNotify:
                    if event.property == X.NONE:
                        return None
                    reply = window.get_full_property(into, X.AnyPropertyType)
                    return reply.value.decode("utf-8") if reply else None
            else:
                time.sleep(0.05)
        return None
    finally:
        window.destroy()
        d.close()


def has_copy_button(image):
    """The solved screen's two buttons, and the small Copy result at its
    foot, in the middle of the picture."""
    menu = menu_screen(image)
    return bool(menu) and len(menu[1]) == 2 and image.getpixel((120, 232)) in (C1, C2)


def copy_the_daily_result(args):
    # The 6-point daily of 1970-02-11 is dealt untangled: A and let go solves it.
    with Xvfb() as xvfb, Game(xvfb, args.zarnel, args.font, args=["--daily=1970-02-11", "--points", "6"]) as game:
        game.key("space")
        image = game.wait_for("the daily's solved screen with its Copy result", has_copy_button)
        game.key("Down")
        game.key("Down")
        game.key("Return")
        # The result, then the solve's replay code.
        line = re.compile(r"Zarnel daily 1970-02-11, 6 points: 0 moves \(par 0\), 0:00 \u00b7 replay [A-Za-z0-9_-]+")
        ends = time.monotonic() + 10
        text = None
        while time.monotonic() < ends and not (text and line.fullmatch(text)):
            text = clipboard_text(xvfb.name)
            time.sleep(0.2)
        check(text and line.fullmatch(text), "the clipboard holds %r" % (text,))
        game.close_window()
        check(game.wait_exit(5) == 0, "the game did not end cleanly")


if __name__ == "__main__":
    main(copy_the_daily_result)
