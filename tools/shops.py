#!/usr/bin/env python3
"""Writes the eight dishes and the 24 shop models (three styles of each shop) as templates.

    tools/shops.py            rewrites Assets/GameMain/prefab/food/*.prefab and prefab/shop/**/*.prefab

A shop model stands on its ground centre with its counter towards +z. The parts that the styles of one shop
share (its dish, its awning, its sign) are templates of their own, so that they are one mesh for all styles.
"""

import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "Assets" / "GameMain" / "prefab"
ASSET = "Assets/GameMain/prefab"


# ---------------------------------------------------------------- writing XML


def num(value):
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def vec(value):
    if isinstance(value, (int, float)):
        return num(value)
    return " ".join(num(v) for v in value)


NAMES = {"bottom": "bottomColor"}


def attrs(values):
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        if isinstance(value, bool):
            value = "true" if value else "false"
        elif isinstance(value, (int, float, tuple, list)):
            value = vec(value)
        parts.append(f'{NAMES.get(key, key)}="{value}"')
    return (" " + " ".join(parts)) if parts else ""


class Node:
    def __init__(self, kind, children=(), **values):
        self.kind, self.values, self.children = kind, values, [c for c in children if c is not None]

    def xml(self, depth=0):
        pad = "  " * depth
        if not self.children:
            return f"{pad}<{self.kind}{attrs(self.values)}/>\n"
        inner = "".join(child.xml(depth + 1) for child in self.children)
        return f"{pad}<{self.kind}{attrs(self.values)}>\n{inner}{pad}</{self.kind}>\n"


def shape(kind):
    return lambda **values: Node(kind, **values)


Box, Cylinder, Cone, Sphere, Torus = shape("Box"), shape("Cylinder"), shape("Cone"), shape("Sphere"), shape("Torus")
Lathe, Extrusion = shape("Lathe"), shape("Extrusion")


def Group(*children, **values):
    return Node("Group", children, **values)


def Model(*shapes, **values):
    return Node("Model", shapes, **values)


def Obj(name=None, *children, **values):
    return Node("Object", children, name=name, **values)


def use(template, name=None, **values):
    return Obj(name, template=f"{ASSET}/{template}.prefab", **values)


def write(path, root, note):
    path = ROOT / path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"<!-- {note} -->\n" + root.xml())


# ---------------------------------------------------------------- shapes used everywhere


def scallops(width, radius, color, sides=4):
    """A row of half discs hanging from y = 0, facing +z, across `width`."""
    count = max(2, round(width / (2 * radius)))
    step = width / count
    return Group(
        Group(Cylinder(radius=radius, height=0.06, arc=180, sides=sides, rotate=(0, -90, 0)), rotate=(90, 0, 0)),
        at=(-width / 2 + step / 2, 0, 0), repeat=count, step=(step, 0, 0), scale=(step / (2 * radius), 1, 1),
        color=color)


def stripes(width, depth, a, b, count, thickness=0.07):
    """Flat stripes running along z, alternately of colours `a` and `b`, centred on the origin."""
    w = width / count
    half = count // 2
    return Group(
        Box(size=(w, thickness, depth), at=(-width / 2 + w / 2, 0, 0), repeat=(count + 1) // 2, step=(2 * w, 0, 0),
            color=a),
        Box(size=(w, thickness, depth), at=(-width / 2 + 1.5 * w, 0, 0), repeat=half, step=(2 * w, 0, 0), color=b))


def window(width, height, frame, glass="#9FE3F5", sill=None):
    """A framed window on a wall that faces +z, its centre on the origin."""
    return Group(
        Box(size=(width + 0.2, height + 0.2, 0.08), color=frame),
        Box(size=(width, height, 0.1), at=(0, 0, 0.02), color=glass, bottom="#6FC3E0"),
        Box(size=(width + 0.4, 0.12, 0.25), at=(0, -height / 2 - 0.12, 0.08), color=sill or frame))


# ---------------------------------------------------------------- the eight dishes (about 0.5 across)

DISHES = {}


def dish(name):
    def register(build):
        DISHES[name] = build
        return build
    return register


@dish("icecream")
def _():
    return Model(
        Cone(radius=0.17, height=0.46, at=(0, 0.23, 0), rotate=(180, 0, 0), sides=10, color="#E9AE5F",
             bottom="#C9843C", faceted=True),
        Cylinder(radius=0.19, top=0.2, height=0.06, at=(0, 0.47, 0), sides=10, color="#D99448"),
        Cylinder(radius=0.21, top=0.18, height=0.1, at=(0, 0.52, 0), sides=10, color="#F27AA9"),
        Sphere(radius=0.2, at=(0, 0.6, 0), sides=10, color="#FF9EC4", bottom="#F27AA9"),
        Sphere(radius=0.16, at=(0, 0.82, 0), sides=10, color="#A8F0D0", bottom="#7BD9B3"),
        Sphere(radius=0.05, at=(0, 0.99, 0), sides=6, color="#F23A4B"),
        Cylinder(radius=0.008, height=0.1, at=(0.02, 1.06, 0), rotate=(0, 0, -25), sides=3, color="#5A8A2B"))


