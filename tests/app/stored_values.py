#!/usr/bin/env python3
"""Starts the game on a rich save in which one stored value at a time is spoilt: cut off, of the wrong type,
negative, huge, not a number, an index out of range or a list of the wrong length. Each key, and each member
of each saved record, takes its turn.

    stored_values.py PROGRAM KEY

PROGRAM is halvora-replay; KEY is the stored key whose values are spoilt. For every spoilt save the game must
start, play and quit without a crash, say in its log what it could not use (naming the key, and the member
within a record), keep an unusable record under "KEY.damaged", and leave a save behind that starts again
without a complaint. An id that the data tables do not know is kept as it is stored, and told of at every start;
a shop that they lack stops the start, and the save stays as it was. A spoilt value that still means something (the table MEANINGFUL) may be taken as it
stands, and must then come back unchanged.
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
    "Achievement": {"_keys": ["1_1", "1_3"], "_values": [{"currentIndex": 2, "fetched": True, "Value": 5.0},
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

# Spoilt values that still mean something, which the game may take as they stand; each must then come back
# unchanged. (key, member, what), where a what of None stands for every spoilt value of that member.
MEANINGFUL = {
    ("PlayerData", "guideStep", None),  # kept for older saves, and read by nothing
    ("PlayerData", "value", "huge"),  # a fortune
    ("PlayerData", "magicStoreKeepers", "a list one shorter"),  # no keeper
    ("Achievement", "Value", "huge"),
    ("IslandData", "value", "huge"),
    ("GuideStep", None, "huge"),  # long past the last step
}

# Members that the game never reads and writes as it always does, whatever they held.
IGNORED = {("PlayerData", "commodityId")}

# Keys read only when the player opens their screen, which these starts do not: whatever they hold must come
# back unchanged. Their readers report a spoilt value as the others do.
LAZY = {"FreeBox", "RookieGiftFree", "Purchase:Count:1"}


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


DELETE = object()
LENGTHS = ("a list one longer", "a list one shorter")


def put(record, path, member):
    target = record
    for step in path[:-1]:
        target = target[step]
    if member is DELETE:
        del target[path[-1]]
    else:
        target[path[-1]] = member


def cases(preferences, key):
    """(description, kind of spoiling, stored value of the key, the member that must be named or None, and
    the spoilt value of that member)"""
    value = preferences[key]
    yield "missing", "missing", DELETE, None, None
    if key not in records(preferences):
        for name, spoilt in [("negative", -7), ("huge", 2 ** 63 - 1), ("text", "many"), ("a fraction", 2.5),
                             ("true", True), ("an object", {})]:
            yield name, name, spoilt, None, spoilt
        return
    yield "a number in place of its record", "a number", 7, None, 7
    for cut in (1, len(value) // 3, 2 * len(value) // 3, len(value) - 1):
        yield f"cut off after {cut} characters", "cut off", value[:cut], None, None
    record = json.loads(value)
    for path, member in list(paths(record)):
        name = path[-1]
        if isinstance(name, str):
            changed = copy.deepcopy(record)
            put(changed, path, DELETE)
            yield f"{'/'.join(map(str, path))} missing", "missing", json.dumps(changed), name, None
        for what, spoilt in spoilt_values(member):
            changed = copy.deepcopy(record)
            put(changed, path, spoilt)
            # NaN is not JSON: the text reads "NaN", as a careless writer would leave it.
            yield f"{'/'.join(map(str, path))} {what}", what, json.dumps(changed, allow_nan=True), name, spoilt


def play(program, folder, seconds):
    """Runs the game on the folder; answers the log of this run and its terminal."""
    log = folder / "halvora.log"
    log.unlink(missing_ok=True)
    run = subprocess.run([program, "--save-dir", str(folder), "--clock", CLOCK, "-"], input=f"wait {seconds}\n",
                         capture_output=True, text=True, timeout=600)
    return run.returncode, log.read_text(errors="replace") if log.exists() else "", run.stderr


def complaints(log, *names):
    """The warnings and faults of the log that name all of the names; the game traces at error level."""
    lines = [line for line in log.splitlines() if line.split(None, 3)[2:3] in (["warning"], ["critical"])]
    return [line for line in lines if all(str(name) in line for name in names)]


def check(program, base, key, case):
    _, what, stored, member, spoilt = case
    preferences = dict(base)
    if stored is DELETE:
        del preferences[key]
    else:
        preferences[key] = stored
    with tempfile.TemporaryDirectory(prefix="halvora-stored-") as folder:
        folder = pathlib.Path(folder)
        text = json.dumps(preferences, allow_nan=True)
        (folder / "preferences.json").write_text(text)
        status, log, terminal = play(program, folder, 6)
        if status != 0 or "Sanitizer" in terminal or "runtime error" in terminal:
            return f"the game failed with status {status}: {terminal.strip()[-2000:]}"

        saved = json.loads((folder / "preferences.json").read_text())
        # A list of the wrong length is told of by its record; any other spoilt member by its own name.
        named = [member] if isinstance(member, str) and not what.endswith(LENGTHS) else []
        reported = complaints(log, key, *named)
        if stored is DELETE or reported or (key, member) in IGNORED:
            pass
        elif (key, member, what) in MEANINGFUL or (key, member, None) in MEANINGFUL or key in LAZY:
            if saved.get(key) != stored and not holds(saved.get(key), member, spoilt):
                return "it was taken without a word, but not kept as it was"
        else:
            return "it was not reported"
        if f"{key}.damaged" in saved and str(saved[f"{key}.damaged"]) != str(stored):
            return "the record kept aside is not the one that was stored"

        status, log, terminal = play(program, folder, 1)
        if status != 0:
            return f"the second start failed with status {status}: {terminal.strip()[-2000:]}"
        again = [line for line in complaints(log, key) if ".damaged" not in line and "kept as it is" not in line]
        if again:
            return f"the save it left behind is spoilt too: {again[0]}"
    return None


def holds(saved, member, value):
    """Whether the saved record has the member with that value somewhere, or is that value itself."""
    try:
        record = json.loads(saved)
    except (TypeError, ValueError):
        return False
    return any(path[-1] == member and found == value for path, found in paths(record))


def enriched(player):
    """The rich island with a keeper, a second shop whose research runs, a turbo, a promotion and an absence."""
    island = player["islandList"][0]
    hour = 36_000_000_000
    now = 639346536000000000  # CLOCK in ticks
    island["magicStoreKeepers"] = [{"id": 1, "level": 2}]
    island["shopIndexs"].append(1)
    island["shopsList"].append(copy.deepcopy(island["shopsList"][0]))
    second = island["shopsList"][1]
    second.update({"index": 1, "_shopConfigId": 2, "level": 30})
    second["commodityData"].update({"level": 1, "isUpgrading": True, "_serialUpgradeStartTime": now - hour // 2,
                                    "_upgradeTimeTicks": 39000000000})
    island["manager"]["m_TurboTimeTicks"] = now + hour // 20
    island["m_PromotionEndTimeTicks"] = now + hour
    island["m_LeaveTimeTicks"] = now - hour
    island["reputation"] = 12
    player["_tickFreeCoinFecthTime"] = now - hour
    return player


def main():
    program, key = sys.argv[1], sys.argv[2]
    base = json.loads(RICH.read_text())
    base["PlayerData"] = json.dumps(enriched(json.loads(base["PlayerData"])), separators=(",", ":"))
    for extra, value in EXTRA.items():
        base.setdefault(extra, value if isinstance(value, int) else json.dumps(value, separators=(",", ":")))
    all_cases = list(cases(base, key))
    print(f"{len(all_cases)} spoilt saves of {key}")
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
