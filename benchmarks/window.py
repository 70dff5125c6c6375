#!/usr/bin/env python3
"""Plays the game in a real window on a virtual display and measures what only a window shows.

    benchmarks/window.py [--program build/release/halvora]

On the save of full_island.py, at 540 x 960:
- how long after the program starts the loading form is on the screen (its sky fills the window's top);
- the processor time that the program and all its threads take over some seconds of play, and then over as
  many seconds minimised, read from /proc.

It needs Xvfb and xdotool. With no window manager on the display nothing answers a request to minimise, so the
window is then unmapped, which is what minimising does to it.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
WIDTH, HEIGHT = 540, 960
SCREEN = (640, 1024)
# Where the window opens: in the middle of the display.
ORIGIN = ((SCREEN[0] - WIDTH) // 2, (SCREEN[1] - HEIGHT) // 2)
TICKS = os.sysconf("SC_CLK_TCK")


def processor_seconds(pid):
    """User and system time of the process and all its threads."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def screen_pixels(framebuffer):
    """The display's pixels, which end its file, as bytes of blue, green, red and padding."""
    data = framebuffer.read_bytes()
    return data[len(data) - SCREEN[0] * SCREEN[1] * 4:]


def shows_loading_form(framebuffer):
    """True when most of a row near the top of the window is the loading form's sky."""
    pixels = screen_pixels(framebuffer)
    if len(pixels) < SCREEN[0] * SCREEN[1] * 4:
        return False
    row = ORIGIN[1] + 20
    sky = 0
    for x in range(ORIGIN[0] + 10, ORIGIN[0] + WIDTH - 10, 10):
        offset = (row * SCREEN[0] + x) * 4
        blue, green, red = pixels[offset], pixels[offset + 1], pixels[offset + 2]
        sky += blue > 200 and 120 < green < 230 and red < 150
    return sky > (WIDTH - 20) // 10 * 0.6


def wait_for(what, condition, seconds=60, step=0.002):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"gave up waiting until {what}")
        time.sleep(step)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", type=Path, default=HERE.parent / "build/release/halvora")
    parser.add_argument("--seconds", type=float, default=10, help="how long each measure of processor time lasts")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed")

    work = Path(tempfile.mkdtemp(prefix="halvora-window-"))
    display_file = work / "display"
    save = work / "save"
    save.mkdir()
    with open(save / "preferences.json", "w") as preferences:
        subprocess.run([sys.executable, str(HERE / "full_island.py"), "100"], stdout=preferences, check=True)
    processes = []
    try:
        with open(display_file, "w") as display_out:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(display_out.fileno()), "-screen", "0",
                                     f"{SCREEN[0]}x{SCREEN[1]}x24", "-fbdir", str(work), "-noreset"],
                                    pass_fds=(display_out.fileno(),), stderr=subprocess.DEVNULL)
        processes.append(xvfb)
        wait_for("the display is up", lambda: display_file.read_text().strip() != "")
        env = dict(os.environ, DISPLAY=":" + display_file.read_text().strip(), SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("WAYLAND_DISPLAY", None)
        framebuffer = work / "Xvfb_screen0"

        started = time.monotonic()
        game = subprocess.Popen([str(args.program.resolve()), "--save-dir", str(save), "--size",
                                 f"{WIDTH}x{HEIGHT}"], env=env)
        processes.append(game)
        wait_for("the loading form shows", lambda: shows_loading_form(framebuffer))
        loading = time.monotonic() - started
        print(f"loading form on screen after {loading * 1000:.0f} ms (budget 500 ms)")

        def xdotool(*words):
            return subprocess.run(["xdotool", *words], env=env, capture_output=True, text=True)

        def window():
            found = xdotool("search", "--onlyvisible", "--name", "^Halvora$").stdout.split()
            return found[0] if found else None

        wait_for("the loading form makes way for the island", lambda: not shows_loading_form(framebuffer), step=0.05)
        time.sleep(5)
        before = processor_seconds(game.pid)
        time.sleep(args.seconds)
        playing = processor_seconds(game.pid) - before
        print(f"processor time in {args.seconds:.0f} s of play: {playing:.2f} s")

        handle = window()
        if not handle:
            sys.exit("the window is not to be found")
        geometry = xdotool("getwindowgeometry", handle).stdout
        if f"Position: {ORIGIN[0]},{ORIGIN[1]} " not in geometry:
            sys.exit(f"the window did not open where it was looked for: {geometry}")
        xdotool("windowminimize", handle)
        time.sleep(0.5)
        if window():
            xdotool("windowunmap", handle)
        # The pause saves; that is done within a moment.
        time.sleep(2)
        before = processor_seconds(game.pid)
        time.sleep(args.seconds)
        minimised = processor_seconds(game.pid) - before
        for task in sorted(Path(f"/proc/{game.pid}/task").iterdir()):
            name = (task / "comm").read_text().strip()
            print(f"  thread {task.name} {name}: {processor_seconds(f'{game.pid}/task/{task.name}'):.2f} s in all")
        print(f"processor time in {args.seconds:.0f} s minimised: {minimised:.2f} s (budget 0)")

        xdotool("windowmap", handle)
        time.sleep(1)
        game.send_signal(signal.SIGTERM)
        status = game.wait(30)
        if status != 0:
            sys.exit(f"the game ended with status {status}")
        failed = loading > 0.5 or minimised > 0
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                process.wait(10)
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
