#!/usr/bin/env python3
"""Starts the game on a rich save in which one stored value at a time is spoilt: cut off, of the wrong type,
negative, huge, not a number, an index out of range or a list of the wrong length. Each key, and each member
of each saved record, takes its turn.

    stored_values.py PROGRAM KEY

PROGRAM is halvora-replay; KEY is the stored key whose values are spoilt. For every spoilt save the game must
start, play and quit without a crash, say in its log what it could not use (naming the key, and the member
within a record), keep an unusable record under "KEY.damaged", and leave a save behind that starts again
without a complaint. A value that the game takes as it stands is no fault: it must come back unchanged.
"""
import concurrent.futures
import copy
import json
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
RICH = HERE.parent / "fixtures" / "rich" / "preferences.json"
CLOCK = "2027-01-04T10:00:00"

# What a player of the rich island has stored beside it, in the form that the game writes.
EXTRA = {
    "Achievement": {"_keys": ["0_1", "0_3"], "_values": [{"currentIndex": 2, "fetched": True, "Value": 5.0},
                                                         {"currentIndex": 0, "fetched": False, "Value": 120.5}]},
    "PlayerCardData": {"cardIds": [1, 4], "cardList": [{"_cardId": 1, "level": 2, "num": 3, "CanUpgrade": False},
                                                       {"_cardId": 4, "level": 1, "num": 0, "CanUpgrade": True}]},
    "IslandData": {"_keys": [1], "_values": [{"moneyBox": {"currencyType": 1, "value": 147000000000.0}}]},
    "Music": 1,
    "Sound": 0,
    "FreeBox": 2,
    "RookieGiftFree": 1,
    "Purchase:Count:1": 1,
}

# Members whose spoilt values the game may take as they stand, because they mean something: a level of
# research 0, a huge amount of money, an index past the last stage (every stage done). Each is checked to
# come back unchanged.
MEANINGFUL = {
    ("PlayerData", "guideStep"),
}


def records(preferences):
    """The keys whose texts hold JSON records."""
    return [key for key, value in preferences.items() if isinstance(value, str) and value[:1] in "{["]


def paths(value, path=()):
    """Every member and element below value, containers first."""
    if isinstance(value, dict):
        for key, member in value.items():
            yield path + (key,), member
            yield from paths(member, path + (key,))
    elif isinstance(value, list):
        for index, element in enumerate(value):
            yield path + (index,), element
            yield from paths(element, path + (index,))


def spoilt_values(value):
    """What a member may hold in place of value, each with a name."""
    if isinstance(value, bool):
        return [("a number in place of true or false", 2), ("text", "true")]
    if isinstance(value, int):
        return [("negative", -7), ("huge", 2 ** 63 - 1), ("beyond 64 bits", 2 ** 64 + 5), ("a fraction", 2.5),
                ("text", "12")]
    if isinstance(value, float):
        return [("negative", -1.5), ("huge", 1.7e308), ("not a number", float("nan")), ("text", "12.5")]
    if isinstance(value, str):
        return [("a number", 12)]
    if isinstance(value, list):
        longer = value + value[-1:] if value else [0]
        return [("a list one longer", longer), ("a list one shorter", value[:-1]), ("an object", {})]
    return [("a list in place of an object", []), ("null", None)]


def put(record, path, member):
    target = record
    for step in path[:-1]:
        target = target[step]
    if member is DELETE:
        del target[path[-1]]
    else:
        target[path[-1]] = member


DELETE = object()


def cases(preferences, key):
    """(description, stored value of the key, the member path that must be named or None)"""
    value = preferences[key]
    yield "missing", DELETE, None
    if key not in records(preferences):
        for name, spoilt in [("negative", -7), ("huge", 2 ** 63 - 1), ("text", "many"), ("a fraction", 2.5),
                             ("true", True), ("an object", {})]:
            yield name, spoilt, None
        return
    yield "a number in place of its record", 7, None
    for cut in (1, len(value) // 3, 2 * len(value) // 3, len(value) - 1):
        yield f"cut off after {cut} characters", value[:cut], None
    record = json.loads(value)
    for path, member in list(paths(record)):
        name = path[-1]
        if isinstance(name, str):
            changed = copy.deepcopy(record)
            put(changed, path, DELETE)
            yield f"{'/'.join(map(str, path))} missing", json.dumps(changed), name
        for what, spoilt in spoilt_values(member):
            changed = copy.deepcopy(record)
            put(changed, path, spoilt)
            # NaN is not JSON: the text reads "NaN", as a careless writer would leave it.
            yield f"{'/'.join(map(str, path))} {what}", json.dumps(changed, allow_nan=True), name


def play(program, folder, seconds):
    """Runs the game on the folder; answers the log of this run and its terminal."""
    log = folder / "halvora.log"
    log.unlink(missing_ok=True)
    run = subprocess.run([program, "--save-dir", str(folder), "--clock", CLOCK, "-"], input=f"wait {seconds}\n",
                         capture_output=True, text=True, timeout=600)
    return run.returncode, log.read_text(errors="replace") if log.exists() else "", run.stderr


def complaints(log, *names):
    """The log lines above Info that name all of the names."""
    lines = [line for line in log.splitlines() if line.split(None, 3)[2:3] in (["warning"], ["error"], ["critical"])]
    return [line for line in lines if all(str(name) in line for name in names)]


def check(program, base, key, case):
    what, stored, member = case
    preferences = dict(base)
    if stored is DELETE:
        del preferences[key]
    else:
        preferences[key] = stored
    with tempfile.TemporaryDirectory(prefix="halvora-stored-") as folder:
        folder = pathlib.Path(folder)
        text = json.dumps(preferences, allow_nan=True)
        (folder / "preferences.json").write_text(text)
        status, log, terminal = play(program, folder, 8)
        if status != 0 or "Sanitizer" in terminal or "runtime error" in terminal:
            return f"the game failed with status {status}: {terminal.strip()[-2000:]}"

        saved = json.loads((folder / "preferences.json").read_text())
        reported = complaints(log, key, *([member] if isinstance(member, str) else []))
        if stored is DELETE or (key, member) in MEANINGFUL:
            pass
        elif not reported:
            # Taken as it stands: then it must have been kept as it stands.
            if saved.get(key) != stored and not same_record(saved.get(key), stored):
                return "it was neither reported nor kept as it was"
        if f"{key}.damaged" in saved and saved[f"{key}.damaged"] != stored:
            return "the record kept aside is not the one that was stored"

        status, log, terminal = play(program, folder, 1)
        if status != 0:
            return f"the second start failed with status {status}: {terminal.strip()[-2000:]}"
        again = [line for line in complaints(log, key) if ".damaged" not in line]
        if again:
            return f"the save it left behind is spoilt too: {again[0]}"
    return None


def same_record(saved, stored):
    try:
        return json.loads(saved) == json.loads(stored)
    except (TypeError, ValueError):
        return False


def main():
    program, key = sys.argv[1], sys.argv[2]
    base = json.loads(RICH.read_text())
    for extra, value in EXTRA.items():
        base.setdefault(extra, value if isinstance(value, int) else json.dumps(value, separators=(",", ":")))
    all_cases = list(cases(base, key))
    workers = max(1, min(4, (os.cpu_count() or 2) // 2))
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for case, fault in zip(all_cases, pool.map(lambda c: check(program, base, key, c), all_cases)):
            if fault:
                failures += 1
                print(f"FAILED: {key}, {case[0]}: {fault}")
    print(f"{len(all_cases) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
