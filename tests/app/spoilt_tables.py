#!/usr/bin/env python3
"""Starts the game on the rich save over data tables from which rows have been cut, one kind of table a case.

    spoilt_tables.py PROGRAM CASE

PROGRAM is halvora-replay. A card, a task or a keeper that the tables no longer know is kept as it was stored:
the game warns, naming the table and the id, plays on, and writes the entry back untouched, so that once the
rows are back the save is, byte for byte, the one it was before. A shop or a dish that the island cannot run
without, for a saved shop or for any slot of its map, stops the start on the loading form with a line on the
terminal naming the table, and the save, with the copy of an earlier damaged record beside it, stays byte for
byte as it was.
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import stored_values  # noqa: E402  the rich save and what its player has stored beside it

ASSETS = HERE.parent.parent / "Assets" / "GameMain"
KEEP, STOP = "keep", "stop"
EARLIER_COPY = '{"an earlier record":"that could not be read"}'

# case: (table, the rows cut as (column, value), the id the game must name, the stored key that holds it, what
# the game must do). The rich save holds cards 1 and 4, tasks 1_1 and 1_3, keeper 1, and shops 1 and 2 selling
# dishes 1 and 2. A save of None is a new player's.
CASES = {
    "card": ("Card", ("Id", "1"), "1", "PlayerCardData", KEEP),
    "task": ("Achievement", ("GroupId", "3"), "1_3", "Achievement", KEEP),
    "keeper": ("MagicStoreKeeper", ("Id", "1"), "1", "PlayerData", KEEP),
    "shop": ("Shop", ("Id", "2"), "2", "PlayerData", STOP),
    "plot": ("Shop", ("Id", "5"), "5", "PlayerData", STOP),
    "new_player_shop": ("Shop", ("Id", "1"), "1", None, STOP),
    "dish": ("Commodity", ("Id", "2"), "2", "PlayerData", STOP),
    "first_dish": ("Commodity", ("Id", "1"), "1", "PlayerData", STOP),
    "new_player_dish": ("Commodity", ("Id", "1"), "1", None, STOP),
}


def rich_save():
    base = json.loads(stored_values.RICH.read_text())
    base["PlayerData"] = json.dumps(stored_values.enriched(json.loads(base["PlayerData"])), separators=(",", ":"))
    for key, value in stored_values.EXTRA.items():
        base.setdefault(key, value if isinstance(value, int) else json.dumps(value, separators=(",", ":")))
    return base


def cut_assets(folder, table, column, value):
    """A copy of the game's assets whose table lacks the rows that hold the value in the column."""
    shutil.copytree(ASSETS, folder / "GameMain")
    path = folder / "GameMain" / "GameDataTables" / f"{table}.csv"
    lines = path.read_text().splitlines(keepends=True)
    index = lines[0].rstrip("\n").split(",").index(column)
    kept = [line for line in lines if line.split(",")[index] != value]
    assert len(kept) < len(lines), f"no row of {table} holds {value} as its {column}"
    path.write_text("".join(kept))


def play(program, save, script, assets=None):
    """Runs the game; answers its status, the log of this run and its terminal."""
    log = save / "halvora.log"
    log.unlink(missing_ok=True)
    options = ["--assets", str(assets)] if assets else []
    run = subprocess.run([program, "--save-dir", str(save), "--clock", stored_values.CLOCK, *options, "-"],
                         input=script, capture_output=True, text=True, timeout=600)
    return run.returncode, log.read_text(errors="replace") if log.exists() else "", run.stderr


def keepers(preferences):
    return json.loads(preferences["PlayerData"])["islandList"][0]["magicStoreKeepers"]


def held(preferences, key):
    """What the case compares: the whole stored text of the key, or the keepers of the player's record."""
    return keepers(preferences) if key == "PlayerData" else preferences[key]


def check_kept(program, root, table, ident, key, assets):
    save = root / "save"
    save.mkdir()
    (save / "preferences.json").write_text(json.dumps(rich_save()))
    started = "until UI_Main 12\n"
    status, _, terminal = play(program, save, started)
    if status or terminal:
        return f"the game did not start on its own tables: {terminal.strip()[-2000:]}"
    before = json.loads((save / "preferences.json").read_text())

    status, log, terminal = play(program, save, started + "wait 1\n", assets)
    if status or terminal:
        return f"the game did not play without the rows: {terminal.strip()[-2000:]}"
    warned = [line for line in log.splitlines() if f"the {table} table has no row" in line and ident in line]
    if not warned:
        return f"no warning names the {table} table and {ident}"
    without = json.loads((save / "preferences.json").read_text())
    if held(without, key) != held(before, key):
        return f"the save without the rows holds {held(without, key)}, not {held(before, key)}"

    status, _, terminal = play(program, save, started)
    after = json.loads((save / "preferences.json").read_text())
    if status or held(after, key) != held(before, key):
        return f"with the rows back the save holds {held(after, key)}, not {held(before, key)}"
    return None


def check_stopped(program, root, table, ident, key, assets):
    save = root / "save"
    save.mkdir()
    preferences = save / "preferences.json"
    if key:
        stored = rich_save()
        stored[f"{key}.damaged"] = EARLIER_COPY
        preferences.write_text(json.dumps(stored, indent=1))
    before = preferences.read_bytes() if key else None

    status, _, terminal = play(program, save, "wait 7\nuntil UI_Loading 1\n", assets)
    if status:
        return f"the game did not stay on the loading form: {terminal.strip()[-2000:]}"
    if f"the {table} table has no row {ident}" not in terminal:
        return f"the terminal does not name the {table} table and row {ident}: {terminal.strip()[-2000:]}"
    after = preferences.read_bytes() if preferences.exists() else None
    if key and after != before:
        return "the save is not what it was"
    if not key and after and "PlayerData" in json.loads(after):
        return "a record was written for a game that never started"
    return None


def main():
    program, case = sys.argv[1], sys.argv[2]
    table, (column, value), ident, key, expected = CASES[case]
    with tempfile.TemporaryDirectory(prefix="halvora-tables-") as root:
        root = pathlib.Path(root)
        cut_assets(root / "assets", table, column, value)
        check = check_kept if expected == KEEP else check_stopped
        fault = check(program, root, table, ident, key, root / "assets")
    print(f"FAILED: {case}: {fault}" if fault else f"{case}: passed")
    return 1 if fault else 0


if __name__ == "__main__":
    sys.exit(main())