@dish("coffee")
def _():
    return Model(
        Cylinder(radius=0.15, top=0.2, height=0.5, at=(0, 0.25, 0), sides=14, color="#FFFFFF", bottom="#EDE3D6"),
        Cylinder(radius=0.173, top=0.192, height=0.2, at=(0, 0.27, 0), sides=14, color="#C98A55", bottom="#B07140"),
        Cylinder(radius=0.215, top=0.2, height=0.06, at=(0, 0.53, 0), sides=14, color="#7A4A2E"),
        Cylinder(radius=0.17, top=0.12, height=0.06, at=(0, 0.59, 0), sides=14, color="#8C5634"),
        Sphere(radius=0.06, at=(0, 0.27, -0.17), scale=(1, 1, 0.3), sides=6, color="#FFF4E0"),
        Sphere(radius=0.06, at=(0, 0.27, 0.17), scale=(1, 1, 0.3), sides=6, color="#FFF4E0"))


@dish("doughnut")
def _():
    colours = ["#FFFFFF", "#6FD3FF", "#FFE34F", "#7CE07C", "#FF9A3C"]
    sprinkles = [Group(Box(size=(0.07, 0.022, 0.022), at=(0.14 + 0.07 * (i % 2), 0.208 - 0.024 * (i % 2), 0),
                           rotate=(0, 70 * i, 0), color=colours[i % 5]), rotate=(0, 37 * i, 0))
                 for i in range(10)]
    return Model(
        Lathe(points="0.06 0.09, 0.1 0.01, 0.2 0, 0.26 0.08, 0.22 0.16, 0.1 0.16", sides=12, color="#E9AA68",
              bottom="#C98444"),
        Lathe(points="0.055 0.1, 0.09 0.17, 0.15 0.2, 0.23 0.17, 0.27 0.1, 0.2 0.11, 0.1 0.11", sides=12,
              color="#FF7DB8", bottom="#F2609E"),
        *sprinkles)


@dish("cake")
def _():
    arc, r = 60, 0.42
    layers = [("#F7D896", 0.1), ("#FFFFFF", 0.04), ("#F7D896", 0.1), ("#FFFFFF", 0.05)]
    shapes, y = [], 0.0
    for colour, h in layers:
        shapes.append(Cylinder(radius=r, height=h, at=(0, y + h / 2, 0), arc=arc, sides=4, color=colour))
        y += h
    shapes.append(Cylinder(radius=r + 0.005, height=0.035, at=(0, 0.155, 0), arc=arc, sides=4, color="#F0506A"))
    return Model(Group(
        *shapes,
        Sphere(radius=0.045, at=(0, y + 0.03, r - 0.05), rotate=(0, 30, 0), repeat=3, turn=(0, 20, 0),
               sides=6, color="#FFFFFF"),
        Group(Sphere(radius=0.07, sides=8, color="#F23A4B", scale=(1, 1.2, 1)),
              Cone(radius=0.05, height=0.04, at=(0, 0.08, 0), sides=5, color="#5FB84A"),
              at=(0.1, y + 0.08, 0.22)),
        at=(0, 0, -0.22), rotate=(0, -arc / 2, 0)))


@dish("juice")
def _():
    return Model(
        Cylinder(radius=0.14, top=0.18, height=0.5, at=(0, 0.25, 0), sides=12, color="#FFB02E", bottom="#FF8A1F"),
        Cylinder(radius=0.195, height=0.04, at=(0, 0.5, 0), sides=12, color="#FFFFFF"),
        Cylinder(radius=0.17, height=0.02, at=(0, 0.52, 0), sides=12, color="#FFD36B"),
        Group(Cylinder(radius=0.025, height=0.42, at=(0, 0.21, 0), sides=6, color="#FF4F86", bottom="#FFFFFF"),
              Cylinder(radius=0.025, height=0.14, at=(0.05, 0.46, 0), rotate=(0, 0, -50), sides=6,
                       color="#FF4F86"),
              at=(-0.05, 0.42, 0.02), rotate=(0, 0, 12)),
        Group(Cylinder(radius=0.12, height=0.035, arc=180, sides=6, color="#FF9A1F"),
              Cylinder(radius=0.1, height=0.045, arc=180, sides=6, color="#FFE07A"),
              at=(0.16, 0.52, 0), rotate=(90, 0, 90)),
        Sphere(radius=0.05, at=(-0.15, 0.55, -0.06), scale=(1, 0.4, 0.7), sides=6, color="#7CD957"))


@dish("burger")
def _():
    return Model(
        Cylinder(radius=0.22, top=0.23, height=0.09, at=(0, 0.045, 0), sides=12, color="#F0AA55", bottom="#D98A3A"),
        Cylinder(radius=0.24, height=0.075, at=(0, 0.125, 0), sides=12, color="#7A4424", bottom="#5C311A"),
        Box(size=(0.36, 0.025, 0.36), at=(0, 0.175, 0), rotate=(0, 45, 0), color="#FFCB2E"),
        Cylinder(radius=0.255, height=0.035, at=(0, 0.195, 0), sides=9, color="#7DD33E", faceted=True),
        Cylinder(radius=0.21, height=0.035, at=(0, 0.225, 0), sides=10, color="#F24B3C"),
        Sphere(radius=0.235, at=(0, 0.235, 0), scale=(1, 0.68, 1), sides=12, color="#F7B55E", bottom="#E0913A"),
        Box(size=(0.04, 0.02, 0.025), at=(0.12, 0.365, 0), rotate=(0, 30, 0), color="#FFF6DD", repeat=5,
            turn=(0, 72, 0)),
        Box(size=(0.04, 0.02, 0.025), at=(0.04, 0.395, 0.02), color="#FFF6DD", repeat=2, turn=(0, 150, 0)))


