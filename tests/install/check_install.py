#!/usr/bin/env python3
"""Installs the built player into a temporary prefix (with a blank in its name) and checks what
lands there: the program folder with skins, icon and demo, the link on the search path, the
desktop entry naming the installed player, the icon in the icon theme and the movie type. Then
starts the installed player, as a user's desktop would, on the installed demo: it must keep
running, read its skin and the demo without complaint, and keep its settings beside itself."""

import os
import pathlib
import subprocess
import sys
import tempfile
import time

from installed_files import EXPECTED, files_under, install


def fail(message: str) -> None:
    print("FAIL:", message)
    sys.exit(1)


def check_layout(prefix: pathlib.Path) -> None:
    present = files_under(prefix)
    missing = [path for path in EXPECTED if path not in present]
    if missing:
        fail(f"not installed: {missing}")
    link = prefix / "bin/reel-vortex"
    if not link.is_symlink() or link.resolve() != (prefix / "lib/reel-vortex/reel-vortex").resolve():
        fail("bin/reel-vortex does not lead to the program folder's player")
    if not os.access(prefix / "lib/reel-vortex/reel-vortex", os.X_OK):
        fail("the installed player cannot be run")


def check_desktop_entry(prefix: pathlib.Path) -> None:
    entry = (prefix / "share/applications/reel-vortex.desktop").read_text(encoding="utf-8")
    values = dict(line.split("=", 1) for line in entry.splitlines() if "=" in line)
    exec_line = f'"{prefix}/lib/reel-vortex/reel-vortex" %f'
    if values.get("Exec") != exec_line:
        fail(f"Exec is {values.get('Exec')!r}, not {exec_line!r}")
    if values.get("Icon") != "reel-vortex":
        fail(f"Icon is {values.get('Icon')!r}, not the theme's reel-vortex")
    if "application/x-shockwave-flash" not in values.get("MimeType", "").split(";"):
        fail("the entry does not open .swf files")
    mime = (prefix / "share/mime/packages/reel-vortex.xml").read_text(encoding="utf-8")
    if '<glob pattern="*.swf"/>' not in mime:
        fail("the movie type has no *.swf glob")


def check_running(prefix: pathlib.Path, home: pathlib.Path) -> None:
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=str(home),
               XDG_RUNTIME_DIR=str(home / "run"), XDG_CONFIG_HOME=str(home / "config"),
               XDG_DATA_HOME=str(home / "data"))
    (home / "run").mkdir(mode=0o700)
    program_folder = prefix / "lib/reel-vortex"
    player = subprocess.Popen([str(prefix / "bin/reel-vortex"), str(program_folder / "demo/demo.swf")],
                              env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        settings = program_folder / "RV36.ini"
        for _ in range(100):
            if settings.exists() or player.poll() is not None:
                break
            time.sleep(0.1)
        time.sleep(1.0)  # the demo has loaded and played a while
        if player.poll() is not None:
            fail(f"the installed player ended: {player.stderr.read()}")
        if not settings.exists():
            fail("no settings file beside the installed player")
    finally:
        player.terminate()
        _, errors = player.communicate(timeout=10)
    for complaint in ("skin", "cannot play"):
        if complaint in errors:
            fail(f"the installed player said: {errors}")


def main() -> None:
    build = sys.argv[1]
    with tempfile.TemporaryDirectory() as temp:
        prefix = pathlib.Path(temp) / "pre fix"
        home = pathlib.Path(temp) / "home"
        home.mkdir()
        install(build, prefix)
        check_layout(prefix)
        check_desktop_entry(prefix)
        check_running(prefix, home)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
