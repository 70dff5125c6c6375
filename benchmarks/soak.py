#!/usr/bin/env python3
"""Leaves a full island running for many hours of game time and shows that it holds level.

    benchmarks/soak.py [--hours 24] [--every 10] [--seed 1] [--undrawn] [--program build/release/halvora-replay]

It plays the save of full_island.py (eight third-style shops) with the HUD open, pays for both boosts (double
profit and the visitor turbo) half way through every hour, so that the first hour holds all that the later ones
do, and reads the replay's `stats` every `--every` seconds of game time together with the program's resident set
from /proc. Each sample draws the screen, unless `--undrawn` leaves the drawing out so that the resident set is
the game's own, without the renderer's caches. At the end it prints one line an hour, the drift of every figure
against the end of the first hour, and the size of the log files against their cap.

The exit status is 1 when an hour's peak of the objects, the routines, the resident set or an hour's average of
the tweens move by more than 2 % after the first hour, or when the log outgrows its cap; the visitors on the
island at one moment are shown but not judged, since their number is chance.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
LOG_CAP = 1 << 20  # the log's size before it is rolled over into one older file
TOLERANCE = 0.02

START = """until UI_Main 12
gone UI_Loading 10
until UI_Tips/SafeArea/guaji/btn_collect 3
tap UI_Tips/SafeArea/guaji/btn_collect
gone UI_Tips 2
video reward
"""

BOOSTS = """tap SafeArea/Right/btn_doubleprofit
until VideoStandIn 1
gone VideoStandIn 5
tap SafeArea/Right/btn_solicit
until VideoStandIn 1
gone VideoStandIn 5
"""


def script(hours, every, undrawn):
    """The replay: boosts half way through each hour, and stats at every sampling moment."""
    stats = "stats undrawn" if undrawn else "stats"
    lines = [START]
    samples = 3600 // every
    for _ in range(hours):
        for sample in range(samples):
            # Half way through each hour, with the island full, both boosts are paid for.
            if sample == samples // 2:
                lines.append(BOOSTS)
            lines.append(f"wait {every}\n{stats}\n")
    return "".join(lines)


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run(program, save, seed, hours, every, undrawn):
    replay = save / "soak.replay"
    replay.write_text(script(hours, every, undrawn))
    command = ["stdbuf", "-oL", str(program), "--save-dir", str(save), "--seed", str(seed),
               "--clock", "2027-01-04T09:00:00", "--size", "540x960", str(replay)]
    samples = []
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, cwd=save) as process:
        for line in process.stdout:
            if not line.startswith("objects="):
                sys.stdout.write(line)
                continue
            sample = {key: float(value) for key, value in re.findall(r"(\w+)=([-\d.]+)", line)}
            sample["rss_mib"] = resident_kib(process.pid) / 1024
            samples.append(sample)
    if process.returncode != 0:
        sys.exit(f"the replay failed with status {process.returncode}")
    return samples


def drift(values, reference):
    return max(abs(value - reference) for value in values) / reference if reference else 0.0


def report(samples, hours, every, save):
    per_hour = 3600 // every
    by_hour = [samples[h * per_hour:(h + 1) * per_hour] for h in range(hours)]
    print(f"{'hour':>4} {'objects':>8} {'visitors':>12} {'tweens':>12} {'routines':>8} {'rss MiB':>8}")
    for hour, rows in enumerate(by_hour, 1):
        visitors = [row["visitors"] for row in rows]
        tweens = [row["tweens"] for row in rows]
        print(f"{hour:>4} {max(row['objects'] for row in rows):>8.0f} "
              f"{statistics.mean(visitors):>6.1f}/{max(visitors):<5.0f} "
              f"{statistics.mean(tweens):>6.1f}/{max(tweens):<5.0f} "
              f"{max(row['routines'] for row in rows):>8.0f} {max(row['rss_mib'] for row in rows):>8.1f}")

    later = samples[per_hour - 1:]
    end_of_first = later[0]
    hourly_tweens = [statistics.mean(row["tweens"] for row in rows) for rows in by_hour[1:]]
    # The crowd comes and goes with the boosts, and every visitor is objects: a leak shows in the hours' peaks.
    hourly_objects = [max(row["objects"] for row in rows) for rows in by_hour]
    figures = {
        "objects (hourly peak)": drift(hourly_objects[1:], hourly_objects[0]) if hours > 1 else 0.0,
        "routines": drift([row["routines"] for row in later], end_of_first["routines"]),
        "resident set": drift([row["rss_mib"] for row in later], end_of_first["rss_mib"]),
        "tweens (hourly mean)": drift(hourly_tweens, hourly_tweens[0]) if hourly_tweens else 0.0,
    }
    failed = False
    print(f"\nafter the first hour (sampled every {every} s of game time):")
    for name, value in figures.items():
        failed |= value > TOLERANCE
        print(f"  {name:<22} moves at most {100 * value:5.2f} %")

    logs = sorted(save.glob("halvora*.log"))
    for log in logs:
        size = log.stat().st_size
        failed |= size > LOG_CAP
        print(f"  {log.name:<22} {size / 1024:7.0f} KiB of {LOG_CAP // 1024} KiB")
    failed |= len(logs) > 2
    return failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--hours", type=int, default=24)
    parser.add_argument("--every", type=int, default=10, help="seconds of game time between samples")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--program", type=Path, default=HERE.parent / "build/release/halvora-replay")
    parser.add_argument("--keep", action="store_true", help="keep the save folder and name it")
    parser.add_argument("--undrawn", action="store_true",
                        help="sample without drawing, so that the resident set is the game's alone")
    args = parser.parse_args()
    if 3600 % args.every:
        sys.exit("--every must divide an hour")

    with tempfile.TemporaryDirectory(prefix="halvora-soak-") as folder:
        save = Path(folder)
        with open(save / "preferences.json", "w") as preferences:
            subprocess.run([sys.executable, str(HERE / "full_island.py"), "100"], stdout=preferences, check=True)
        samples = run(args.program.resolve(), save, args.seed, args.hours, args.every, args.undrawn)
        failed = report(samples, args.hours, args.every, save)
        if args.keep:
            kept = Path(tempfile.mkdtemp(prefix="halvora-soak-kept-"))
            os.rename(save, kept)
            save.mkdir()
            print(f"the save folder is kept in {kept}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