@dish("pizza")
def _():
    arc, r = 44, 0.62
    return Model(Group(
        Cylinder(radius=r, height=0.05, at=(0, 0.025, 0), arc=arc, sides=4, color="#E7A55A", bottom="#C98440"),
        Cylinder(radius=r - 0.07, height=0.03, at=(0, 0.06, 0), arc=arc, sides=4, color="#FFD54A"),
        Group(Torus(radius=r - 0.03, tube=0.045, arc=arc, sides=5), at=(0, 0.06, 0), color="#E39A4E"),
        Cylinder(radius=0.055, height=0.02, at=(0.06, 0.08, 0.42), sides=8, color="#D83A30"),
        Cylinder(radius=0.05, height=0.02, at=(0.16, 0.08, 0.3), sides=8, color="#D83A30"),
        Cylinder(radius=0.045, height=0.02, at=(0.05, 0.08, 0.22), sides=8, color="#D83A30"),
        Sphere(radius=0.04, at=(0.2, 0.08, 0.43), scale=(1, 0.3, 0.6), rotate=(0, 30, 0), sides=6,
               color="#45B03F"),
        Sphere(radius=0.035, at=(0.09, 0.08, 0.32), scale=(1, 0.3, 0.6), rotate=(0, -20, 0), sides=6,
               color="#45B03F"),
        at=(-0.12, 0, -0.3)))


@dish("sushi")
def _():
    def nigiri(x, fish, stripe):
        return Group(
            Sphere(radius=0.1, at=(0, 0.11, 0), scale=(1.05, 0.5, 0.62), sides=6, color="#FFFFFF",
                   bottom="#E6E6E6"),
            Box(size=(0.24, 0.045, 0.14), at=(0, 0.165, 0), color=fish),
            Box(size=(0.025, 0.01, 0.15), at=(-0.06, 0.19, 0), rotate=(0, 25, 0), repeat=3, step=(0.06, 0, 0),
                color=stripe),
            at=(x, 0, 0))
    return Model(
        Box(size=(0.56, 0.04, 0.3), at=(0, 0.05, 0), color="#C68A52"),
        Box(size=(0.05, 0.03, 0.26), at=(-0.2, 0.015, 0), repeat=2, step=(0.4, 0, 0), color="#A86E3C"),
        nigiri(-0.13, "#FF8A5B", "#FFD3BF"),
        nigiri(0.08, "#F0505A", "#FF9A9F"),
        Group(Cylinder(radius=0.065, height=0.1, at=(0, 0.12, 0), sides=10, color="#24402E"),
              Cylinder(radius=0.05, height=0.102, at=(0, 0.12, 0), sides=10, color="#FFFFFF"),
              Cylinder(radius=0.02, height=0.104, at=(0, 0.12, 0), sides=5, color="#FF8A5B"),
              at=(0.24, 0, 0.04)))


# ---------------------------------------------------------------- the shops' colours and touches

SHOPS = {
    "icecream": dict(wall="#FFC4D9", trim="#FFFFFF", roof="#FF8DB8", a="#8FE6C4", b="#FFFFFF", accent="#5CC9A0",
                     counter="#FFF6E8", door="#FF7AA8", wood="#F4D3A3", base="#FCE9F0", flag="#8FE6C4"),
    "coffee": dict(wall="#F3E2C6", trim="#7A4A2E", roof="#6B3E26", a="#2E8B5E", b="#FFF4E2", accent="#A8683E",
                   counter="#8C5634", door="#2E8B5E", wood="#A8683E", base="#E8D6BA", flag="#2E8B5E"),
    "doughnut": dict(wall="#D9C2FF", trim="#FFFFFF", roof="#9B6BE8", a="#FF7DB8", b="#FFFFFF", accent="#FF7DB8",
                     counter="#FFF0FA", door="#9B6BE8", wood="#E9AA68", base="#EFE4FF", flag="#FFD54A"),
    "cake": dict(wall="#BDE6FF", trim="#FFFFFF", roof="#5AA9F0", a="#FF6F86", b="#FFFFFF", accent="#FF6F86",
                 counter="#FFFFFF", door="#FF6F86", wood="#F7D896", base="#E6F5FF", flag="#FF6F86"),
    "juice": dict(wall="#FFE38A", trim="#FFFFFF", roof="#FF8A1F", a="#7CD957", b="#FFFFFF", accent="#FF8A1F",
                  counter="#FFFFFF", door="#5CB83A", wood="#F0C070", base="#FFF3C7", flag="#7CD957"),
    "burger": dict(wall="#FF5A4A", trim="#FFD23E", roof="#C7352A", a="#FFD23E", b="#FF5A4A", accent="#FFD23E",
                   counter="#FFF4DC", door="#FFD23E", wood="#A8683E", base="#F2E2CC", flag="#FFD23E"),
    "pizza": dict(wall="#FFF4E2", trim="#3FA34D", roof="#D9603B", a="#3FA34D", b="#FFFFFF", accent="#E8453C",
                  counter="#E8453C", door="#3FA34D", wood="#B07140", base="#E7D3B8", flag="#E8453C"),
    "sushi": dict(wall="#FBF6EC", trim="#5C3A24", roof="#2F4C7A", a="#2F4C7A", b="#2F4C7A", accent="#E8453C",
                  counter="#C68A52", door="#2F4C7A", wood="#8A5A34", base="#E4DCCB", flag="#E8453C"),
}

