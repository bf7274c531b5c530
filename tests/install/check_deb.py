#!/usr/bin/env python3
"""Makes the .deb with CPack and checks it: it holds exactly what `cmake --install` puts under
the prefix /usr, with the player's libraries, Qt's Japanese texts and a Japanese font among its
dependencies. Skipped (77) where dpkg-deb is missing."""

import pathlib
import shutil
import subprocess
import sys
import tempfile

from installed_files import files_under, install


def fail(message: str) -> None:
    print("FAIL:", message)
    sys.exit(1)


def main() -> None:
    build = sys.argv[1]
    if not shutil.which("dpkg-deb") or not shutil.which("cpack"):
        print("no dpkg-deb or cpack here")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as temp:
        out = pathlib.Path(temp) / "out"
        subprocess.run(["cpack", "-B", str(out), "--config", str(pathlib.Path(build) / "CPackConfig.cmake")],
                       check=True, stdout=subprocess.DEVNULL)
        packages = list(out.glob("*.deb"))
        if len(packages) != 1:
            fail(f"cpack made {packages}")
        unpacked = pathlib.Path(temp) / "unpacked"
        subprocess.run(["dpkg-deb", "-x", str(packages[0]), str(unpacked)], check=True)
        installed = pathlib.Path(temp) / "installed"
        install(build, installed / "usr")
        in_deb, from_install = files_under(unpacked), files_under(installed)
        if in_deb != from_install:
            fail(f"only in the .deb: {sorted(in_deb - from_install)}; "
                 f"only installed: {sorted(from_install - in_deb)}")
        entry = (unpacked / "usr/share/applications/reel-vortex.desktop").read_text(encoding="utf-8")
        if 'Exec="/usr/lib/reel-vortex/reel-vortex" %f' not in entry:
            fail(f"the packaged entry names another player:\n{entry}")
        depends = subprocess.run(["dpkg-deb", "-f", str(packages[0]), "Depends"], check=True,
                                 capture_output=True, text=True).stdout
        for needed in ("libqt6widgets6", "libqt6network6", "qt6-translations-l10n", "fonts-noto-cjk"):
            if needed not in depends:
                fail(f"{needed} is not among the dependencies: {depends}")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
