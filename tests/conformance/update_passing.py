#!/usr/bin/env python3
"""Runs the whole development half of the corpus and prints the ids of the cases that pass.

    update_passing.py [--corpus DIR] [--engine PATH] [--write]

With --write, the passing cases are added to passing.txt (the list only grows: a listed case
that fails now is reported, not dropped).  Defaults: the corpus beside the repository and the
renderer in build/.  Standard library only.
"""

import argparse
import os
import sys

import corpus_runner

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--corpus", default=os.path.join(SOURCE, "..", "shared", "corpus"))
    ap.add_argument("--engine", default=os.path.join(SOURCE, "build", "reel-vortex-render"))
    ap.add_argument("--timeout", type=float, default=10.0, help="seconds per engine run (default %(default)s)")
    ap.add_argument("--write", action="store_true", help="add the passing cases to passing.txt")
    args = ap.parse_args()

    results, output = corpus_runner.run_score(args.corpus, os.path.abspath(args.engine), None, args.timeout, quiet=True)
    summary = [line for line in output.splitlines() if not line.startswith("FAIL ")]
    sys.stderr.write("\n".join(summary) + "\n")
    passing = sorted(i for i, r in results.items() if r["passed"])
    print("\n".join(passing))

    list_path = os.path.join(HERE, "passing.txt")
    listed = corpus_runner.read_list(list_path)
    lost = [i for i in listed if i in results and not results[i]["passed"]]
    if lost:
        sys.stderr.write("listed but failing now:\n  " + "\n  ".join(lost) + "\n")
    if args.write:
        with open(list_path, encoding="utf-8") as f:
            header = [line.rstrip("\n") for line in f if line.startswith("#")]
        with open(list_path, "w", encoding="utf-8") as f:
            f.write("\n".join(header + sorted(set(listed) | set(passing))) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
