"""Runs the shared corpus's score.py over chosen cases with our headless renderer.

Used by check_passing.py (the ctest test) and update_passing.py.  Standard library only.
"""

import json
import os
import subprocess
import sys
import tempfile

# The command template the corpus README gives; {engine} is filled in here, the rest by score.py.
COMMAND = (
    "{engine} --frames {{frames}} --trace --png {{png}} --size {{width}}x{{height}} "
    "--quality {{quality}} --device-font={{font}} {{swf}}"
)
JOBS = 2


def read_list(path):
    """Case ids, one a line; blank lines and lines starting with '#' are skipped (ids may hold '#')."""
    with open(path, encoding="utf-8") as f:
        lines = (line.strip() for line in f)
        return [line for line in lines if line and not line.startswith("#")]


def load_manifest(corpus):
    with open(os.path.join(corpus, "manifest.json"), encoding="utf-8") as f:
        return json.load(f)


def _corpus_with(corpus, manifest, cases, folder):
    """A corpus folder holding only `cases`: score.py's --filter matches substrings, so an
    exact selection is a manifest of its own, next to links to the real case folders."""
    os.mkdir(folder)
    for name in os.listdir(corpus):
        if name != "manifest.json":
            os.symlink(os.path.join(corpus, name), os.path.join(folder, name))
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(dict(manifest, cases=cases), f)
    return folder


def run_score(corpus, engine, cases=None, timeout=10.0, quiet=False):
    """Score `cases` (manifest entries; None for the whole dev half).  Returns (results, output)
    where results maps each case id to its result from score.py's JSON report."""
    corpus = os.path.abspath(corpus)
    command = COMMAND.format(engine=engine)
    with tempfile.TemporaryDirectory(prefix="rv-conformance-") as work:
        target, split = corpus, "dev"
        if cases is not None:
            target = _corpus_with(corpus, load_manifest(corpus), cases, os.path.join(work, "corpus"))
            split = "all"
        report = os.path.join(work, "results.json")
        argv = [sys.executable, os.path.join(corpus, "score.py"), target, split, "--cmd", command,
                "-j", str(JOBS), "--timeout", str(timeout), "--json", report]
        run = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if not quiet:
            sys.stdout.write(run.stdout)
        if run.returncode != 0 or not os.path.exists(report):
            raise RuntimeError("score.py failed (exit %d):\n%s" % (run.returncode, run.stdout))
        with open(report, encoding="utf-8") as f:
            results = json.load(f)["results"]
    return {r["id"]: r for r in results}, run.stdout
