#!/usr/bin/env python3
"""Lays out the island's scenery and writes Assets/GameMain/prefab/scene/island.prefab. Needs only Python.

The shore is drawn in screen-aligned ground coordinates (u to the right of the game camera's view, v up it), so
that its outline can be judged as the player sees it; everything else is placed in world x and z. Every tree,
lamp and flower is placed by a fixed seed, so that the output changes only when this script does.
"""

import math
import random
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "Assets" / "GameMain" / "prefab" / "scene" / "island.prefab"
DECOR = "GameMain/prefab/scene/decor/"

# The ground point at the middle of the game camera's view, and the view's axes on the ground.
CENTRE = (44.1, -34.0)
RIGHT = (math.sqrt(0.5), math.sqrt(0.5))
UP = (-math.sqrt(0.5), math.sqrt(0.5))

ROAD = [(47.35, -33.9), (16, -33.9), (16, -14.5), (-3.9, -14.5), (-3.9, 8.4), (-21.5, 8.4), (-21.5, 26.7),
        (-43.4, 26.7), (-43.4, 44.1), (-50.65, 44.1)]
ROAD_HALF = 1.5
GATE_X = 43.8
# Where the road runs on beyond the entry and the exit, onto the landing stages.
ROAD_START, ROAD_END = (50.8, -33.9), (-53.6, 44.1)
PIERS = [((50.4, -33.9), 0.0), ((-53.2, 44.1), 180.0)]
PIER_LENGTH = 11.0

# Building centre of each slot and the way its front faces, towards the road.
SLOTS = [((32.5, -24.9), (0, -1)), ((7.0, -26.1), (1, 0)), ((11.5, -5.5), (0, -1)), ((-12.9, -4.7), (1, 0)),
         ((-9.5, 17.4), (0, -1)), ((-30.5, 13.2), (1, 0)), ((-33.8, 35.7), (0, -1)), ((-52.4, 31.5), (1, 0))]
SLOT_HALF = 4.5

# The edge of the grass, (u, v) with the width of the beach beyond it, clockwise from the landing stage.
GRASS = [
    (5.0, -6.5, 2.0), (9.0, -5.0, 4.0), (13.0, 0.0, 5.0), (15.0, 8.0, 4.5), (14.5, 18.0, 3.5),
    (11.5, 26.0, 2.0), (13.0, 33.0, 1.6), (11.0, 40.0, 2.5), (6.0, 46.0, 4.5), (4.5, 53.0, 5.5),
    (7.0, 60.0, 3.0), (11.5, 66.0, 1.4), (12.0, 72.0, 1.4), (8.0, 78.0, 2.5), (5.5, 86.0, 4.0),
    (7.0, 95.0, 3.5), (5.0, 104.0, 3.0), (3.5, 112.0, 3.5), (2.0, 119.0, 3.0), (-3.0, 124.5, 2.5),
    (-9.0, 128.0, 2.5), (-14.5, 126.5, 3.0), (-19.5, 125.5, 4.0), (-27.0, 122.0, 4.0), (-32.5, 113.0, 3.0),
    (-33.0, 102.0, 2.5), (-32.5, 92.0, 2.0), (-30.5, 85.0, 3.0), (-25.5, 80.0, 5.0), (-24.5, 74.0, 5.5),
    (-28.0, 67.0, 3.0), (-28.0, 60.0, 2.0), (-33.5, 54.0, 1.4), (-31.0, 48.0, 1.6), (-28.0, 42.0, 3.5),
    (-29.0, 35.5, 3.0), (-30.5, 28.0, 2.5), (-28.5, 19.0, 2.5), (-28.0, 10.0, 2.0), (-27.5, 2.0, 2.5),
    (-25.0, -4.5, 3.5),
    (-21.0, -10.0, 4.0), (-15.5, -15.5, 5.0), (-8.0, -19.0, 5.5), (-1.0, -17.5, 4.5), (2.5, -11.5, 2.5),
]
SMOOTHING = 2
# A round garden with a fountain in the woods beside the entrance, and the footpath from it down to the road.
GARDEN = (41.0, -22.5, 3.3)
# How far inside the grass the sand's top is left open, and inside the beach the sea's: the grass stands
# 0.6 over the sand and is rounded by 0.25; the beach rises above the water 0.8 inside its edge.
UNDER_GRASS = 0.5
UNDER_BEACH = 1.5
# A small islet off the south beach: its middle (u, v) and the radii of its grass and sand.
ISLET = (-13.0, -33.0, 2.2, 4.2)
SHALLOWS = 7.0
# The paving of the plazas and the garden, and the kerb around it: how far it reaches out, height, colour.
PAVING = [(0.0, -0.025, "#F4E9D2"), (0.5, -0.035, "#CDB894")]
FOAM = 0.25


