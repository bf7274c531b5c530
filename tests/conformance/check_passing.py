#!/usr/bin/env python3
"""The conformance test: every corpus case in passing.txt must still pass.

    check_passing.py --corpus DIR --list passing.txt --engine PATH [--timeout S]

Exits 77 (skipped) when the corpus is not there, 0 when every listed case passes (or none is
listed), 1 otherwise.  Standard library only.
"""

import argparse
import os
import sys

import corpus_runner

SKIPPED = 77


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--corpus", required=True)
    ap.add_argument("--list", required=True)
    ap.add_argument("--engine", required=True)
    ap.add_argument("--timeout", type=float, default=30.0, help="seconds per engine run (default %(default)s)")
    args = ap.parse_args()

    if not os.path.isfile(os.path.join(args.corpus, "manifest.json")):
        print("no corpus at %s: skipped" % args.corpus)
        return SKIPPED
    ids = corpus_runner.read_list(args.list)
    if not ids:
        print("no corpus cases are listed as passing yet")
        return 0
    if not os.access(args.engine, os.X_OK):
        print("the renderer %s is not built" % args.engine)
        return 1
    by_id = {c["id"]: c for c in corpus_runner.load_manifest(args.corpus)["cases"]}
    unknown = [i for i in ids if i not in by_id]
    if unknown:
        print("listed cases that the corpus does not have:\n  " + "\n  ".join(unknown))
        return 1

    results, _ = corpus_runner.run_score(args.corpus, args.engine, [by_id[i] for i in ids], args.timeout)
    failed = [i for i in ids if not results.get(i, {}).get("passed")]
    for i in failed:
        print("REGRESSION %s: %s" % (i, "; ".join(results.get(i, {}).get("reasons", ["not run"]))))
    print("%d of %d listed cases pass" % (len(ids) - len(failed), len(ids)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
