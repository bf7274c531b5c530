"""What an install of the player puts under its prefix, shared by the install checks."""

import os
import pathlib
import subprocess

# Paths relative to the prefix; the skins' pictures are checked by their folders' presence.
EXPECTED = [
    "bin/reel-vortex",
    "lib/reel-vortex/reel-vortex",
    "lib/reel-vortex/RV36.ico",
    "lib/reel-vortex/RV36.png",
    "lib/reel-vortex/demo/demo.swf",
    "lib/reel-vortex/skins/Default",
    "lib/reel-vortex/skins/Default.art/play.png",
    "lib/reel-vortex/skins/Light",
    "lib/reel-vortex/skins/Light.art/play.png",
    "share/applications/reel-vortex.desktop",
    "share/icons/hicolor/256x256/apps/reel-vortex.png",
    "share/mime/packages/reel-vortex.xml",
]


def install(build: str, prefix: pathlib.Path) -> None:
    subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], check=True,
                   stdout=subprocess.DEVNULL)


def files_under(root: pathlib.Path) -> set[str]:
    """Every file and link under `root`, as paths relative to it."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(str((pathlib.Path(folder) / name).relative_to(root)))
    return found
