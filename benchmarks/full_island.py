#!/usr/bin/env python3
"""Writes the save of a full island: all eight shops open at one level, the visitor turbo running for an hour.

    benchmarks/full_island.py LEVEL > SAVE_DIR/preferences.json

Level 1 shows every shop's first style, 25 the second and 100 the third. The save's clock is the replays'
usual start, 2027-01-04T09:00:00.
"""
import json
import sys

START = 639346500000000000  # 2027-01-04T09:00:00 in ticks of 100 ns
HOUR = 36_000_000_000


def money(value, kind=1):
    return {"currencyType": kind, "value": value}


def main():
    level = int(sys.argv[1]) if len(sys.argv) > 1 else 100
    shops = [{"index": i, "_shopConfigId": i + 1, "level": level, "money": money(0.0),
              "commodityData": {"commodityId": 0, "level": 0, "isUpgrading": False, "_serialUpgradeStartTime": 0,
                                "_upgradeTimeTicks": 21000000000},
              "PowerStepLevelCount": 50} for i in range(8)]
    island = {"money": money(1e15), "level": 1, "islandId": 1, "reputation": 0, "MoneySpent": money(0.0),
              "m_LeaveTimeTicks": START, "manager": {"level": 3000, "m_TurboTimeTicks": START + HOUR},
              "magicStoreKeepers": [], "shopIndexs": list(range(8)), "shopsList": shops,
              "m_PromotionEndTimeTicks": -1}
    player = {"coin": money(0, 0), "m_CreateAtTicks": START - HOUR, "guideStep": 100, "islandList": [island],
              "_tickFreeCoinFecthTime": 0, "_tickFreeTreasureBoxTime": 0}
    json.dump({"IslandData": json.dumps({"_keys": [], "_values": []}),
               "PlayerCardData": json.dumps({"cardIds": [], "cardList": []}),
               "PlayerData": json.dumps(player, separators=(",", ":"))}, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