def world(u, v):
    return (CENTRE[0] + u * RIGHT[0] + v * UP[0], CENTRE[1] + u * RIGHT[1] + v * UP[1])


def screen(x, z):
    dx, dz = x - CENTRE[0], z - CENTRE[1]
    return (dx * RIGHT[0] + dz * RIGHT[1], dx * UP[0] + dz * UP[1])


# Polygons --------------------------------------------------------------------------------------------------


def cut_corners(points, rounds):
    for _ in range(rounds):
        cut = []
        for i, a in enumerate(points):
            b = points[(i + 1) % len(points)]
            cut += [tuple(p + (q - p) * share for p, q in zip(a, b)) for share in (0.25, 0.75)]
        points = cut
    return points


def area(polygon):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(polygon, polygon[1:] + polygon[:1])) / 2


def outward_normals(polygon):
    """The unit normal at each corner, pointing away from the inside."""
    sign = 1 if area(polygon) < 0 else -1
    normals = []
    for i, here in enumerate(polygon):
        before, after = polygon[i - 1], polygon[(i + 1) % len(polygon)]
        tx, tz = after[0] - before[0], after[1] - before[1]
        length = math.hypot(tx, tz)
        normals.append((sign * -tz / length, sign * tx / length))
    return normals


def grown(polygon, distances):
    return [(x + nx * d, z + nz * d) for (x, z), (nx, nz), d in zip(polygon, outward_normals(polygon), distances)]


def inside(point, polygon):
    x, z = point
    hit = False
    for (x0, z0), (x1, z1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (z0 > z) != (z1 > z) and x < x0 + (z - z0) * (x1 - x0) / (z1 - z0):
            hit = not hit
    return hit


def segment_distance(point, a, b):
    px, pz = point
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / (dx * dx + dz * dz)))
    return math.hypot(px - ax - t * dx, pz - az - t * dz)


def edge_distance(point, polygon):
    return min(segment_distance(point, a, b) for a, b in zip(polygon, polygon[1:] + polygon[:1]))


def road_distance(point):
    line = [ROAD_START] + ROAD + [ROAD_END]
    return min(segment_distance(point, a, b) for a, b in zip(line, line[1:]))


def road_outline(half):
    """Both sides of the road as one figure, mitred at the corners."""
    line = [ROAD_START] + ROAD[1:-1] + [ROAD_END]

    def normal(a, b):
        dx, dz = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dz)
        return (-dz / length, dx / length)

    def side(points):
        edge = []
        for i, (x, z) in enumerate(points):
            ends = [normal(points[i - 1], points[i])] if i > 0 else []
            ends += [normal(points[i], points[i + 1])] if i + 1 < len(points) else []
            a, b = ends[0], ends[-1]
            scale = half / (1 + a[0] * b[0] + a[1] * b[1]) if len(ends) == 2 else half / 2
            edge.append((x + (a[0] + b[0]) * scale, z + (a[1] + b[1]) * scale))
        return edge

    return side(line) + side(line[::-1])


# Areas kept free -----------------------------------------------------------------------------------------


def slot_area(index, margin=0.0):
    """The building's square and the strip from it to the road: (x0, z0, x1, z1)."""
    (x, z), (fx, fz) = SLOTS[index]
    h = SLOT_HALF + margin
    reach = 9 - ROAD_HALF - SLOT_HALF  # from the square's front edge to the road's edge
    x0, z0, x1, z1 = x - h, z - h, x + h, z + h
    return (x0 + min(fx, 0) * reach, z0 + min(fz, 0) * reach, x1 + max(fx, 0) * reach, z1 + max(fz, 0) * reach)


