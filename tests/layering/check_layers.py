#!/usr/bin/env python3
"""The engine's folders include only the folders below them.

    check_layers.py SOURCE_DIR

Reads every file of src/swf/<folder>/ and checks each `#include "swf/<other>/..."` against the
order of the layers. Exits 1 and lists the offending lines when one goes upwards or sideways.
Standard library only.
"""

import os
import re
import sys

# Lower first; folders on one line are side by side and may not include each other.
LAYERS = [
    ["io"],
    ["format"],
    ["movie"],
    ["shape", "text", "video"],
    ["runtime"],
    ["audio"],
    ["avm1"],
    ["render"],
    ["player"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"swf/([^/"]+)/')


def check(source):
    root = os.path.join(source, "src", "swf")
    problems = []
    for folder in sorted(os.listdir(root)):
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        if folder not in RANK:
            problems.append("src/swf/%s: a folder the layer order does not name" % folder)
            continue
        for directory, _, files in os.walk(path):
            for name in sorted(files):
                file_path = os.path.join(directory, name)
                with open(file_path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        other = match.group(1)
                        allowed = other == folder or (other in RANK and RANK[other] < RANK[folder])
                        if not allowed:
                            relative = os.path.relpath(file_path, source)
                            problems.append("%s:%d: %s may not include swf/%s" % (relative, number, folder, other))
    return problems


def main():
    problems = check(sys.argv[1] if len(sys.argv) > 1 else ".")
    for problem in problems:
        print(problem)
    print("%d include(s) against the layer order" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
