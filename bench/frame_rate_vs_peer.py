#!/usr/bin/env python3
"""Frames per second of reel-vortex-render --bench against Ruffle's web build on the same movies.

Each movie is drawn at its stage size and at 2x and 4x its pixel count (each side times the
square root). Our run and Ruffle's alternate, round after
round, so a machine whose load changes treats both alike; the figures are medians over rounds.

  bench/frame_rate_vs_peer.py --render build/reel-vortex-render --peers DIR MOVIE.swf...

DIR is the folder holding ruffle_bench.mjs (or the environment variable RV_PEERS). Ruffle is a
black box here: only its frames per second are read, for its fastest backend.
"""
import argparse
import math
import os
import re
import statistics
import subprocess
import sys

PIXEL_FACTORS = (1, 2, 4)


def stage_size(render, movie):
    info = subprocess.run([render, "--info", "--frames", "1", movie], capture_output=True, text=True).stdout
    match = re.search(r"stage: ([\d.]+)x([\d.]+)", info)
    if not match:
        sys.exit(f"cannot read the stage of {movie}")
    return round(float(match.group(1))), round(float(match.group(2)))


def scaled(size, pixel_factor):
    side = math.sqrt(pixel_factor)
    return max(1, round(size[0] * side)), max(1, round(size[1] * side))


def ours(render, movie, size, frames):
    line = subprocess.run([render, "--bench", str(frames), "--size", f"{size[0]}x{size[1]}", movie],
                          capture_output=True, text=True).stdout
    figures = dict(re.findall(r"(\w+)=([\d.]+)", line))
    return {key: float(value) for key, value in figures.items()}


def ruffles(peers, movie, size, frames, backends):
    out = subprocess.run(["node", os.path.join(peers, "ruffle_bench.mjs"), movie, "--renderer", backends, "--runs", "1",
                          "--frames", str(frames), "--warmup", "10", "--size", f"{size[0]}x{size[1]}"],
                         capture_output=True, text=True).stdout
    best = {}
    for line in out.splitlines():
        used = re.search(r"used=(\S+)", line)
        fps = re.search(r"fps=([\d.]+)", line)
        if used and fps:
            best[used.group(1)] = max(best.get(used.group(1), 0.0), float(fps.group(1)))
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("movies", nargs="+")
    parser.add_argument("--render", default="build/reel-vortex-render")
    parser.add_argument("--peers", default=os.environ.get("RV_PEERS"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--frames", type=int, default=200, help="our timed frames per round")
    parser.add_argument("--peer-frames", type=int, default=100, help="Ruffle's timed frames per round")
    parser.add_argument("--backends", default="auto,canvas", help="Ruffle's backends to try; the fastest counts")
    parser.add_argument("--factors", default=",".join(map(str, PIXEL_FACTORS)), help="pixel counts, times the stage's")
    args = parser.parse_args()
    if not args.peers:
        sys.exit("say where ruffle_bench.mjs is: --peers DIR or RV_PEERS")

    print(f"{'movie':40} {'size':>10} {'ours fps':>9} {'cpu ms':>7} {'faults':>7} {'load/inflate':>12} "
          f"{'ruffle fps':>10} {'backend':>8} {'ratio':>6}")
    for movie in args.movies:
        stage = stage_size(args.render, movie)
        for factor in (int(f) for f in args.factors.split(",")):
            size = scaled(stage, factor)
            our_runs, peer_runs = [], {}
            for _ in range(args.rounds):
                our_runs.append(ours(args.render, movie, size, args.frames))
                for backend, fps in ruffles(args.peers, movie, size, args.peer_frames, args.backends).items():
                    peer_runs.setdefault(backend, []).append(fps)
            median = lambda key: statistics.median(run.get(key, 0.0) for run in our_runs)
            backend, peer = max(((b, statistics.median(v)) for b, v in peer_runs.items()), key=lambda p: p[1],
                                default=("-", 0.0))
            inflate = median("inflate_ms")
            load = f"{median('load_ms') / inflate:.1f}x" if inflate > 0 else "-"
            ratio = f"{median('fps') / peer:.1f}" if peer > 0 else "-"
            name = os.path.relpath(movie)[-40:]
            print(f"{name:40} {size[0]:>5}x{size[1]:<4} {median('fps'):9.1f} {median('cpu_ms_per_frame'):7.2f} "
                  f"{median('faults_per_frame'):7.1f} {load:>12} {peer:10.1f} {backend:>8} {ratio:>6}", flush=True)


if __name__ == "__main__":
    main()
