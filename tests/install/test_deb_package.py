"""The Debian package, installed for real with dpkg: the game answers
--version with the package's version; started from its menu entry's Exec
line it shows the main menu, drawn with the Vera.ttf of a package it
depends on (ttf-bitstream-vera, found through fontconfig); and dpkg -r
leaves none of its files or folders behind.

Needs root or sudo: skipped (status 77) with the reason where neither works,
where no package has been built (make deb), or where dpkg already knows a
zarnel package (it is not the test's to replace)."""

import argparse
import configparser
import fcntl
import glob
import os
import shlex
import subprocess
import sys
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
from xgame import (Game, Xvfb, check, differences, is_main_menu, reference,  # noqa: E402
                   save_failure)

SKIP = 77
PACKAGE = "zarnel"


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def as_root():
    """The prefix that runs a command as root: none, or sudo."""
    if os.geteuid() == 0:
        return []
    try:
        if subprocess.run(["sudo", "-n", "true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=20).returncode == 0:
            return ["sudo", "-n"]
    except (OSError, subprocess.TimeoutExpired):
        pass
    skip("installing a package needs root, and sudo does not work here")


def output(command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True,
                          timeout=120).stdout.decode()


def status():
    """dpkg's status of the package: "install ok installed", "" when dpkg
    knows nothing of it."""
    shown = subprocess.run(["dpkg-query", "-W", "-f=${Status}", PACKAGE],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return shown.stdout.decode() if shown.returncode == 0 else ""


def known():
    return status() not in ("", "unknown ok not-installed")


def desktop_command(entry):
    """The command of a menu entry's Exec line, its field codes left out."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(entry)
    words = shlex.split(parser["Desktop Entry"]["Exec"])
    return [w for w in words if not (len(w) == 2 and w[0] == "%")]


def opened_files(pid):
    found = set()
    for fd in glob.glob("/proc/%d/fd/*" % pid):
        try:
            found.add(os.readlink(fd))
        except OSError:
            pass
    return found


def plays_from_the_menu_entry(files, depends):
    entries = [f for f in files if f.startswith("/usr/share/applications/") and f.endswith(".desktop")]
    check(len(entries) == 1, "menu entries in the package: %s" % entries)
    command = desktop_command(entries[0])
    check(command[0] == "/usr/games/zarnel", "the menu entry runs %s" % command)
    with Xvfb() as xvfb, Game(xvfb, command[0], None, args=command[1:]) as game:
        image = game.wait_for("main menu", is_main_menu)
        wrong = differences(image, reference("main-menu"))
        if wrong:
            check(False, "%d pixels differ from tests/data/main-menu.bmp, first %s; screenshot %s"
                  % (len(wrong), wrong[:5], save_failure(image, "installed_main_menu")))
        # The font of a package it depends on, found through fontconfig.
        fonts = [f for f in opened_files(game.proc.pid) if f.endswith(".ttf")]
        check(len(fonts) == 1, "fonts the game opened: %s" % fonts)
        owner = output(["dpkg-query", "-S", fonts[0]]).split(":")[0]
        check(owner in depends, "the game opened %s of %s, which the package does not depend on"
              % (fonts[0], owner))


def install_play_remove(args):
    root = as_root()
    found = glob.glob(os.path.join(args.dist, "%s_%s_*.deb" % (PACKAGE, args.version)))
    if not found:
        skip("no %s_%s_*.deb in %s: make deb builds it" % (PACKAGE, args.version, args.dist))
    deb = found[0]
    version = output(["dpkg-deb", "-f", deb, "Version"]).strip()
    check(version == args.version, "the package's version is %s, the project's %s"
          % (version, args.version))

    # Worktrees on one machine share its dpkg database: one test at a time,
    # by a lock on the database's own folder, which leaves no file behind
    # (dpkg's own locks are fcntl's, on files in it, and do not meet it).
    lock = os.open("/var/lib/dpkg", os.O_RDONLY | os.O_DIRECTORY)
    fcntl.flock(lock, fcntl.LOCK_EX)
    if known():
        skip("dpkg already knows a %s package here (%s): not the test's to replace"
             % (PACKAGE, status()))
    try:
        subprocess.run(root + ["dpkg", "-i", deb], check=True, timeout=300,
                       stdout=subprocess.DEVNULL)
        # dpkg lists the root as "/.".
        files = [f for f in output(["dpkg-query", "-L", PACKAGE]).splitlines() if f != "/."]
        own = [f for f in files if os.path.isfile(f)]
        folders = [f for f in files if os.path.isdir(f)]
        check("/usr/games/zarnel" in own, "no /usr/games/zarnel among %s" % own)

        shown = subprocess.run(["/usr/games/zarnel", "--version"], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=10)
        check(shown.returncode == 0 and shown.stdout.decode() == "zarnel %s\n" % version,
              "--version: status %d, %r" % (shown.returncode, shown.stdout))

        depends = [d.split()[0] for d in output(["dpkg-query", "-W", "-f=${Depends}", PACKAGE])
                   .split(", ")]
        plays_from_the_menu_entry(files, depends)

        # As a player removes it: dpkg -r, not --purge.
        subprocess.run(root + ["dpkg", "-r", PACKAGE], check=True, timeout=300,
                       stdout=subprocess.DEVNULL)
        check(not known(), "after dpkg -r: %s" % status())
        left = [f for f in own if os.path.lexists(f)]
        check(not left, "files left behind: %s" % left)
        # Its own folders go too; shared ones stay with their other owners.
        owners = subprocess.run(["dpkg-query", "-S"] + folders, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL).stdout.decode()
        owned = {line.split(": ", 1)[1] for line in owners.splitlines() if ": " in line}
        orphans = [f for f in folders if os.path.isdir(f) and f not in owned]
        check(not orphans, "folders left behind: %s" % orphans)
    finally:
        if known():
            subprocess.run(root + ["dpkg", "--purge", PACKAGE], timeout=300,
                           stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--version", required=True)
    try:
        install_play_remove(parser.parse_args())
    except AssertionError:
        print("FAIL install_play_remove")
        traceback.print_exc(file=sys.stdout)
        sys.exit(1)
    print("PASS install_play_remove")
