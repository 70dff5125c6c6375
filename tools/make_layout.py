#!/usr/bin/env python3
"""Writes the game scene: the island's road grid with its eight slots, queue lanes, entrance and camera rig.

Every slot's ordering cell lies on the road's edge in front of its shop; six queue cells lead up to it along
the edge, from upstream, and the road's middle row beside the lane is an exit strip, so that a visitor can
join the line only at its end and leaves the ordering cell forwards. Passers-by take the far row. The script
checks the paths it promises before it writes anything.

    tools/make_layout.py > Assets/GameMain/Scenes/GameScene.scene

The scene also holds the island's decor (sea, beach, grass, paving and trees), the welcome airship and the
gift manager.
"""
from collections import deque
import sys

COLS, ROWS = 104, 82  # grid cells along x and along z
ORIGIN = (-54.65, -34.9)
ENTRY, EXIT = (102, 1), (4, 79)
ROAD = [(102, 1), (71, 1), (71, 20), (51, 20), (51, 43), (33, 43), (33, 62), (11, 62), (11, 79), (4, 79)]
QUEUE_LENGTH = 6

# Slot: ordering cell, direction of travel along the road, side towards the shop, shop centre, turn about y.
# Every shop stands beyond the road from the camera, its front (the model's +z) to the road, so that its
# counter and its queue are in sight.
SLOTS = [
    ((87, 2), (-1, 0), (0, 1), (32.5, -24.9), 180),
    ((70, 9), (0, 1), (-1, 0), (7.0, -26.1), 90),
    ((64, 21), (-1, 0), (0, 1), (11.5, -5.5), 180),
    ((50, 30), (0, 1), (-1, 0), (-12.9, -4.7), 90),
    ((44, 44), (-1, 0), (0, 1), (-9.5, 17.4), 180),
    ((32, 50), (0, 1), (-1, 0), (-30.5, 13.2), 90),
    ((21, 63), (-1, 0), (0, 1), (-33.8, 35.7), 180),
    ((10, 69), (0, 1), (-1, 0), (-52.4, 31.5), 90),
]
SHOP_SCALE = 1
WELCOME_X = 43.83  # the welcome airship's home along x, where it comes back to after a random award


def world(cell):
    return ORIGIN[0] + cell[0], ORIGIN[1] + cell[1]


def add(a, b, k=1):
    return a[0] + k * b[0], a[1] + k * b[1]


def build():
    kinds, slots = {}, {}
    for a, b in zip(ROAD, ROAD[1:]):
        step = ((b[0] > a[0]) - (b[0] < a[0]), (b[1] > a[1]) - (b[1] < a[1]))
        cell = a
        while True:
            kinds[cell] = "Out" if a == ROAD[-2] else "Road"
            if cell == b:
                break
            cell = add(cell, step)
    kinds[EXIT] = "Out"
    lanes = []
    for index, (shop_cell, d, s, _, _) in enumerate(SLOTS):
        middle = add(shop_cell, s, -1)
        for k in range(-1, QUEUE_LENGTH + 2):
            kinds[add(add(middle, s, -1), d, -k)] = "Road"
        for k in range(0, QUEUE_LENGTH):
            kinds[add(middle, d, -k)] = "Out"
        kinds[add(middle, d, 1)] = "Road"
        kinds[add(middle, d, -QUEUE_LENGTH)] = "Road"
        kinds[add(shop_cell, d, 1)] = "Out"
        lane = [add(shop_cell, d, -k) for k in range(QUEUE_LENGTH, 0, -1)]
        for cell in lane:
            kinds[cell] = "Queue"
            slots[cell] = index
        kinds[shop_cell] = "Shop"
        slots[shop_cell] = index
        lanes.append(lane)
    return kinds, slots, lanes


def reach(kinds, start, allowed):
    seen, todo = {start: None}, deque([start])
    while todo:
        cell = todo.popleft()
        for d in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nxt = add(cell, d)
            if nxt not in seen and kinds.get(nxt) in allowed:
                seen[nxt] = cell
                todo.append(nxt)
    return seen


def check(kinds, slots, lanes):
    for cell in kinds:
        assert 0 <= cell[0] < COLS and 0 <= cell[1] < ROWS, cell
    shopping = reach(kinds, ENTRY, {"Road", "Queue", "Shop"})
    for index, (shop_cell, *_rest) in enumerate(SLOTS):
        assert shop_cell in shopping, f"slot {index} cannot be reached"
        # Only the lane's first cell touches a cell that a passer-by walks on.
        for cell in lanes[index][1:] + [shop_cell]:
            for d in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                assert kinds.get(add(cell, d)) not in ("Road",), f"slot {index}: {cell} touches the road"
        leaving = reach(kinds, shop_cell, {"Out", "Road"})
        assert EXIT in leaving, f"slot {index} cannot reach the exit"
    assert EXIT in reach(kinds, ENTRY, {"Out", "Road"}), "the entry cannot reach the exit"