# How each dish is turned on the roof to show itself, how far it is lifted (in dish units), its largest
# measure before scaling, and its height as turned.
DISH_POSE = {
    "icecream": dict(rotate=(0, 0, 0), lift=0, size=0.68, height=1.1),
    "coffee": dict(rotate=(0, 0, 0), lift=0, size=0.55, height=0.62),
    "doughnut": dict(rotate=(-90, -45, 0), lift=0.27, size=0.52, height=0.28),
    "cake": dict(rotate=(0, 200, 0), lift=0, size=0.48, height=0.45),
    "juice": dict(rotate=(0, 0, 0), lift=0, size=0.75, height=0.95),
    "burger": dict(rotate=(-12, 45, 0), lift=0.03, size=0.5, height=0.45),
    "pizza": dict(rotate=(-28, 20, 0), lift=0.12, size=0.6, height=0.3),
    "sushi": dict(rotate=(-18, 0, 0), lift=0.08, size=0.56, height=0.32),
}


# How the dish lies on its sign: tipped towards the reader by so many degrees, its origin so far below the
# sign's centre, and its scale.
EMBLEM = {
    "icecream": (0, -0.62, 1.2), "coffee": (0, -0.5, 1.6), "doughnut": (75, -0.15, 2.4), "cake": (25, -0.35, 2.2),
    "juice": (0, -0.5, 1.3), "burger": (25, -0.35, 2.3), "pizza": (70, -0.1, 2.0), "sushi": (65, -0.1, 2.2),
}


def parts(kind, p):
    """The templates that the three styles of one shop share."""
    write(f"shop/parts/{kind}_awning.prefab", Obj(None, Model(*awning(p))),
          "A striped awning 4 wide, hanging from its back edge towards +z.")
    turn, low, scale = EMBLEM[kind]
    write(f"shop/parts/{kind}_sign.prefab", Obj(None, Model(*sign_board(p)), use(
        f"food/{kind}", "Emblem", at=(0, low, 0.1), rotate=(turn, 0, 0), scale=scale)),
          "A round sign facing +z with the shop's dish on it; its origin is the sign's centre.")


def awning(p):
    depth, slope = 1.5, 24
    drop, reach = depth * math.sin(math.radians(slope)), depth * math.cos(math.radians(slope))
    return Group(
        Group(stripes(4, depth, p["a"], p["b"], 8), at=(0, 0, depth / 2)),
        rotate=(slope, 0, 0),
    ), Box(size=(4.05, 0.18, 0.09), at=(0, -drop - 0.06, reach), color=p["a"]), \
        Group(scallops(4.05, 0.34, p["a"]), at=(0, -drop - 0.14, reach), color=p["a"])


def sign_board(p):
    return [Cylinder(radius=0.95, height=0.14, rotate=(90, 0, 0), sides=12, color=p["trim"]),
            Cylinder(radius=0.8, height=0.18, rotate=(90, 0, 0), sides=12, color=p["b"] if p["b"] != p["a"]
                     else "#FFFFFF")]


def awning_obj(kind, at, scale=1.0, rotate=None, name="Awning"):
    return use(f"shop/parts/{kind}_awning", name, at=at, scale=scale, rotate=rotate)


# ---------------------------------------------------------------- things every shop has


def money(at):
    """Thirteen pieces, from the bottom of the heap up, so that the first k of them are a heap."""
    places = [  # (x, y, z, turn, kind)
        (0, 0, 0, 8, "bills"), (0.5, 0, 0.15, -12, "bills"), (-0.5, 0, 0.1, 20, "bills"),
        (0.1, 0, 0.5, -30, "coins"), (0.2, 0, -0.45, 35, "bills"),
        (-0.35, 0, -0.4, -5, "coins"), (0.25, 0.17, 0.05, 25, "bills"), (-0.25, 0.17, 0.1, -15, "bills"),
        (0.05, 0.17, -0.3, 40, "bills"), (0.1, 0.17, 0.4, -8, "coins"),
        (0, 0.34, 0, -20, "bills"), (0.05, 0.34, -0.15, 50, "coins"), (0, 0.51, 0.02, 10, "coins"),
    ]
    pieces = [use(f"shop/parts/{kind}", f"{kind}{i + 1}", at=(x, y, z), rotate=(0, turn, 0))
              for i, (x, y, z, turn, kind) in enumerate(places)]
    # Full until a shop sets the share of its till, as it does at once in the game.
    return Obj("money", Node("CollectMoneyEffect", progress=1), *pieces, at=at, scale=1.3)


def common(p, counter_y, counter_z, top, keeper_y, keeper_z, heap_at, centre_z):
    """The points and effects that the game looks up by name; `top` is the height of the dish's top."""
    return [
        Obj("till", Node("SceneText", text="1.2K", height=1.3, outline=5, outlineColor="#4A2A12",
                         color="#FFE65C", facesCamera=True), at=(0, top + 0.9, centre_z)),
        money(heap_at),
        # A paid bill rises from the money heap, beside the shop and well clear of the till above the dish.
        Obj("popupMoney", at=(-heap_at[0] - 0.6, heap_at[1] + 1, heap_at[2] - 2)),
        Obj("upgradeFlag", at=(0, top + 2.2, centre_z)),
        Obj("storeKeeper", at=(1, keeper_y, keeper_z)),
        Obj("OpenEffect",
            Node("ParticleSystem", shape="Confetti", colors=f"{p['a']}, {p['accent']}, #FFD23E, #FFFFFF, #6FD3FF",
                 autoplay=False, loop=False, duration=0.2, burst=70, area=(4, 0.5, 4), spread=40, speed=11,
                 gravity=9, drag=1.2, spin=540, lifetime=2.2, size=0.55, variety=0.4),
            Obj("Stars", Node("ParticleSystem", shape="Star", colors="#FFD23E, #FFF6B0, #FFFFFF", autoplay=False,
                              loop=False, duration=0.2, burst=24, area=(3, 1, 3), spread=75, speed=7, gravity=3,
                              drag=1.5, spin=180, lifetime=1.4, size=0.9, growth=0.3)),
            at=(0, top, centre_z)),
    ]