def in_box(point, box):
    return box[0] <= point[0] <= box[2] and box[1] <= point[1] <= box[3]


def free(point, road=2.4, slots=1.8):
    """Whether something may stand there: `road` beyond the road's edge, `slots` beyond a slot's lane and
    square (whose paving reaches 1 beyond), and off the landing stages."""
    if road_distance(point) < ROAD_HALF + road:
        return False
    if any(in_box(point, slot_area(i, slots)) for i in range(len(SLOTS))):
        return False
    if math.hypot(point[0] - GATE_X, point[1] - ROAD[0][1]) < 4.5:
        return False
    for (x, z), turn in PIERS:
        end = (x + math.cos(math.radians(turn)) * PIER_LENGTH, z)
        if segment_distance(point, (x, z), end) < 1.6 + road:
            return False
    return True


# Writing ------------------------------------------------------------------------------------------------


def fmt(value, digits=2):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points_text(polygon):
    return ", ".join(f"{fmt(x)} {fmt(z)}" for x, z in polygon)


def prop(name, x, z, y=0.0, turn=0.0, scale=1.0, tint=None, extra=""):
    attributes = f'template="{DECOR}{name}.prefab" at="{fmt(x)} {fmt(y)} {fmt(z)}"'
    if turn:
        attributes += f' rotate="0 {fmt(turn)} 0"'
    if scale != 1:
        attributes += f' scale="{fmt(scale)}"'
    inner = (f'<Model tint="{tint}"/>' if tint else "") + extra
    return f"<Object {attributes}/>" if not inner else f"<Object {attributes}>{inner}</Object>"


def facing_angle(dx, dz):
    """The turn about y that points a model's +z along (dx, dz)."""
    return math.degrees(math.atan2(dx, dz))