def runs(kinds, slots):
    """Cells of one kind and slot, joined into runs along the rows."""
    out = []
    cells = sorted(kinds, key=lambda c: (c[1], c[0]))
    i = 0
    while i < len(cells):
        x, y = cells[i]
        key = (kinds[cells[i]], slots.get(cells[i], -1))
        j = i
        while j + 1 < len(cells) and cells[j + 1] == (cells[j][0] + 1, y) and \
                (kinds[cells[j + 1]], slots.get(cells[j + 1], -1)) == key:
            j += 1
        out.append(((x, y), cells[j], *key))
        i = j + 1
    return out


def main():
    kinds, slots, lanes = build()
    check(kinds, slots, lanes)
    w = sys.stdout.write
    w("<!-- Written by tools/make_layout.py. The island's road grid, its slots, queue lanes, entrance and camera. -->\n")
    w("<Object>\n")
    w('  <Object name="Island" template="Assets/GameMain/prefab/scene/island.prefab"/>\n')
    w('  <Object name="IslandMap">\n')
    w(f'    <IslandMap basePoint="{ORIGIN[0]} 0 {ORIGIN[1]}" rowNum="{COLS}" colNum="{ROWS}" nodeSize="1">\n')
    for start, end, kind, slot in runs(kinds, slots):
        slot_text = f' shopIndex="{slot}"' if slot >= 0 else ""
        span = f' to="{end[0]} {end[1]}"' if end != start else ""
        w(f'      <Cells from="{start[0]} {start[1]}"{span} type="{kind}"{slot_text}/>\n')
    for index, (_, _, _, centre, facing) in enumerate(SLOTS):
        w(f'      <ShopConfig shopIndex="{index}" position="{centre[0]} 0 {centre[1]}" rotate="0 {facing} 0"'
          f' size="{SHOP_SCALE}" shopId="{index + 1}"/>\n')
    w("    </IslandMap>\n")
    w('    <Object name="entrance" template="Assets/GameMain/prefab/scene/entrance.prefab">\n')
    w("      <SceneButtonEntrance/>\n")
    w("    </Object>\n")
    # The welcome airship hovers beside the arch, clear of the road along which the manager's ship sets off, and
    # shows the camera its side and its banner; it leaves along +x.
    w(f'    <Object name="welcome_feichuan" at="{WELCOME_X} 7.2 -39.2" rotate="0 -45 0" scale="1.3"'
      ' template="Assets/GameMain/prefab/scene/welcome_feichuan.prefab"/>\n')
    for index, lane in enumerate(lanes):
        cells = lane + [SLOTS[index][0]]
        xs = [world(c)[0] for c in cells]
        zs = [world(c)[1] for c in cells]
        cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
        w(f'    <Object name="Queue{index}" at="{cx:.2f} 0 {cz:.2f}">\n')
        w(f'      <SceneButtonQueue shopIndex="{index}"/>\n')
        w(f'      <BoxCollider center="0 0.5 0" size="{max(xs) - min(xs) + 1.2:.1f} 1.2 {max(zs) - min(zs) + 1.2:.1f}"/>\n')
        for cell in lane:
            x, z = world(cell)
            w(f'      <Object name="tile" at="{x - cx:.2f} 0 {z - cz:.2f}" template="Assets/GameMain/prefab/scene/lane_tile.prefab"/>\n')
        w("    </Object>\n")
    w("  </Object>\n")
    w('  <Object name="CameraRig" at="53.3 52.9 -59">\n')
    w('    <PanZoomCamera boundsAngle="45" boundsMin="-12 -56" boundsMax="14 60" minSize="16" maxSize="36"/>\n')
    # The bounds are along the screen: across the island and up it, as the camera looks along the diagonal.
    w("    <TouchCamera/>\n")
    # The tutorial's tour: up the island past every slot to the far shore, and home again to the entrance.
    w('    <TweenAnimation path="73.3 52.9 -74.5, 52 52.9 -50, 18 52.9 -16, -2 52.9 8, 24 52.9 -24, 73.3 52.9 -74.5"'
      ' shape="curved" duration="7" ease="InOutSine" autoplay="false"/>\n')
    w('    <Object name="Camera" rotate="47 -45 0"><Camera orthoSize="30" far="400"/></Object>\n')
    w("  </Object>\n")
    w('  <Object name="GiftManager"><GiftManager/></Object>\n')
    w('  <Object name="GuideManager"><GuideManager/></Object>\n')
    w("</Object>\n")


if __name__ == "__main__":
    main()