def planter(at, scale=1.0):
    return use("shop/parts/planter", None, at=at, scale=scale)


def roof_dish(kind, at, measure):
    """The dish grown to `measure` (and no taller than 1.2 times that) on the roof at `at`; answers it and the
    height of its top."""
    pose = DISH_POSE[kind]
    scale = min(measure / pose["size"], 1.2 * measure / pose["height"])
    x, y, z = at
    top = y + (pose["lift"] + pose["height"]) * scale
    return use(f"food/{kind}", "Dish", at=(x, y + pose["lift"] * scale, z), rotate=pose["rotate"], scale=scale), top


def darker(colour, share=0.8):
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c * share):02X}" for c in rgb)


def hip(half_x, half_z, height, top_x, at, color):
    """A hipped roof: a four-sided frustum `half_x` by `half_z` at its eaves, `top_x` wide at its flat top."""
    root = math.sqrt(2)
    return Group(Cylinder(radius=half_x * root, top=top_x * root, height=height, sides=4, rotate=(0, 45, 0)),
                 at=at, scale=(1, 1, half_z / half_x), color=color, bottom=darker(color))


# Each style's roof: (eaves height, half width, half depth, centre z) where touches may sit.
ROOFS = {1: (3.2, 2.15, 1.45, 0.55), 2: (3.93, 3.7, 3.0, -0.5), 3: (7.28, 3.9, 2.9, -1.3)}


def touches(kind, p, style):
    """What makes one shop unlike the others besides its colours and its dish."""
    y, hx, hz, cz = ROOFS[style]
    back = cz - hz
    if kind in ("icecream", "cake"):
        # icing that drips from the eaves on the back and the front
        drip = p["roof"] if kind == "icecream" else "#FFFFFF"
        return [Group(scallops(2 * hx, 0.4, drip), at=(0, y - 0.18, back - 0.02), rotate=(0, 180, 0))] + (
            [Sphere(radius=0.3, at=(hx - 0.5, y + 0.45, back + 0.5), sides=8, color="#F23A4B", repeat=2,
                    step=(-2 * hx + 1, 0, 0))] if kind == "cake" and style > 1 else [])
    if kind in ("coffee", "pizza"):
        if style == 1:
            return []
        colour, cap = ("#B5533A", "#5A3A2A") if kind == "pizza" else (p["trim"], "#3E2A1E")
        x, z = hx - 1.0, back + 0.9
        steam = [Sphere(radius=0.16 + 0.05 * i, at=(x + 0.25 * i, y + 2.05 + 0.5 * i, z - 0.15 * i), sides=6,
                        color="#F4F1EC") for i in range(3)] if kind == "coffee" else []
        return [Box(size=(0.8, 1.6, 0.8), at=(x, y + 0.8, z), color=colour),
                Box(size=(1.0, 0.2, 1.0), at=(x, y + 1.65, z), color=cap)] + steam
    if kind == "juice":
        x, z = -hx + 0.6, back - 0.5
        return [Box(size=(1.1, 0.5, 0.8), at=(x, 0.25 + (0.2 if style == 2 else 0.4 if style == 3 else 0), z),
                    color=p["wood"]),
                Sphere(radius=0.24, at=(x - 0.3, 0.6 + (0.2 if style == 2 else 0.4 if style == 3 else 0), z),
                       sides=6, color="#FF9A1F", repeat=3, step=(0.3, 0, 0.04)),
                Sphere(radius=0.22, at=(x - 0.15, 0.85 + (0.2 if style == 2 else 0.4 if style == 3 else 0), z),
                       sides=6, color="#9BE05A", repeat=2, step=(0.3, 0, 0))] if style > 1 else []
    if kind == "burger":
        x, z = (0.9, 1.2) if style == 1 else (-0.6, 2.0) if style == 2 else (-0.9, 2.6)
        top = {1: 1.6, 2: 1.44, 3: 1.64}[style]
        return [Cylinder(radius=0.1, height=0.4, at=(x, top + 0.2, z), sides=6, color="#E8352A"),
                Cone(radius=0.06, height=0.15, at=(x, top + 0.47, z), sides=6, color="#E8352A"),
                Cylinder(radius=0.1, height=0.4, at=(x + 0.3, top + 0.2, z), sides=6, color="#FFC928"),
                Cone(radius=0.06, height=0.15, at=(x + 0.3, top + 0.47, z), sides=6, color="#FFC928")]
    if kind == "sushi":
        def lantern(at):
            return Group(Sphere(radius=0.3, scale=(1, 1.3, 1), sides=6, color="#E8453C"),
                         Cylinder(radius=0.18, height=0.1, at=(0, 0.4, 0), sides=4, color="#2A2A2A"),
                         Cylinder(radius=0.18, height=0.1, at=(0, -0.4, 0), sides=4, color="#2A2A2A"), at=at)
        low = y - 0.7
        return [lantern((hx - 0.35, low, cz + hz - 0.15)), lantern((-hx + 0.35, low, cz + hz - 0.15)),
                lantern((hx - 0.35, low, back + 0.15)), lantern((-hx + 0.35, low, back + 0.15))]
    return []