def shade(rng, spread):
    level = 128 + rng.randint(-spread, spread)
    green = min(255, level + rng.randint(-spread // 2, spread // 2))
    return f"#{level:02X}{green:02X}{level:02X}"


def blob(rng, centre, radius):
    """A roundish outline of smoothed random radii."""
    corners = []
    for i in range(9):
        angle = math.tau * i / 9
        r = radius * rng.uniform(0.8, 1.25)
        corners.append((centre[0] + r * math.cos(angle), centre[1] + r * math.sin(angle)))
    return cut_corners(corners, 3)


def spaced(rng, count, inside_test, spacing, taken, bounds, clearance=None):
    """Up to `count` random points that pass the test, `spacing` apart and clear of what is taken: by its own
    reach, or by `clearance` if that is larger."""
    x0, z0, x1, z1 = bounds
    found = []
    for _ in range(max(count * 30, 4000)):
        if len(found) >= count:
            break
        point = (rng.uniform(x0, x1), rng.uniform(z0, z1))
        if not inside_test(point):
            continue
        if any(math.hypot(point[0] - q[0], point[1] - q[1]) < spacing for q in found):
            continue
        if any(math.hypot(point[0] - q[0], point[1] - q[1]) < max(clearance or spacing, r) for q, r in taken):
            continue
        taken.append((point, clearance or spacing))
        found.append(point)
    return found


def along_road(step, offset, start=0.0):
    """Points beside the road every `step`, swapping sides each time, with the way the road runs there."""
    line = ROAD
    travelled, side = -start, 1
    for a, b in zip(line, line[1:]):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        dx, dz = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        t = -travelled
        while t < length:
            if t >= 0:
                yield (a[0] + dx * t - dz * offset * side, a[1] + dz * t + dx * offset * side), (dx, dz), side
                side = -side
            t += step
        travelled = -(t - length)


def sea_life(lines, rng, shallows):
    """Crests that rise and sink on the open sea in two sets, out of step, and a boat sailing round the islet."""
    add = lines.append
    rng.seed("crests")
    crests = []
    for _ in range(3000):
        u, v = rng.uniform(-48, 34), rng.uniform(-48, 150)
        point = world(u, v)
        if inside(point, shallows) or edge_distance(point, shallows) < 2.5:
            continue
        if math.hypot(point[0] - world(*ISLET[:2])[0], point[1] - world(*ISLET[:2])[1]) < ISLET[3] + 6:
            continue
        if all(math.hypot(point[0] - q[0], point[1] - q[1]) > 10 for q in crests):
            crests.append(point)
    for index, (delay, swell) in enumerate(((0, "0.3 0.04 0.3"), (1.4, "-0.3 0.04 0.3"))):
        add(f'  <Object name="Crests{index + 1}">')
        add('    <Model shadow="false">')
        for x, z in crests[index::2]:
            add(f'      <Extrusion points="-1 0, -0.5 0.15, 0 0.21, 0.5 0.15, 1 0, 0.5 0.08, 0 0.1, -0.5 0.08" '
                f'height="0.06" at="{fmt(x)} -0.8 {fmt(z)}" rotate="0 {fmt(rng.uniform(-50, 10))} 0" '
                f'scale="{fmt(rng.uniform(1.6, 2.6))} 1 {fmt(rng.uniform(1.4, 2))}" color="#E6FAFF"/>')
        add('    </Model>')
        add(f'    <TweenAnimation from="0 -0.12 0" to="{swell}" duration="2.8" delay="{delay}" '
            'loops="-1" loop="backAndForth" ease="InOutSine"/>')
        add('  </Object>')

    cx, cz = world(*ISLET[:2])
    ring = [(cx + 9.5 * math.sin(a), cz + 9.5 * math.cos(a)) for a in (math.tau * i / 10 for i in range(11))]
    path = ", ".join(f"{fmt(x)} -0.35 {fmt(z)}" for x, z in ring[1:])
    x, z = ring[0]
    add(f'  <Object name="Sailboat" template="{DECOR}sailboat.prefab" at="{fmt(x)} -0.35 {fmt(z)}">')
    add(f'    <TweenAnimation path="{path}" shape="curved" lookAhead="0.02" duration="70" ease="Linear" loops="-1" '
        'loop="restart"/>')
    add('  </Object>')


def scatter(lines, rng, grass, sand):
    add = lines.append
    bounds = (min(p[0] for p in sand), min(p[1] for p in sand), max(p[0] for p in sand), max(p[1] for p in sand))
    taken = []

    def on_grass(point, margin):
        return inside(point, grass) and edge_distance(point, grass) > margin

    def on_beach(point, margin):
        return inside(point, sand) and not inside(point, grass) and edge_distance(point, sand) > margin

    # Landing stages and their boats.
    rng.seed("piers")
    add('  <Object name="Piers">')
    for (x, z), turn in PIERS:
        add("    " + prop("pier", x, z, turn=turn))
        end = x + math.cos(math.radians(turn)) * PIER_LENGTH
        taken.append(((end, z), 4.0))
        for side in (-1, 1):
            bx = x + math.cos(math.radians(turn)) * (PIER_LENGTH * 0.78 + side * 1.2)
            add("    " + prop("boat", bx, z + side * 3.1, y=-0.35, turn=turn + 90 + side * 8 + rng.uniform(-10, 10)))
    add("  </Object>")

    # Lamps and benches beside the road, clear of the shops' lanes.
    add('  <Object name="Lamps">')
    benches = []
    for n, (point, (dx, dz), side) in enumerate(along_road(7.5, ROAD_HALF + 0.8, 3.0)):
        if not free(point, road=0.0, slots=1.4) or not on_grass(point, 1.0):
            continue
        add("    " + prop("lamp", *point))
        taken.append((point, 1.2))
        if n % 3 == 1:
            seat = (point[0] + dx * 1.6 + (-dz * side) * 0.3, point[1] + dz * 1.6 + (dx * side) * 0.3)
            if free(seat, road=0.0, slots=1.4):
                benches.append((seat, facing_angle(dz * side, -dx * side)))
                taken.append((seat, 1.4))
    add("  </Object>")
    add('  <Object name="Benches">')
    for point, turn in benches:
        add("    " + prop("bench", *point, turn=turn))
    add("  </Object>")

    # The garden: its fountain, benches looking at it, and a ring of flowers.
    gx, gz, gr = GARDEN
    taken.append(((gx, gz), gr + 3.4))
    for z in range(int(gz - gr), int(ROAD[0][1]), -1):
        taken.append(((gx, z), 2.2))
    add('  <Object name="Garden">')
    add("    " + prop("fountain", gx, gz))
    for turn in (45, 135, 225, 315):
        angle = math.radians(turn)
        reach = gr - 0.6
        add("    " + prop("bench", gx + math.sin(angle) * reach, gz + math.cos(angle) * reach, turn=turn + 180))
    for turn in range(0, 360, 30):
        if turn in (150, 180, 210):
            continue
        angle = math.radians(turn)
        add("    " + prop("flowers", gx + math.sin(angle) * (gr + 1.0), gz + math.cos(angle) * (gr + 1.0), turn=turn))
    add("  </Object>")

    # The windmill on the western point, its sails to the camera.
    mill = world(-27.5, 54.5)
    taken.append((mill, 5.5))
    add("  " + prop("windmill", *mill, turn=-45, scale=1.25))

    # The lighthouse on the eastern headland.
    light = world(13.0, 69.0)
    taken.append((light, 4.0))
    add("  " + prop("lighthouse", *light))

    # Palms along the beaches, leaning out to sea.
    rng.seed("palms")
    add('  <Object name="Palms">')
    normals = outward_normals(grass)
    for i in range(0, len(grass), 5):
        if rng.random() < 0.3:
            continue
        (x, z), (nx, nz) = grass[i], normals[i]
        reach = rng.uniform(0.2, 1.0)
        point = (x + nx * reach, z + nz * reach)
        if not free(point) or any(math.hypot(point[0] - q[0], point[1] - q[1]) < max(2.8, r) for q, r in taken):
            continue
        taken.append((point, 2.8))
        turn = math.degrees(math.atan2(-nz, nx)) + rng.uniform(-25, 25)
        add("    " + prop("palm", *point, turn=turn, scale=rng.uniform(0.85, 1.15)))
    add("  </Object>")

    # Woods: thick near the shore and away from the road, thinning out towards the paving.
    rng.seed("woods")
    def wood(point):
        if not on_grass(point, 1.2) or not free(point):
            return False
        near_road = road_distance(point)
        return rng.random() < (0.9 if near_road > 7 else 0.35)

    add('  <Object name="Trees">')
    for point in spaced(rng, 135, wood, 2.9, taken, bounds):
        u, v = screen(*point)
        pine = rng.random() < (0.25 + 0.5 * max(0.0, min(1.0, (v - 40) / 60)))
        kind = "tree_pine" if pine else "tree_bloom" if rng.random() < 0.12 else "tree_round"
        # Below the airship's route, which runs 5.2 over the road.
        tallest = 1.0 if road_distance(point) < 6 else 1.3
        scale = rng.uniform(0.9, tallest)
        add("    " + prop(kind, *point, turn=rng.uniform(0, 360), scale=scale, tint=shade(rng, 10)))
    add("  </Object>")

    add('  <Object name="Bushes">')
    rng.seed("bushes")
    for point in spaced(rng, 26, lambda p: on_grass(p, 0.8) and free(p, road=1.0, slots=1.6), 1.8, taken, bounds):
        add("    " + prop("bush", *point, turn=rng.uniform(0, 360), scale=rng.uniform(0.7, 1.2), tint=shade(rng, 10)))
    add("  </Object>")

    add('  <Object name="Flowers">')
    rng.seed("flowers")
    beside = [p for p, _, _ in along_road(5.5, ROAD_HALF + 0.9, 1.2)]
    meadow = spaced(rng, 30, lambda p: on_grass(p, 0.8) and free(p, road=0.6, slots=1.4), 1.2, taken, bounds)
    for point in beside + meadow:
        if not free(point, road=0.0, slots=1.4) or not on_grass(point, 0.6):
            continue
        if any(math.hypot(point[0] - q[0], point[1] - q[1]) < max(1.0, r) for q, r in taken if r != 1.2):
            continue
        taken.append((point, 1.0))
        add("    " + prop("flowers", *point, turn=rng.uniform(0, 360), scale=rng.uniform(0.8, 1.2)))
    add("  </Object>")

    add('  <Object name="Islet">')
    cx, cz = world(*ISLET[:2])
    add("    " + prop("palm", cx - 0.6, cz + 0.4, turn=200, scale=1.1))
    add("    " + prop("palm", cx + 0.9, cz - 0.3, turn=-30, scale=0.85))
    add("    " + prop("rock", cx + 2.6, cz + 1.8, y=-0.25, turn=40, scale=1.2))
    add("    " + prop("rock", cx - 2.9, cz - 1.2, y=-0.3, turn=110, scale=0.8))
    add("    " + prop("flowers", cx + 0.2, cz + 1.4, turn=30))
    add("  </Object>")

    add('  <Object name="Beach">')
    rng.seed("beach")
    for point in spaced(rng, 7, lambda p: on_beach(p, 1.8) and free(p), 12.0, taken, bounds, 2.5):
        add("    " + prop("parasol", *point, turn=rng.uniform(0, 360)))
    for point in spaced(rng, 20, lambda p: inside(p, sand) and not on_grass(p, -0.5) and free(p), 2.0, taken, bounds):
        add("    " + prop("rock", *point, y=-0.25, turn=rng.uniform(0, 360), scale=rng.uniform(0.6, 1.4),
                          tint=shade(rng, 12)))
    add("  </Object>")


def main():
    # Each kind of thing is placed from its own seed, so that changing one leaves the others where they are.
    rng = random.Random("islet")

    control = [world(u, v) for u, v, _ in GRASS]
    widths = [w for _, _, w in GRASS]
    grass = cut_corners(control, SMOOTHING)
    sand_control = grown(control, widths)
    sand = cut_corners(sand_control, SMOOTHING)
    foam = cut_corners(grown(sand_control, [FOAM] * len(control)), SMOOTHING)
    # The clear water blurs its own edge, and needs no more than one round of smoothing.
    shallows = cut_corners(grown(sand_control, [SHALLOWS] * len(control)), SMOOTHING - 1)
    shoals = cut_corners(grown(sand_control, [SHALLOWS * 0.45] * len(control)), SMOOTHING - 1)
    islet = blob(rng, world(*ISLET[:2]), 1.0)
    islet_grass = grown(islet, [ISLET[2] - 1] * len(islet))
    islet_sand = grown(islet, [ISLET[3] - 1] * len(islet))
    islet_surf = grown(islet, [ISLET[3] - 1 + FOAM] * len(islet))
    islet_shallows = grown(islet, [ISLET[3] + 2.5] * len(islet))

    # The town must lie well inside the grass.
    for i in range(len(SLOTS)):
        x0, z0, x1, z1 = slot_area(i)
        for corner in ((x0, z0), (x0, z1), (x1, z0), (x1, z1)):
            assert inside(corner, grass) and edge_distance(corner, grass) > 2, (i, corner, screen(*corner))
    for point in ROAD[1:-1]:
        assert inside(point, grass) and edge_distance(point, grass) > 3, point

    lines = ['<!-- The island\'s scenery, written by tools/make_island.py: edit the script, not this file. -->',
             '<Object name="Island">']
    add = lines.append

    # Ground layers from the top down: paving (all below 0.05), grass (at 0), sand. None casts a shadow.
    add('  <Object name="Ground">')
    add('    <Model shadow="false">')
    for (x, z), (dx, dz), side in along_road(1.25, 0.74, 0.3):
        stagger = 0.62 if side > 0 else 0
        add(f'      <Box size="1.36 0.1 1.1" at="{fmt(x + dx * stagger)} -0.01 {fmt(z + dz * stagger)}" '
            f'rotate="0 {fmt(facing_angle(dx, dz))} 0" color="#EFE6D6"/>')
    add(f'      <Extrusion points="{points_text(road_outline(ROAD_HALF))}" height="0.1" at="0 -0.02 0" '
        'color="#E6DCCB"/>')
    for i in range(len(SLOTS)):
        x0, z0, x1, z1 = slot_area(i, 0.5)
        for grow, y, color in PAVING:
            add(f'      <Box size="{fmt(x1 - x0 + 2 * grow)} 0.1 {fmt(z1 - z0 + 2 * grow)}" '
                f'at="{fmt((x0 + x1) / 2)} {fmt(y, 3)} {fmt((z0 + z1) / 2)}" color="{color}"/>')
    gx, gz, gr = GARDEN
    path_start, path_end = gz - gr + 0.2, ROAD[0][1] + ROAD_HALF
    for grow, y, color in PAVING:
        add(f'      <Cylinder radius="{fmt(gr + grow)}" height="0.1" at="{fmt(gx)} {fmt(y, 3)} {fmt(gz)}" sides="24" '
            f'color="{color}"/>')
        add(f'      <Box size="{fmt(1.6 + 2 * grow)} 0.1 {fmt(path_start - path_end)}" '
            f'at="{fmt(gx)} {fmt(y, 3)} {fmt((path_start + path_end) / 2)}" color="{color}"/>')
    add(f'      <Extrusion points="{points_text(road_outline(ROAD_HALF + 0.35))}" height="0.1" at="0 -0.04 0" '
        'color="#B4A58E"/>')
    for outline in (grass, islet_grass):
        add(f'      <Extrusion points="{points_text(outline)}" height="0.6" round="0.25" at="0 -0.3 0" '
            'color="#8ED85E" bottomColor="#5DA83E"/>')
    # What lies under the grass, or under the beach for the sea, is never seen: drawing it would cost as much
    # as drawing the grass again, so each layer's top is left open there.
    for outline, covered in ((sand, grass), (islet_sand, islet_grass)):
        add(f'      <Extrusion points="{points_text(outline)}" height="1.6" round="1.2" at="0 -0.92 0" '
            f'hidden="{points_text(grown(covered, [-UNDER_GRASS] * len(covered)))}" '
            'color="#F8E6B2" bottomColor="#D8B97C"/>')
    add('    </Model>')
    add('  </Object>')

    # The sea: a white fringe of surf, the clear shallows over the sand, and the deep blue beyond.
    add('  <Object name="Surf">')
    add('    <Model shadow="false">')
    under_beach = points_text(grown(sand, [-UNDER_BEACH] * len(sand)))
    under_islet = points_text(grown(islet_sand, [-UNDER_BEACH] * len(islet_sand)))
    for outline, covered in ((foam, under_beach), (islet_surf, under_islet)):
        add(f'      <Extrusion points="{points_text(outline)}" height="0.2" at="0 -0.43 0" hidden="{covered}" '
            'color="#FFFFFF"/>')
    add('    </Model>')
    add('    <TweenAnimation from="0 -0.05 0" to="0 0.05 0" duration="2.2" loops="-1" loop="backAndForth" '
        'ease="InOutSine"/>')
    add('  </Object>')
    add('  <Object name="Shallows">')
    add('    <Model shadow="false">')
    for outline, height, covered in ((shoals, -0.39, under_beach), (islet_shallows, -0.4, under_islet),
                                     (shallows, -0.41, under_beach)):
        add(f'      <Extrusion points="{points_text(outline)}" height="0.1" at="0 {fmt(height)} 0" '
            f'hidden="{covered}" color="#7FE8EE70"/>')
    add('    </Model>')
    add('    <TweenAnimation from="0 -0.08 0" to="0 0.06 0" duration="3.1" loops="-1" loop="backAndForth" '
        'ease="InOutSine"/>')
    add('  </Object>')
    add('  <Object name="Sea">')
    add(f'    <Model shadow="false"><Extrusion points="-210 -210, 210 -210, 210 210, -210 210" height="0.5" '
        f'at="0 -1.05 0" hidden="{under_beach}" color="#3AB2E8"/></Model>')
    add('  </Object>')

    sea_life(lines, rng, shallows)
    scatter(lines, rng, grass, sand)
    lines.append("</Object>")
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("\n".join(lines) + "\n")
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