def building_parts(building):
    """The building, and a plainer copy of it that casts its shadow: only its large shapes, which stand where
    the building's own surfaces are, so that it still shades itself where it matters."""
    def large(node):
        v = node.values
        if "repeat" in v:
            return False
        if node.kind == "Box":
            size = v["size"]
            return min(size) >= 0.25 and sorted(size)[1] >= 0.8
        if node.kind in ("Cylinder", "Cone"):
            return v.get("radius", 0.5) >= 0.3 and v.get("height", 1) >= 0.3
        if node.kind == "Sphere":
            return v.get("radius", 0.5) >= 0.4
        return node.kind in ("Lathe", "Extrusion")

    building.values["shadow"] = False
    caster = Model(*[node for node in building.children if large(node)], shadowOnly=True)
    return Obj("Building", building), Obj("BuildingShadow", caster)


# ---------------------------------------------------------------- style 1: a cart under an awning


def stall(kind, p):
    building = Model(
        # the cart
        Box(size=(4.0, 1.0, 1.6), at=(0, 0.95, 0.9), round=0.12, color=p["wall"], bottom=p["wall"]),
        Box(size=(4.04, 0.22, 1.64), at=(0, 0.8, 0.9), color=p["accent"]),
        Box(size=(4.3, 0.14, 1.9), at=(0, 1.52, 0.95), round=0.05, color=p["counter"]),
        Group(Cylinder(radius=0.45, height=0.14, sides=12, color="#4A4A5A"),
              Cylinder(radius=0.2, height=0.18, sides=8, color=p["trim"] if p["trim"] != "#FFFFFF" else p["accent"]),
              at=(-2.05, 0.45, 0.9), rotate=(0, 0, 90), repeat=2, step=(4.1, 0, 0)),
        # the low back counter, over which the island sees the keeper, and the board above it
        Box(size=(4.0, 1.2, 0.55), at=(0, 0.6, -1.45), color=p["wall"]),
        Box(size=(4.04, 0.3, 0.59), at=(0, 0.15, -1.45), color=p["accent"]),
        Box(size=(4.2, 0.1, 0.7), at=(0, 1.25, -1.45), color=p["counter"]),
        Group(stripes(4.0, 0.1, p["a"], p["b"], 8), at=(0, 0.75, -1.76), rotate=(90, 0, 0), scale=(1, 1, 3)),
        Cylinder(radius=0.12, height=0.45, at=(1.1, 1.52, -1.45), sides=6, color=p["a"], repeat=3,
                 step=(0.35, 0, 0)),
        # posts and canopy frame
        Cylinder(radius=0.08, height=3.0, at=(-1.95, 1.5, -0.8), sides=6, color=p["trim"], repeat=2,
                 step=(3.9, 0, 0)),
        Cylinder(radius=0.08, height=1.3, at=(-1.95, 2.2, 1.6), sides=6, color=p["trim"], repeat=2,
                 step=(3.9, 0, 0)),
        Box(size=(4.3, 0.3, 2.9), at=(0, 3.05, 0.55), round=0.1, color=p["roof"], bottom=darker(p["roof"])),
        # the pole that carries the dish
        Cylinder(radius=0.12, height=0.6, at=(0, 3.45, 0.55), sides=8, color=p["trim"]),
        Cylinder(radius=0.55, height=0.12, at=(0, 3.76, 0.55), sides=12, color=p["accent"]),
        *touches(kind, p, 1),
    )
    dish_obj, top = roof_dish(kind, (0, 3.82, 0.55), 2.7)
    return Obj(None,
               *building_parts(building),
               awning_obj(kind, (0, 2.95, 1.95), scale=(1.08, 0.8, 0.7)),
               use(f"shop/parts/{kind}_sign", "Sign", at=(0, 0.68, -1.8), rotate=(0, 180, 0), scale=0.5),
               dish_obj,
               use(f"food/{kind}", "Sample1", at=(-1.3, 1.6, 1.3), scale=1.4),
               *common(p, counter_y=1.6, counter_z=0.9, top=top, keeper_y=0, keeper_z=-0.5,
                       heap_at=(2.9, 0, 1.9), centre_z=0.55))


# ---------------------------------------------------------------- style 2: a small shop


def storefront(p, width, height, floor, back, split, front, right_pier):
    """A ground floor: the body from `back` to `split`, and before it a serving window between two piers,
    the left one with the door."""
    half, left_pier = width / 2, 1.9
    porch, y = front - split, floor + height / 2
    counter_left, counter_right = -half + left_pier - 0.5, half - right_pier
    cx, cw = (counter_left + counter_right) / 2, counter_right - counter_left
    door_x = -half + left_pier / 2
    return [
        Box(size=(width, height, split - back), at=(0, y, (back + split) / 2), color=p["wall"]),
        Box(size=(left_pier, height, porch), at=(door_x, y, split + porch / 2), color=p["wall"]),
        Box(size=(right_pier, height, porch), at=(half - right_pier / 2, y, split + porch / 2), color=p["wall"]),
        Box(size=(cw, 1.1, 0.8), at=(cx, floor + 0.55, front - 0.4), color=p["accent"]),
        Box(size=(cw + 0.1, 0.14, 1.0), at=(cx, floor + 1.17, front - 0.3), color=p["counter"]),
        Box(size=(width, 0.9, porch), at=(0, floor + height - 0.45, split + porch / 2), color=p["wall"]),
        Box(size=(cw - 0.1, 0.08, porch - 0.2), at=(cx, floor + 0.04, split + porch / 2), color=p["wood"]),
        Box(size=(1.2, 2.2, 0.1), at=(door_x, floor + 1.1, front + 0.02), color=p["door"]),
        Box(size=(1.4, 0.15, 0.14), at=(door_x, floor + 2.25, front + 0.02), color=p["trim"]),
        Sphere(radius=0.07, at=(door_x + 0.45, floor + 1.1, front + 0.1), sides=6, color="#FFD23E"),
        Box(size=(0.7, 0.7, 0.12), at=(door_x, floor + 1.55, front + 0.04), color="#9FE3F5"),
    ]


def windows(p, width, height, y, half_x, back, back_x, side_z, flowers=False):
    """Two windows on the back wall at plus and minus `back_x` (with flowers on their sills, if asked), and
    one on each side wall."""
    pane = window(width, height, p["trim"], sill=p["accent"])
    box = Group(*(Box(size=(0.2, 0.2, 0.2), at=(x, -height / 2 + 0.04, 0.14), rotate=(0, 45, 0), color=c)
                  for x, c in ((-0.4, "#FF6F9A"), (0, "#FFD23E"), (0.4, "#FFFFFF"))),
                Box(size=(width, 0.1, 0.16), at=(0, -height / 2 - 0.04, 0.12), color="#6FCB52"))
    return [Group(pane, box if flowers else None, at=(-back_x, y, back - 0.02), rotate=(0, 180, 0), repeat=2,
                  step=(2 * back_x, 0, 0)),
        Group(pane, at=(half_x + 0.02, y, side_z), rotate=(0, 90, 0)),
        Group(pane, at=(-half_x - 0.02, y, side_z), rotate=(0, -90, 0))]


# The box round each style's building, for picking.
COLLIDERS = {1: (5.6, 4.6, 5.2), 2: (7.4, 6.4, 7.4), 3: (8.4, 8.4, 8.4)}


def shop(kind, p):
    front = storefront(p, 7.0, 3.4, 0.2, back=-3.1, split=0.5, front=2.3, right_pier=0.6)
    building = Model(
        Box(size=(7.6, 0.2, 6.8), at=(0, 0.1, 0), color=p["base"]),
        *front,
        # the cornice and roof
        Box(size=(7.4, 0.35, 6.0), at=(0, 3.75, -0.5), color=p["trim"]),
        hip(3.55, 2.95, 1.5, 1.0, at=(0, 4.67, -0.5), color=p["roof"]),
        Cylinder(radius=0.9, height=0.3, at=(0, 5.55, -0.5), sides=12, color=p["trim"]),
        *touches(kind, p, 2),
        # the back (the face towards the island) and the sides
        *windows(p, 1.3, 1.1, 2.0, 3.5, -3.1, 2.2, -1.3, flowers=True),
        Group(stripes(7.0, 0.12, p["a"], p["b"], 14), at=(0, 3.2, -3.16), rotate=(90, 0, 0), scale=(1, 1, 5)),
        Box(size=(7.06, 0.35, 3.66), at=(0, 0.37, -1.3), color=p["accent"]),
    )
    dish_obj, top = roof_dish(kind, (0, 5.7, -0.5), 3.7)
    return Obj(None,
               *building_parts(building),
               awning_obj(kind, (0.4, 2.75, 2.35), scale=(1.25, 1, 0.9)),
               use(f"shop/parts/{kind}_sign", "Sign", at=(0, 2.6, -3.2), rotate=(0, 180, 0)),
               dish_obj,
               use(f"food/{kind}", "Sample1", at=(1.6, 1.44, 2.05), scale=1.4),
               planter((3.1, 0.2, 3.0)),
               planter((-3.3, 0.2, 3.0)),
               *common(p, counter_y=1.44, counter_z=2.0, top=top, keeper_y=0.2, keeper_z=0.95,
                       heap_at=(2.4, 0.2, 2.85), centre_z=-0.5))


# ---------------------------------------------------------------- style 3: a landmark


def landmark(kind, p):
    building = Model(
        # the plinth and its steps
        Box(size=(8.6, 0.4, 8.4), at=(0, 0.2, -0.1), color=p["base"], bottom="#CDBFAE"),
        Box(size=(5.0, 0.2, 0.4), at=(0.35, 0.1, 4.25), color=p["base"]),
        # the ground floor
        *storefront(p, 8.0, 3.6, 0.4, back=-3.9, split=0.7, front=2.9, right_pier=0.7),
        # columns at the front corners
        Group(Cylinder(radius=0.28, height=3.6, at=(0, 2.2, 0), sides=10, color=p["trim"]),
              Box(size=(0.75, 0.25, 0.75), at=(0, 4.05, 0), color=p["trim"]),
              Box(size=(0.75, 0.25, 0.75), at=(0, 0.52, 0), color=p["trim"]),
              at=(-4.0, 0, 3.0), repeat=2, step=(8.0, 0, 0)),
        # the first floor with its balcony
        Box(size=(8.6, 0.35, 7.0), at=(0, 4.2, -0.4), color=p["trim"]),
        Box(size=(7.2, 2.6, 5.2), at=(0, 5.65, -1.3), color=p["wall"]),
        Box(size=(6.9, 0.12, 0.12), at=(0, 5.0, 2.85), color=p["trim"]),
        Box(size=(0.12, 0.6, 0.12), at=(-3.3, 4.7, 2.85), color=p["trim"], repeat=7, step=(1.1, 0, 0)),
        Group(window(1.2, 1.2, p["trim"], sill=p["accent"]), at=(-1.6, 5.7, 1.32), repeat=2, step=(3.2, 0, 0)),
        *windows(p, 1.2, 1.2, 5.7, 3.6, -3.9, 1.8, -1.3),
        *windows(p, 1.4, 1.3, 2.2, 4.0, -3.9, 2.4, -1.6, flowers=True),
        # the roof and the drum that carries the dish
        Box(size=(7.8, 0.35, 5.8), at=(0, 7.1, -1.3), color=p["trim"]),
        hip(3.8, 2.8, 1.3, 1.7, at=(0, 7.92, -1.3), color=p["roof"]),
        Cylinder(radius=1.5, top=1.25, height=0.7, at=(0, 8.9, -1.3), sides=14, color=p["trim"]),
        Cylinder(radius=1.6, height=0.2, at=(0, 9.3, -1.3), sides=14, color=p["accent"]),
        *touches(kind, p, 3),
        # flag poles with pennants
        Group(Cylinder(radius=0.06, height=2.2, at=(0, 1.1, 0), sides=5, color="#FFFFFF"),
              Sphere(radius=0.12, at=(0, 2.25, 0), sides=6, color="#FFD23E"),
              Cone(radius=0.45, height=1.1, at=(0.5, 1.8, 0), rotate=(0, 0, -90), scale=(1, 1, 0.15), sides=3,
                   color=p["flag"]),
              at=(-3.1, 7.3, 1.1), repeat=2, step=(6.2, 0, 0)),
    )
    dish_obj, top = roof_dish(kind, (0, 9.4, -1.3), 5.0)
    return Obj(None,
               *building_parts(building),
               awning_obj(kind, (0.3, 3.05, 2.95), scale=(1.35, 1, 0.9)),
               use(f"shop/parts/{kind}_sign", "Sign", at=(0, 2.6, -4.0), rotate=(0, 180, 0), scale=1.25),
               dish_obj,
               planter((-4.0, 0.4, -3.9)),
               planter((4.0, 0.4, -3.9)),
               use("shop/parts/lamp", None, at=(-4.0, 0.4, 3.9)),
               use("shop/parts/lamp", None, at=(4.0, 0.4, 3.9)),
               *common(p, counter_y=1.64, counter_z=2.6, top=top, keeper_y=0.4, keeper_z=1.4,
                       heap_at=(3.0, 0.4, 3.55), centre_z=-1.3))


# ---------------------------------------------------------------- the kit shared by all shops


def kit():
    write("shop/parts/bills.prefab", Obj(None, Model(
        Box(size=(0.62, 0.16, 0.32), at=(0, 0.08, 0), color="#6FD26A", bottom="#45A84A"),
        Box(size=(0.12, 0.17, 0.33), at=(0, 0.08, 0), color="#FFF1B0"), shadow=False)),
        "A bundle of notes for a shop's money heap.")
    write("shop/parts/coins.prefab", Obj(None, Model(
        Cylinder(radius=0.18, height=0.17, at=(0, 0.085, 0), sides=8, color="#FFE680", bottom="#E8A400"), shadow=False)),
        "A stack of coins for a shop's money heap.")
    write("shop/parts/planter.prefab", Obj(None, Model(
        Box(size=(0.9, 0.6, 0.9), at=(0, 0.3, 0), color="#C98A55", bottom="#A86E3C"),
        Box(size=(0.8, 0.1, 0.8), at=(0, 0.6, 0), color="#6B4A2B"),
        Sphere(radius=0.45, at=(0, 0.85, 0), sides=7, color="#7ED957", bottom="#4FAE4A"),
        Sphere(radius=0.11, at=(0.25, 1.1, -0.2), sides=4, color="#FF6F9A"),
        Sphere(radius=0.11, at=(-0.25, 1.05, -0.2), sides=4, color="#FFD23E"),
        Sphere(radius=0.11, at=(0.05, 1.25, 0.1), sides=4, color="#FFFFFF"), shadow=False)),
        "A planter with a flowering bush.")
    write("shop/parts/lamp.prefab", Obj(None, Model(
        Cylinder(radius=0.22, height=0.3, at=(0, 0.15, 0), sides=6, color="#3E4A5A"),
        Cylinder(radius=0.07, height=2.6, at=(0, 1.5, 0), sides=5, color="#3E4A5A"),
        Sphere(radius=0.28, at=(0, 2.95, 0), sides=6, color="#FFF3B0"),
        Cone(radius=0.32, height=0.25, at=(0, 3.28, 0), sides=6, color="#3E4A5A"), shadow=False)),
        "A street lamp.")


def main():
    for name, build in DISHES.items():
        # Small and often carried: a dish casts no shadow, not even on its shop's roof.
        dish_model = build()
        dish_model.values["shadow"] = False
        write(f"food/{name}.prefab", Obj(None, dish_model),
              "A dish about 0.5 across on its bottom centre; scaled up it crowns its shop.")
    kit()
    for kind, p in SHOPS.items():
        parts(kind, p)
        for style, build in enumerate((stall, shop, landmark), start=1):
            model = build(kind, p)
            # The game's part: whether the keeper paces, and the box that a tap on the shop meets.
            model.children[:0] = [Node("IslandShopConfigHelper", cookingAnimation=True),
                                  Node("BoxCollider", center=(0, COLLIDERS[style][1] / 2, 0), size=COLLIDERS[style])]
            write(f"shop/{kind}_{style}.prefab", model,
                  f"{kind} shop, style {style}: ground centre at the origin, counter towards +z.")


if __name__ == "__main__":
    main()
