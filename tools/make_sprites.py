#!/usr/bin/env python3
"""Draws the screens' sprites as SVG and writes the atlases that list them.

Run from the repository's root: python3 tools/make_sprites.py. Its output is committed.
One palette and one light source (from the top left) give the whole kit its family look:
a darker lower edge under every raised shape, a soft highlight along its top.
"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Assets", "GameMain", "UITextures")

# (face, edge) pairs of the kit.
GREEN = ("#62C947", "#3B8F2F")
GOLD = ("#FFC533", "#C9861A")
BLUE = ("#4AAEF5", "#2A6FBF")
GREY = ("#C4BDB1", "#8A8277")
RED = ("#F4563F", "#B3301F")
CREAM = ("#FFF6E0", "#E2C08D")
BROWN = "#6B4A2B"
INK = "#3A2A1A"

sprites = []  # (path inside UITextures, border or None)


def write(folder, name, width, height, body, border=None, atlas=sprites):
    path = os.path.join(ROOT, folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>\n')
    atlas.append((f"{folder}/{name}.svg", border))


def raised(width, height, radius, colours, lip=8, x=0, y=0, shine=True):
    """A rounded slab with its darker lower edge and a highlight band."""
    face, edge = colours
    body = (f'<rect x="{x}" y="{y + lip}" width="{width}" height="{height - lip}" rx="{radius}" fill="{edge}"/>'
            f'<rect x="{x}" y="{y}" width="{width}" height="{height - lip}" rx="{radius}" fill="{face}"/>')
    if shine:
        body += (f'<rect x="{x + radius * 0.5}" y="{y + 5}" width="{width - radius}" height="{(height - lip) * 0.28}" '
                 f'rx="{(height - lip) * 0.14}" fill="#FFFFFF" fill-opacity="0.28"/>')
    return body


# ---------------------------------------------------------------- kit (nine-sliced)
def kit():
    border = "34 46 34 34"
    for name, colours in (("btn_green", GREEN), ("btn_gold", GOLD), ("btn_blue", BLUE), ("btn_grey", GREY),
                          ("btn_red", RED)):
        write("kit", name, 96, 104, raised(96, 104, 32, colours), border)
    # Panels: a cream card with a warm rim; the inner well is a sunken beige.
    write("kit", "panel", 96, 104,
          '<rect y="8" width="96" height="96" rx="34" fill="#D9B27A"/>'
          '<rect width="96" height="96" rx="34" fill="#F0D9AE"/>'
          '<rect x="5" y="5" width="86" height="86" rx="29" fill="#FFF6E0"/>', border)
    write("kit", "panel_well", 64, 64,
          '<rect width="64" height="64" rx="22" fill="#E9D3A8"/>'
          '<rect y="4" width="64" height="60" rx="22" fill="#F5E6C6"/>', "24 24 24 24")
    write("kit", "header", 96, 96,
          '<rect width="96" height="96" rx="34" fill="#F39A3C"/>'
          '<rect y="0" width="96" height="84" rx="34" fill="#FFB554"/>'
          '<rect x="16" y="6" width="64" height="20" rx="10" fill="#FFFFFF" fill-opacity="0.3"/>', "34 34 34 34")
    write("kit", "row", 64, 72,
          '<rect y="6" width="64" height="66" rx="22" fill="#E6C996"/>'
          '<rect width="64" height="66" rx="22" fill="#FFFBF0"/>', "26 30 26 26")
    write("kit", "pill", 40, 40, '<rect width="40" height="40" rx="20" fill="#FFFFFF"/>', "19 19 19 19")
    write("kit", "track", 40, 40,
          '<rect width="40" height="40" rx="20" fill="#7A5634"/>'
          '<rect x="0" y="0" width="40" height="36" rx="18" fill="#5A3C22"/>', "19 19 19 19")
    write("kit", "fill_green", 40, 40,
          '<rect width="40" height="40" rx="20" fill="#3FA82E"/>'
          '<rect width="40" height="30" rx="15" fill="#7BDB55"/>'
          '<rect x="8" y="5" width="24" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.45"/>', "19 19 19 19")
    write("kit", "fill_gold", 40, 40,
          '<rect width="40" height="40" rx="20" fill="#D38E12"/>'
          '<rect width="40" height="30" rx="15" fill="#FFCF3D"/>'
          '<rect x="8" y="5" width="24" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.5"/>', "19 19 19 19")
    # A hollow fill: what a bar would gain, shown before it is gained.
    write("kit", "fill_preview", 40, 40,
          '<rect x="2" y="2" width="36" height="36" rx="18" fill="#9BE27C" fill-opacity="0.22" stroke="#B8F09A" '
          'stroke-width="4" stroke-opacity="0.85"/>', "19 19 19 19")
    # The medal that carries a card's level.
    write("kit", "card_level", 56, 60,
          '<circle cx="28" cy="32" r="27" fill="#A87A1E"/><circle cx="28" cy="28" r="27" fill="#F2C14E"/>'
          '<circle cx="28" cy="28" r="21" fill="#FFF6E0"/><path d="M12 22 A17 17 0 0 1 44 22" fill="none" '
          'stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.8" stroke-linecap="round"/>')
    # The selected tab is lit in the header's orange, so that it stands out from the cream panel below it.
    write("kit", "tab_on", 96, 96,
          '<rect width="96" height="96" rx="30" fill="#F39A3C"/>'
          '<rect width="96" height="88" rx="30" fill="#FFC46B"/>'
          '<rect x="14" y="6" width="68" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.45"/>', "32 20 32 32")
    write("kit", "tab_off", 96, 96,
          '<rect width="96" height="96" rx="30" fill="#C99A5E"/>'
          '<rect y="0" width="96" height="88" rx="30" fill="#E0B57A"/>', "32 20 32 32")
    write("kit", "price", 60, 60,
          '<rect width="60" height="60" rx="30" fill="#5A3C22" fill-opacity="0.22"/>', "29 29 29 29")
    write("kit", "badge", 48, 52,
          '<circle cx="24" cy="28" r="24" fill="#B3301F"/><circle cx="24" cy="24" r="24" fill="#FFFFFF"/>'
          '<circle cx="24" cy="24" r="20" fill="#F4563F"/>'
          '<ellipse cx="24" cy="14" rx="11" ry="5" fill="#FFFFFF" fill-opacity="0.35"/>', "23 25 23 25")
    write("kit", "btn_close", 96, 100,
          '<circle cx="48" cy="52" r="46" fill="#9C2A1B"/><circle cx="48" cy="46" r="46" fill="#FFFFFF"/>'
          '<circle cx="48" cy="46" r="40" fill="#F4563F"/>'
          '<ellipse cx="48" cy="24" rx="24" ry="9" fill="#FFFFFF" fill-opacity="0.3"/>'
          '<path d="M32 30 L64 62 M64 30 L32 62" stroke="#9C2A1B" stroke-width="14" stroke-linecap="round" '
          'transform="translate(0 3)"/>'
          '<path d="M32 30 L64 62 M64 30 L32 62" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>')
    write("kit", "shine", 64, 64,
          '<defs><radialGradient id="g" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse">'
          '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="1" stop-color="#FFF6C0" '
          'stop-opacity="0"/></radialGradient></defs><circle cx="32" cy="32" r="32" fill="url(#g)"/>')
    # A ripple on open water, as the map's sea wears them.
    write("kit", "wave", 96, 40,
          '<path d="M6 30 Q 20 12 34 30 Q 48 12 62 30 Q 76 12 90 30" fill="none" stroke="#FFFFFF" '
          'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    # Settings switch: on (green) and off (grey) troughs, and its knob.
    write("kit", "img_shezhi_di", 200, 84,
          '<rect y="4" width="200" height="80" rx="40" fill="#3B8F2F"/><rect width="200" height="76" rx="38" '
          'fill="#62C947"/>')
    write("kit", "img_shezhi_di2", 200, 84,
          '<rect y="4" width="200" height="80" rx="40" fill="#8A8277"/><rect width="200" height="76" rx="38" '
          'fill="#C4BDB1"/>')
    write("kit", "knob", 72, 76,
          '<circle cx="36" cy="40" r="34" fill="#C9A36A"/><circle cx="36" cy="36" r="34" fill="#FFFFFF"/>'
          '<circle cx="36" cy="36" r="26" fill="#FFF6E0"/>')
    # Carousel cursors.
    write("kit", "dot_off", 32, 32, '<circle cx="16" cy="16" r="12" fill="#D9B27A"/>')
    write("kit", "dot_on", 32, 32, '<circle cx="16" cy="16" r="15" fill="#FFFFFF"/><circle cx="16" cy="16" r="11" '
          'fill="#F39A3C"/>')
    # Shop-screen progress bars and level buttons.
    write("kit", "img_shangdian_jindu", 40, 40,
          '<rect width="40" height="40" rx="20" fill="#5A3C22"/>', "19 19 19 19")
    write("kit", "img_shangdian_jindu2", 40, 40,
          '<rect width="40" height="40" rx="20" fill="#D38E12"/><rect width="40" height="30" rx="15" '
          'fill="#FFCF3D"/>', "19 19 19 19")
    write("kit", "btn_LevelUp", 96, 104, raised(96, 104, 32, GREEN), border)
    write("kit", "btn_UnLevelUp", 96, 104, raised(96, 104, 32, GREY), border)
    write("kit", "btn_Lock", 96, 104, raised(96, 104, 32, GREY), border)
    write("kit", "btn_UnLock", 96, 104, raised(96, 104, 32, GOLD), border)
    write("kit", "btn_shengji_beishu_selected", 96, 96,
          '<rect y="6" width="96" height="90" rx="30" fill="#C9861A"/><rect width="96" height="88" rx="30" '
          'fill="#FFC533"/>', "32 36 32 32")
    write("kit", "btn_shengji_beishu_unselected", 96, 96,
          '<rect y="6" width="96" height="90" rx="30" fill="#BC9D70"/><rect width="96" height="88" rx="30" '
          'fill="#EEDCB9"/>', "32 36 32 32")


# ---------------------------------------------------------------- icons
def star(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def money_note(x=0, y=0, tilt=0):
    """A green banknote with a round seal: money is always green and paper."""
    return (f'<g transform="translate({x} {y}) rotate({tilt} 48 48)">'
            '<rect x="4" y="18" width="88" height="62" rx="12" fill="#1F5A1C"/>'
            '<rect x="6" y="26" width="84" height="52" rx="10" fill="#2E7A2A"/>'
            '<rect x="6" y="20" width="84" height="52" rx="10" fill="#6FD153"/>'
            '<rect x="13" y="27" width="70" height="38" rx="6" fill="none" stroke="#3E9A34" stroke-width="4"/>'
            '<circle cx="48" cy="46" r="13" fill="#3E9A34"/><circle cx="48" cy="46" r="9" fill="#A8EE8C"/>'
            '<path d="M48 39 v14 M44 42 h6 a3 3 0 0 1 0 4 h-4 a3 3 0 0 0 0 4 h6" stroke="#2E7A2A" '
            'stroke-width="2.6" fill="none" stroke-linecap="round"/>'
            '<circle cx="21" cy="46" r="3.5" fill="#3E9A34"/><circle cx="75" cy="46" r="3.5" fill="#3E9A34"/>'
            '</g>')


def gold_bar(x, y, scale=1.0):
    """A shining yellow ingot: gold bars are trapezoids, never round."""
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            '<path d="M4 40 L16 10 H64 L76 40 Z" fill="#C9861A" stroke="#7A4304" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M4 36 L16 6 H64 L76 36 Z" fill="#FFC533"/>'
            '<path d="M16 6 H64 L58 18 H22 Z" fill="#FFE58A"/>'
            '<path d="M22 18 H58 L64 36 H16 Z" fill="#FFD447"/>'
            '<path d="M24 10 L30 10 L26 16 L20 16 Z" fill="#FFFFFF" fill-opacity="0.8"/></g>')


def gold_bars():
    # Each ingot is 76 wide at scale 1: at 0.68 the two lower ones fit, just overlapping, inside 96 pixels.
    return gold_bar(22, 18, 0.68) + gold_bar(2, 46, 0.68) + gold_bar(42, 46, 0.68)


def bean():
    """A violet magic bean with a sprout and a sparkle: beans are the only purple currency."""
    return ('<ellipse cx="50" cy="86" rx="30" ry="6" fill="#000000" fill-opacity="0.12"/>'
            '<path d="M50 14 C78 14 86 44 76 64 C68 80 52 86 40 82 C22 76 14 58 20 40 C26 22 38 14 50 14 Z" '
            'fill="#6A2FB0"/>'
            '<path d="M50 10 C76 10 84 40 74 60 C66 76 50 80 38 76 C22 70 14 54 20 36 C26 18 38 10 50 10 Z" '
            'fill="#A75CF0"/>'
            '<path d="M40 22 C32 28 28 38 30 48" stroke="#E2C6FF" stroke-width="7" fill="none" '
            'stroke-linecap="round"/>'
            '<path d="M52 12 C54 4 62 0 70 2 C66 8 60 12 52 12 Z" fill="#5CC74A"/>'
            f'<polygon points="{star(72, 30, 9, 3.5, 4, -90)}" fill="#FFFFFF"/>')


def chest(open_lid=False):
    """A red-brown chest with gold bands and a lock: boxes are the only square, wooden icon."""
    lid = ('<path d="M10 40 C10 18 90 18 90 40 V48 H10 Z" fill="#A33F27"/>'
           '<path d="M10 38 C10 16 90 16 90 38 V44 H10 Z" fill="#D9573A"/>'
           '<rect x="44" y="18" width="12" height="30" fill="#FFC533"/>'
           '<path d="M20 26 C34 20 50 19 66 21" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="5" '
           'fill="none" stroke-linecap="round"/>')
    if open_lid:
        lid = ('<path d="M24 40 L16 6 C34 0 70 0 84 6 L76 40 Z" fill="#FFF3B8" fill-opacity="0.55"/>'
               '<path d="M12 22 C12 6 88 6 88 22 L90 30 H10 Z" fill="#A33F27"/>'
               '<path d="M12 20 C12 4 88 4 88 20 L88 24 H12 Z" fill="#D9573A"/>'
               '<rect x="44" y="6" width="12" height="22" fill="#FFC533"/>'
               '<ellipse cx="50" cy="45" rx="38" ry="8" fill="#FFE58A"/>'
               f'<polygon points="{star(36, 36, 7, 3)}" fill="#FFFFFF"/><polygon points="{star(66, 32, 5, 2)}" '
               'fill="#FFFFFF"/>')
    return ('<ellipse cx="50" cy="90" rx="40" ry="6" fill="#000000" fill-opacity="0.14"/>'
            '<rect x="10" y="44" width="80" height="44" rx="8" fill="#8A3220"/>'
            '<rect x="10" y="44" width="80" height="38" rx="8" fill="#C24A30"/>'
            '<rect x="10" y="44" width="80" height="7" fill="#FFC533"/>'
            '<rect x="20" y="44" width="10" height="40" fill="#E8A72A"/>'
            '<rect x="70" y="44" width="10" height="40" fill="#E8A72A"/>'
            + lid +
            '<rect x="40" y="44" width="20" height="22" rx="4" fill="#FFC533"/>'
            '<rect x="40" y="44" width="20" height="4" fill="#C9861A"/>'
            '<circle cx="50" cy="56" r="4" fill="#6B4A2B"/>')


def coin():
    return ('<circle cx="48" cy="52" r="44" fill="#B87510"/><circle cx="48" cy="46" r="44" fill="#E89A1A"/>'
            '<circle cx="48" cy="46" r="36" fill="#FFD23E"/>'
            f'<polygon points="{star(48, 46, 24, 11)}" fill="#FFF3B8"/>')


def roundel(colours, inner, size=96):
    """A round button face with a lower edge, holding a white glyph."""
    face, edge = colours
    r = size / 2 - 2
    c = size / 2
    return (f'<circle cx="{c}" cy="{c + 5}" r="{r}" fill="{edge}"/><circle cx="{c}" cy="{c}" r="{r}" fill="#FFFFFF"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 5}" fill="{face}"/>'
            f'<ellipse cx="{c}" cy="{c - r * 0.5}" rx="{r * 0.55}" ry="{r * 0.2}" fill="#FFFFFF" fill-opacity="0.28"/>'
            + inner)


def video():
    return ('<rect x="8" y="22" width="62" height="52" rx="12" fill="#2A6FBF"/>'
            '<rect x="8" y="18" width="62" height="52" rx="12" fill="#FFFFFF"/>'
            '<path d="M70 36 L90 24 V64 L70 52 Z" fill="#FFFFFF"/>'
            '<path d="M30 30 L52 44 L30 58 Z" fill="#4AAEF5"/>')


def glyphs():
    g = {}
    g["icon_info"] = roundel(BLUE, '<circle cx="48" cy="26" r="7" fill="#FFFFFF"/>'
                             '<rect x="41" y="38" width="14" height="36" rx="7" fill="#FFFFFF"/>')
    g["icon_setting"] = roundel(GREY, '<g fill="#FFFFFF">' + "".join(
        f'<rect x="42" y="14" width="12" height="20" rx="4" transform="rotate({a} 48 48)"/>' for a in range(0, 360, 45))
        + '</g><circle cx="48" cy="48" r="20" fill="#FFFFFF"/><circle cx="48" cy="48" r="9" fill="#8A8277"/>')
    g["icon_map"] = roundel(GREEN, '<path d="M20 30 L38 22 L58 30 L76 22 V66 L58 74 L38 66 L20 74 Z" fill="#FFFFFF"/>'
                            '<path d="M38 22 V66 M58 30 V74" stroke="#62C947" stroke-width="4"/>'
                            '<circle cx="48" cy="44" r="7" fill="#F4563F"/>')
    g["icon_task"] = roundel(GOLD, '<rect x="26" y="20" width="44" height="56" rx="8" fill="#FFFFFF"/>'
                             '<rect x="38" y="14" width="20" height="12" rx="5" fill="#C9861A"/>'
                             '<path d="M34 40 l6 6 l10 -12 M34 60 h28" stroke="#C9861A" stroke-width="6" fill="none" '
                             'stroke-linecap="round" stroke-linejoin="round"/>')
    g["icon_store"] = roundel(RED, '<path d="M24 38 H72 L68 76 H28 Z" fill="#FFFFFF"/>'
                              '<path d="M36 40 V30 a12 12 0 0 1 24 0 V40" stroke="#FFFFFF" stroke-width="7" '
                              'fill="none"/>')
    g["icon_card"] = roundel(BLUE, '<rect x="22" y="22" width="34" height="48" rx="6" fill="#FFFFFF" '
                             'transform="rotate(-12 39 46)"/><rect x="40" y="24" width="34" height="48" rx="6" '
                             'fill="#FFE58A" transform="rotate(10 57 48)"/>'
                             f'<polygon points="{star(57, 48, 10, 4.5)}" fill="#F39A3C"/>')
    g["icon_manager"] = roundel(BLUE, '<path d="M20 54 C20 36 76 36 76 54 Z" fill="#FFFFFF"/>'
                                '<rect x="16" y="52" width="64" height="10" rx="5" fill="#FFFFFF"/>'
                                '<rect x="42" y="30" width="12" height="10" rx="3" fill="#FFC533"/>'
                                '<path d="M30 66 h36 v8 a6 6 0 0 1 -6 6 h-24 a6 6 0 0 1 -6 -6 Z" fill="#FFFFFF"/>')
    g["icon_double"] = roundel(GOLD, '<path d="M22 64 L40 36 L52 50 L70 26" stroke="#FFFFFF" stroke-width="10" '
                               'fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                               '<path d="M58 22 H76 V40 Z" fill="#FFFFFF"/>')
    g["icon_turbo"] = roundel(GREEN, '<path d="M52 14 L26 54 H46 L40 82 L70 38 H50 Z" fill="#FFFFFF"/>')
    g["icon_turbo_on"] = roundel(GOLD, '<path d="M52 14 L26 54 H46 L40 82 L70 38 H50 Z" fill="#FFFFFF"/>')
    g["icon_offline"] = roundel(BLUE, '<path d="M58 20 A28 28 0 1 0 76 56 A22 22 0 1 1 58 20 Z" fill="#FFFFFF"/>'
                                f'<polygon points="{star(30, 30, 7, 3)}" fill="#FFE58A"/>')
    g["icon_gift"] = roundel(RED, '<rect x="22" y="42" width="52" height="34" rx="5" fill="#FFFFFF"/>'
                             '<rect x="18" y="32" width="60" height="14" rx="5" fill="#FFFFFF"/>'
                             '<rect x="43" y="32" width="10" height="44" fill="#FFC533"/>'
                             '<path d="M48 32 C38 16 26 24 36 32 M48 32 C58 16 70 24 60 32" stroke="#FFC533" '
                             'stroke-width="6" fill="none" stroke-linecap="round"/>')
    g["icon_lock"] = roundel(GREY, '<rect x="26" y="42" width="44" height="34" rx="7" fill="#FFFFFF"/>'
                             '<path d="M34 44 V34 a14 14 0 0 1 28 0 V44" stroke="#FFFFFF" stroke-width="8" fill="none"/>'
                             '<circle cx="48" cy="58" r="5" fill="#8A8277"/>')
    g["icon_check"] = roundel(GREEN, '<path d="M26 50 L42 64 L70 32" stroke="#FFFFFF" stroke-width="12" fill="none" '
                              'stroke-linecap="round" stroke-linejoin="round"/>')
    g["icon_plus"] = roundel(GREEN, '<path d="M48 26 V70 M26 48 H70" stroke="#FFFFFF" stroke-width="13" '
                             'stroke-linecap="round"/>')
    g["icon_arrow_left"] = roundel(GOLD, '<path d="M56 24 L32 48 L56 72" stroke="#FFFFFF" stroke-width="13" '
                                   'fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    g["icon_arrow_right"] = roundel(GOLD, '<path d="M40 24 L64 48 L40 72" stroke="#FFFFFF" stroke-width="13" '
                                    'fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    g["icon_sound_on"] = roundel(GREEN, '<path d="M20 40 H34 L52 24 V72 L34 56 H20 Z" fill="#FFFFFF"/>'
                                 '<path d="M62 36 a14 14 0 0 1 0 24 M68 28 a24 24 0 0 1 0 40" stroke="#FFFFFF" '
                                 'stroke-width="6" fill="none" stroke-linecap="round"/>')
    g["icon_sound_off"] = roundel(GREY, '<path d="M20 40 H34 L52 24 V72 L34 56 H20 Z" fill="#FFFFFF"/>'
                                  '<path d="M62 38 L78 58 M78 38 L62 58" stroke="#FFFFFF" stroke-width="7" '
                                  'stroke-linecap="round"/>')
    g["icon_music_on"] = roundel(GREEN, '<path d="M40 64 V26 L70 20 V58" stroke="#FFFFFF" stroke-width="7" '
                                 'fill="none" stroke-linejoin="round"/><circle cx="34" cy="66" r="10" fill="#FFFFFF"/>'
                                 '<circle cx="64" cy="60" r="10" fill="#FFFFFF"/>')
    g["icon_music_off"] = roundel(GREY, '<path d="M40 64 V26 L70 20 V58" stroke="#FFFFFF" stroke-width="7" '
                                  'fill="none" stroke-linejoin="round"/><circle cx="34" cy="66" r="10" '
                                  'fill="#FFFFFF"/><circle cx="64" cy="60" r="10" fill="#FFFFFF"/>'
                                  '<path d="M22 22 L76 76" stroke="#8A8277" stroke-width="7" stroke-linecap="round"/>')
    g["icon_ship"] = roundel(BLUE, '<ellipse cx="48" cy="40" rx="30" ry="16" fill="#FFFFFF"/>'
                             '<rect x="38" y="56" width="20" height="12" rx="4" fill="#FFFFFF"/>'
                             '<path d="M40 54 V58 M56 54 V58" stroke="#FFFFFF" stroke-width="4"/>'
                             '<path d="M22 40 H74" stroke="#4AAEF5" stroke-width="4"/>')
    # The island sale: a star on an orange face, round like the other buttons of the HUD.
    g["icon_sale"] = roundel(("#F39A3C", "#B8661E"), f'<polygon points="{star(48, 50, 30, 13)}" fill="#FFFFFF"/>')
    g["icon_visitor"] = roundel(GREEN, '<circle cx="48" cy="32" r="13" fill="#FFFFFF"/>'
                                '<path d="M24 76 C24 52 72 52 72 76 Z" fill="#FFFFFF"/>')
    return g


def confetti():
    colours = ["#F4563F", "#FFC533", "#62C947", "#4AAEF5", "#A75CF0", "#FF8FC8", "#FFFFFF", "#F39A3C", "#3FD1C4",
               "#FFE58A"]
    shapes = []
    for i, colour in enumerate(colours, start=1):
        kind = i % 4
        if kind == 0:
            body = f'<rect x="4" y="10" width="24" height="12" rx="3" fill="{colour}"/>'
        elif kind == 1:
            body = f'<circle cx="16" cy="16" r="10" fill="{colour}"/>'
        elif kind == 2:
            body = f'<polygon points="{star(16, 16, 14, 6)}" fill="{colour}"/>'
        else:
            body = f'<path d="M4 20 C10 4 22 28 28 12" stroke="{colour}" stroke-width="6" fill="none" ' \
                   'stroke-linecap="round"/>'
        shapes.append((f"icon_caidai{i}", body))
    return shapes


# ---------------------------------------------------------------- dishes (a 100 × 100 box each)
DISHES = {
    "icecream": '<path d="M34 50 L50 94 L66 50 Z" fill="#D9963E"/><path d="M38 56 L62 56 M42 66 L58 66 M45 76 '
                'L55 76" stroke="#B87524" stroke-width="3"/><circle cx="40" cy="44" r="15" fill="#FF9CCB"/>'
                '<circle cx="60" cy="44" r="15" fill="#FFF1C2"/><circle cx="50" cy="28" r="15" fill="#8FE0C5"/>'
                '<circle cx="50" cy="12" r="5" fill="#F4563F"/><ellipse cx="45" cy="22" rx="5" ry="3" '
                'fill="#FFFFFF" fill-opacity="0.6"/>',
    "coffee": '<path d="M40 18 C34 10 44 6 40 0 M54 18 C48 10 58 6 54 0" stroke="#FFFFFF" stroke-width="4" '
              'fill="none" stroke-linecap="round" stroke-opacity="0.85"/>'
              '<ellipse cx="48" cy="90" rx="40" ry="8" fill="#C9B49A"/>'
              '<path d="M20 32 H76 L70 84 H26 Z" fill="#FFFFFF"/><path d="M76 44 a14 14 0 0 1 0 28" '
              'stroke="#FFFFFF" stroke-width="8" fill="none"/><rect x="22" y="44" width="52" height="14" '
              'fill="#9A6238"/><ellipse cx="48" cy="32" rx="28" ry="6" fill="#6B3F22"/>',
    "doughnut": '<circle cx="50" cy="54" r="40" fill="#D9963E"/><circle cx="50" cy="50" r="40" fill="#FF8FC8"/>'
                '<path d="M14 58 C20 70 34 60 40 72 C48 84 60 70 70 78 C80 84 86 66 88 58" fill="#D9963E"/>'
                '<circle cx="50" cy="50" r="13" fill="#FFFFFF" fill-opacity="0"/>'
                '<circle cx="50" cy="50" r="14" fill="#C98A4E"/><circle cx="50" cy="48" r="12" fill="#FFF6E0"/>'
                '<rect x="28" y="28" width="10" height="4" rx="2" fill="#FFFFFF" transform="rotate(30 33 30)"/>'
                '<rect x="60" y="26" width="10" height="4" rx="2" fill="#62C947" transform="rotate(-20 65 28)"/>'
                '<rect x="68" y="48" width="10" height="4" rx="2" fill="#4AAEF5" transform="rotate(70 73 50)"/>'
                '<rect x="24" y="50" width="10" height="4" rx="2" fill="#FFC533" transform="rotate(-60 29 52)"/>',
    "cake": '<path d="M10 56 L82 30 L90 56 Z" fill="#FFF6E0"/><path d="M10 56 H90 V86 H10 Z" fill="#F7D9A8"/>'
            '<rect x="10" y="66" width="80" height="7" fill="#FF8FC8"/><path d="M10 56 H90" stroke="#FFFFFF" '
            'stroke-width="6"/><circle cx="70" cy="28" r="10" fill="#F4563F"/><path d="M70 18 C72 12 76 10 80 10" '
            'stroke="#3B8F2F" stroke-width="3" fill="none"/>',
    "juice": '<path d="M24 22 H76 L68 92 H32 Z" fill="#FFFFFF" fill-opacity="0.85"/><path d="M27 40 H73 L68 88 H32 Z" '
             'fill="#FF9E2C"/><path d="M56 4 L48 40" stroke="#F4563F" stroke-width="6" stroke-linecap="round"/>'
             '<circle cx="72" cy="24" r="14" fill="#FFD23E"/><circle cx="72" cy="24" r="9" fill="#FFE98A"/>'
             '<rect x="34" y="48" width="6" height="30" rx="3" fill="#FFFFFF" fill-opacity="0.5"/>',
    "burger": '<path d="M14 46 C14 16 86 16 86 46 Z" fill="#E8A046"/><ellipse cx="36" cy="30" rx="3" ry="2" '
              'fill="#FFF6E0"/><ellipse cx="52" cy="24" rx="3" ry="2" fill="#FFF6E0"/><ellipse cx="64" cy="34" '
              'rx="3" ry="2" fill="#FFF6E0"/><path d="M10 48 C20 58 30 44 40 54 C50 62 60 46 70 54 C78 60 86 48 90 '
              '50 V54 H10 Z" fill="#62C947"/><rect x="12" y="54" width="76" height="14" rx="7" fill="#7A3E1E"/>'
              '<path d="M14 66 L86 66 L78 74 Z" fill="#FFC533"/><path d="M12 72 H88 C88 86 12 86 12 72 Z" '
              'fill="#D98E3C"/>',
    "pizza": '<path d="M50 94 L10 18 C36 4 64 4 90 18 Z" fill="#FFD76A"/><path d="M10 18 C36 4 64 4 90 18 L86 26 '
             'C62 14 38 14 14 26 Z" fill="#D9963E"/><circle cx="42" cy="34" r="8" fill="#E0452F"/><circle cx="62" '
             'cy="40" r="8" fill="#E0452F"/><circle cx="50" cy="60" r="7" fill="#E0452F"/><circle cx="30" cy="26" '
             'r="3" fill="#3B8F2F"/><circle cx="58" cy="26" r="3" fill="#3B8F2F"/>',
    "sushi": '<ellipse cx="50" cy="78" rx="40" ry="12" fill="#2E4B3A"/><rect x="14" y="44" width="72" height="34" '
             'rx="14" fill="#FFFFFF"/><path d="M12 46 C20 24 80 24 88 46 C80 56 20 56 12 46 Z" fill="#FF8A5C"/>'
             '<path d="M30 34 L36 50 M46 30 L50 50 M62 32 L64 50" stroke="#FFD0B8" stroke-width="4"/>'
             '<rect x="44" y="40" width="12" height="40" fill="#2E4B3A"/>',
}


def dish(name, x=0, y=0, scale=1.0):
    return f'<g transform="translate({x} {y}) scale({scale})">{DISHES[name]}</g>'


# ---------------------------------------------------------------- portraits
def face(skin, cheeks="#FF8FA8", eyes=True):
    """A round face with rosy cheeks, eyes and a smile."""
    body = (f'<circle cx="50" cy="48" r="22" fill="{skin}"/>'
            f'<circle cx="36" cy="56" r="4" fill="{cheeks}" fill-opacity="0.6"/>'
            f'<circle cx="64" cy="56" r="4" fill="{cheeks}" fill-opacity="0.6"/>'
            '<path d="M44 59 C47 63 53 63 56 59" stroke="#3A2A1A" stroke-width="2.6" fill="none" '
            'stroke-linecap="round"/>')
    if eyes:
        body += '<circle cx="42" cy="49" r="3.4" fill="#3A2A1A"/><circle cx="58" cy="49" r="3.4" fill="#3A2A1A"/>'
    return body


def shoulders(shirt, edge, skin, collar=""):
    """Shoulders in the figure's top, its neck and whatever it wears at the throat."""
    return (f'<path d="M14 100 C14 76 86 76 86 100 Z" fill="{shirt}"/>'
            f'<path d="M14 100 C14 90 86 90 86 100 Z" fill="{edge}"/>'
            f'<rect x="44" y="64" width="12" height="13" rx="3" fill="{skin}"/>' + collar)


# Each keeper's portrait, drawn after the figure that stands for it: the same skin, hair, hat and clothes.
KEEPERS = {
    "poppy": lambda: (shoulders("#FF8CBB", "#F0578F", "#FFDCC4",
                                '<path d="M36 78 L50 88 L64 78 L60 76 L50 82 L40 76 Z" fill="#FFFFFF"/>')
                      + '<path d="M24 46 C22 14 78 14 76 46 C72 34 28 34 24 46 Z" fill="#F2893A"/>'
                      + face("#FFDCC4")
                      + '<path d="M28 42 C30 22 70 22 72 42 C62 30 40 30 28 42 Z" fill="#F2893A"/>'
                      + '<circle cx="24" cy="22" r="11" fill="#F2893A"/><circle cx="76" cy="22" r="11" fill="#F2893A"/>'
                      + '<circle cx="27" cy="19" r="4" fill="#FFFFFF" fill-opacity="0.25"/>'
                      '<circle cx="79" cy="19" r="4" fill="#FFFFFF" fill-opacity="0.25"/>'),
    "bruno": lambda: (shoulders("#E0483E", "#C23A32", "#D9A066",
                                '<path d="M30 84 H70 M28 92 H72 M40 78 V100 M60 78 V100" stroke="#8E2420" '
                                'stroke-width="3"/>')
                      + face("#D9A066")
                      + '<path d="M28 50 C28 82 72 82 72 50 C66 60 34 60 28 50 Z" fill="#6B4226"/>'
                      + '<path d="M40 58 C44 55 56 55 60 58 C56 61 44 61 40 58 Z" fill="#54321C"/>'
                      + '<path d="M25 38 C25 12 75 12 75 38 Z" fill="#2BB3A3"/>'
                      + '<rect x="23" y="32" width="54" height="9" rx="4" fill="#1E9486"/>'
                      + '<circle cx="50" cy="11" r="7" fill="#FFFFFF"/>'),
    "dottie": lambda: (shoulders("#C4A8EC", "#A68BD6", "#FADBC8",
                                 '<path d="M40 77 L50 100 L60 77 Z" fill="#FFFFFF"/>'
                                 '<circle cx="50" cy="86" r="2" fill="#8C5BB0"/><circle cx="50" cy="94" r="2" '
                                 'fill="#8C5BB0"/>')
                       + '<path d="M24 50 C20 18 80 18 76 50 C72 36 28 36 24 50 Z" fill="#F4F4FA"/>'
                       + face("#FADBC8")
                       + '<path d="M28 42 C30 24 70 24 72 42 C62 32 40 32 28 42 Z" fill="#F4F4FA"/>'
                       + '<circle cx="50" cy="16" r="11" fill="#F4F4FA"/><circle cx="50" cy="16" r="11" fill="none" '
                       'stroke="#CFCFDC" stroke-width="2"/>'
                       + '<circle cx="42" cy="49" r="7" fill="none" stroke="#C9962E" stroke-width="2.4"/>'
                       '<circle cx="58" cy="49" r="7" fill="none" stroke="#C9962E" stroke-width="2.4"/>'
                       '<path d="M49 49 H51" stroke="#C9962E" stroke-width="2.4"/>'),
    "marzi": lambda: (shoulders("#FFD23E", "#F5B82A", "#8D5524")
                      + '<circle cx="50" cy="34" r="32" fill="#3A2418"/>'
                      + '<circle cx="26" cy="56" r="12" fill="#3A2418"/><circle cx="74" cy="56" r="12" fill="#3A2418"/>'
                      + face("#8D5524", cheeks="#FF5D8F")
                      + '<path d="M30 40 C32 28 68 28 70 40 C60 34 40 34 30 40 Z" fill="#3A2418"/>'
                      + '<circle cx="27" cy="62" r="5" fill="none" stroke="#FFC933" stroke-width="2.6"/>'
                      '<circle cx="73" cy="62" r="5" fill="none" stroke="#FFC933" stroke-width="2.6"/>'),
    "kiwi": lambda: (shoulders("#7BCB4F", "#5FB33A", "#E8B58A",
                               '<path d="M30 78 C30 92 70 92 70 78" stroke="#6ABB40" stroke-width="6" fill="none"/>'
                               '<path d="M44 84 V96 M56 84 V96" stroke="#FFFFFF" stroke-width="2.4" '
                               'stroke-linecap="round"/>')
                     + face("#E8B58A")
                     + '<path d="M28 44 C26 30 34 28 40 32 C46 26 56 26 62 32 C68 28 74 30 72 44 C64 36 36 36 28 44 Z" '
                     'fill="#5C3B24"/>'
                     + '<path d="M26 34 C26 12 74 12 74 34 Z" fill="#E63946"/>'
                     + '<rect x="24" y="30" width="52" height="6" rx="3" fill="#C22A36"/>'
                     # Worn backwards: the strap's opening shows over the brow, the peak lies behind.
                     + '<path d="M42 36 C42 26 58 26 58 36 Z" fill="#5C3B24"/>'
                     + '<path d="M42 33 H58" stroke="#C22A36" stroke-width="2"/>'),
    "hank": lambda: (shoulders("#35558F", "#26406E", "#F3CBA5",
                               '<path d="M40 77 L50 98 L60 77 Z" fill="#FFFFFF"/>'
                               '<path d="M47 79 H53 L55 96 L50 100 L45 96 Z" fill="#D63A3A"/>'
                               '<path d="M40 77 L46 100 H36 Z M60 77 L54 100 H64 Z" fill="#26406E"/>')
                     + face("#F3CBA5")
                     + '<path d="M27 50 C26 40 30 36 32 36 L32 48 Z M73 50 C74 40 70 36 68 36 L68 48 Z" '
                     'fill="#C8C8CC"/>'
                     + '<ellipse cx="44" cy="32" rx="9" ry="4" fill="#FFFFFF" fill-opacity="0.35"/>'
                     + '<path d="M38 58 C42 54 58 54 62 58 C58 62 52 58 50 58 C48 58 42 62 38 58 Z" fill="#C8C8CC"/>'),
    "nina": lambda: (shoulders("#3EC9DB", "#28AFC2", "#EBC09B",
                               '<path d="M42 77 L50 88 L58 77" stroke="#FFFFFF" stroke-width="4" fill="none"/>'
                               '<path d="M50 88 V100" stroke="#FFFFFF" stroke-width="3"/>')
                     + '<path d="M70 30 C92 34 90 64 80 78 C82 60 78 44 68 38 Z" fill="#9B5DE5"/>'
                     + '<path d="M26 44 C24 16 76 16 74 44 Z" fill="#9B5DE5"/>'
                     + face("#EBC09B")
                     + '<path d="M28 42 C32 22 68 22 72 42 C62 30 38 30 28 42 Z" fill="#9B5DE5"/>'
                     + '<path d="M24 44 C24 12 76 12 76 44" stroke="#FFFFFF" stroke-width="5" fill="none"/>'
                     + '<rect x="18" y="40" width="12" height="18" rx="5" fill="#FF5D8F"/>'
                     '<rect x="70" y="40" width="12" height="18" rx="5" fill="#FF5D8F"/>'),
    "koji": lambda: (shoulders("#FF8A3D", "#E8702A", "#F6D3B3",
                               '<path d="M24 80 C26 88 28 94 30 100 M76 80 C74 88 72 94 70 100" stroke="#3B7DD8" '
                               'stroke-width="7" fill="none"/>')
                     + face("#F6D3B3")
                     + '<path d="M26 44 L22 26 L34 30 L34 12 L44 24 L50 6 L56 24 L66 12 L66 30 L78 26 L74 44 '
                     'C66 32 34 32 26 44 Z" fill="#2B2B38"/>'),
    "chef": lambda: (shoulders("#FFFFFF", "#E4E4EA", "#E9B98F",
                               '<path d="M36 76 L50 86 L64 76 L60 90 L50 86 L40 90 Z" fill="#E63946"/>'
                               '<circle cx="40" cy="94" r="2.4" fill="#3A3F4A"/><circle cx="60" cy="94" r="2.4" '
                               'fill="#3A3F4A"/>')
                     + face("#E9B98F")
                     + '<path d="M38 58 C42 53 50 56 50 56 C50 56 58 53 62 58 C56 60 50 58 50 58 C50 58 44 60 38 58 Z" '
                     'fill="#4A3020"/>'
                     + '<path d="M28 40 C30 30 70 30 72 40 C62 36 38 36 28 40 Z" fill="#4A3020"/>'
                     + '<rect x="32" y="14" width="36" height="22" rx="4" fill="#FFFFFF"/>'
                     '<circle cx="36" cy="12" r="10" fill="#FFFFFF"/><circle cx="64" cy="12" r="10" fill="#FFFFFF"/>'
                     '<circle cx="50" cy="7" r="11" fill="#FFFFFF"/>'
                     '<rect x="30" y="30" width="40" height="7" rx="3" fill="#E4E4EA"/>'),
    "waiter": lambda: (shoulders("#2B2B33", "#1C1A22", "#A86B45",
                                 '<path d="M38 77 L50 100 L62 77 Z" fill="#FFFFFF"/>'
                                 '<path d="M40 78 L50 83 L40 88 Z M60 78 L50 83 L60 88 Z" fill="#D62839"/>'
                                 '<circle cx="50" cy="92" r="2" fill="#E8C35A"/>')
                       + face("#A86B45")
                       + '<path d="M26 44 C22 16 78 16 74 44 C70 30 44 26 26 44 Z" fill="#1C1A22"/>'
                       + '<path d="M36 24 C48 20 62 22 70 30" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="3" '
                       'fill="none"/>'),
    "sailor": lambda: (shoulders("#FFFFFF", "#E4E4EA", "#C98B5E",
                                 '<path d="M18 88 H82 M16 96 H84" stroke="#2F5FB3" stroke-width="4"/>'
                                 '<path d="M32 78 L50 92 L68 78 L74 86 L50 100 L26 86 Z" fill="#24325F"/>'
                                 '<path d="M44 84 L50 92 L56 84 L54 98 L50 94 L46 98 Z" fill="#E63946"/>')
                       + face("#C98B5E")
                       + '<path d="M28 50 C28 78 72 78 72 50 C66 60 34 60 28 50 Z" fill="#D9773A"/>'
                       + '<path d="M28 28 H72 L68 14 H32 Z" fill="#FFFFFF"/>'
                       + '<rect x="26" y="26" width="48" height="8" rx="2" fill="#24325F"/>'
                       + '<path d="M28 36 C30 33 34 33 36 36" stroke="#D9773A" stroke-width="3" fill="none"/>'
                       '<path d="M64 36 C66 33 70 33 72 36" stroke="#D9773A" stroke-width="3" fill="none"/>'),
    "tourist": lambda: (shoulders("#FF9E3D", "#E8842A", "#FFC4A8",
                                  '<circle cx="28" cy="90" r="4" fill="#FFF4C2"/><circle cx="72" cy="88" r="4" '
                                  'fill="#FFF4C2"/><circle cx="40" cy="96" r="3" fill="#FFF4C2"/>'
                                  '<path d="M38 78 C44 90 56 90 62 78" stroke="#2B2B33" stroke-width="2.4" fill="none"/>'
                                  '<rect x="43" y="86" width="14" height="10" rx="2" fill="#2B2B33"/>'
                                  '<circle cx="50" cy="91" r="3" fill="#9FB8D6"/>')
                        + face("#FFC4A8", cheeks="#FF9C84", eyes=False)
                        + '<rect x="34" y="43" width="14" height="10" rx="4" fill="#1E1E24"/>'
                        '<rect x="52" y="43" width="14" height="10" rx="4" fill="#1E1E24"/>'
                        '<path d="M48 47 H52" stroke="#1E1E24" stroke-width="2.4"/>'
                        + '<ellipse cx="50" cy="32" rx="42" ry="9" fill="#F6D77A"/>'
                        + '<path d="M30 32 C30 8 70 8 70 32 Z" fill="#F6D77A"/>'
                        + '<rect x="30" y="25" width="40" height="6" fill="#E63946"/>'
                        + '<ellipse cx="50" cy="34" rx="40" ry="4" fill="#B88A5A" fill-opacity="0.35"/>'),
}


def portrait(figure):
    """A keeper's head and shoulders on a sky-blue disc."""
    return ('<circle cx="50" cy="50" r="48" fill="#FFF6E0"/><circle cx="50" cy="50" r="44" fill="#BFE6F7"/>'
            + figure())


# ---------------------------------------------------------------- cards, shops, tasks
RARE = [("#FFF6E0", "#C9A36A"), ("#CFE9FF", "#2A6FBF"), ("#EBD9FF", "#6A2FB0"), ("#FFF0B8", "#C9861A")]


def card(inner, rare=0):
    back, rim = RARE[rare]
    return (f'<rect x="0" y="6" width="120" height="160" rx="16" fill="{rim}"/>'
            f'<rect width="120" height="160" rx="16" fill="#FFFFFF"/><rect x="7" y="7" width="106" height="146" '
            f'rx="11" fill="{back}"/><circle cx="60" cy="72" r="44" fill="#FFFFFF" fill-opacity="0.7"/>'
            f'<g transform="translate(16 28) scale(0.88)">{inner}</g>'
            f'<polygon points="{star(60, 140, 9, 4)}" fill="{rim}"/>')


BACKS = [("#4A7AE0", "#2A4F9E"), ("#3FA8C9", "#1F6E8A"), ("#9A5CE0", "#5A2F9E"), ("#F0A02A", "#B0680A")]


def card_back(rare=0):
    face, rim = BACKS[rare]
    return (f'<rect x="0" y="6" width="120" height="160" rx="16" fill="{rim}"/>'
            f'<rect width="120" height="160" rx="16" fill="#FFFFFF"/><rect x="7" y="7" width="106" height="146" '
            f'rx="11" fill="{face}"/>' + "".join(
                f'<circle cx="{x}" cy="{y}" r="5" fill="#FFFFFF" fill-opacity="0.18"/>'
                for x in range(20, 110, 20) for y in range(20, 150, 20)) +
            f'<polygon points="{star(60, 80, 30, 13)}" fill="#FFD23E"/>'
            f'<polygon points="{star(60, 80, 18, 8)}" fill="#FFF3B8"/>')


def shop(name, style):
    """A shop front seen from ahead, from a stall (1) to a landmark (3), with its dish on top."""
    awning = {"icecream": "#FF8FC8", "coffee": "#9A6238", "doughnut": "#FF6FA8", "cake": "#F4563F",
              "juice": "#FF9E2C", "burger": "#E0452F", "pizza": "#3FA82E", "sushi": "#2E4B3A"}[name]
    body = '<ellipse cx="80" cy="150" rx="70" ry="8" fill="#000000" fill-opacity="0.15"/>'
    if style == 1:
        body += ('<rect x="36" y="26" width="6" height="74" fill="#C9A36A"/><rect x="118" y="26" width="6" '
                 'height="74" fill="#C9A36A"/>' +
                 "".join(f'<path d="M{24 + i * 28} 14 h28 v18 a14 14 0 0 1 -28 0 Z" fill="{awning if i % 2 == 0 else "#FFFFFF"}"/>'
                         for i in range(4)) + dish(name, 50, 36, 0.6) +
                 '<rect x="26" y="92" width="108" height="56" rx="8" fill="#F7E2B8"/>'
                 f'<rect x="26" y="92" width="108" height="12" rx="6" fill="{awning}"/>'
                 '<circle cx="46" cy="150" r="9" fill="#6B4A2B"/><circle cx="114" cy="150" r="9" fill="#6B4A2B"/>')
    elif style == 2:
        body += ('<rect x="20" y="64" width="120" height="84" rx="10" fill="#FFF1D6"/>'
                 '<rect x="34" y="100" width="40" height="48" rx="4" fill="#7FC8F0"/><rect x="88" y="100" '
                 'width="38" height="30" rx="4" fill="#7FC8F0"/>' +
                 "".join(f'<path d="M{16 + i * 32} 62 h32 v20 a16 16 0 0 1 -32 0 Z" fill="{awning if i % 2 == 0 else "#FFFFFF"}"/>'
                         for i in range(4)) +
                 f'<rect x="30" y="44" width="100" height="20" rx="6" fill="{awning}"/>' + dish(name, 54, 0, 0.52))
    else:
        body += ('<rect x="10" y="70" width="140" height="78" rx="12" fill="#FFF6E0"/>'
                 f'<path d="M10 76 L80 40 L150 76 Z" fill="{awning}"/>'
                 '<rect x="64" y="104" width="32" height="44" rx="14" fill="#7FC8F0"/>'
                 '<rect x="22" y="96" width="30" height="26" rx="6" fill="#7FC8F0"/><rect x="108" y="96" width="30" '
                 'height="26" rx="6" fill="#7FC8F0"/>' + "".join(
                     f'<polygon points="{star(x, 56, 5, 2)}" fill="#FFE58A"/>' for x in (40, 120)) +
                 dish(name, 40, -14, 0.8))
    return body


TASKS = {
    "task_money": lambda: money_note(4, 4, -8),
    "task_shops": lambda: '<path d="M14 40 H82 V84 H14 Z" fill="#FFF1D6"/><path d="M8 40 L20 16 H76 L88 40 Z" '
                          'fill="#F4563F"/><rect x="38" y="56" width="20" height="28" fill="#7FC8F0"/>',
    "task_upgrade": lambda: '<path d="M48 10 L82 48 H62 V86 H34 V48 H14 Z" fill="#62C947"/>'
                            '<path d="M48 10 L82 48 H62 V54 H34 V48 H14 Z" fill="#7BDB55"/>',
    "task_ship": lambda: '<ellipse cx="48" cy="36" rx="38" ry="20" fill="#F39A3C"/><ellipse cx="48" cy="32" rx="38" '
                         'ry="16" fill="#FFB554"/><rect x="34" y="60" width="28" height="16" rx="5" fill="#9A6238"/>'
                         '<path d="M36 52 V60 M60 52 V60" stroke="#6B4A2B" stroke-width="4"/>',
    "task_service": lambda: '<circle cx="48" cy="34" r="16" fill="#FFD9B8"/><path d="M18 86 C18 56 78 56 78 86 Z" '
                            'fill="#4AAEF5"/><path d="M40 36 C44 42 52 42 56 36" stroke="#3A2A1A" stroke-width="3" '
                            'fill="none"/>',
    "task_keepers": lambda: f'<g transform="scale(0.96)">{portrait(KEEPERS["poppy"])}</g>',
    "task_bonus": lambda: f'<polygon points="{star(48, 48, 42, 18)}" fill="#C9861A" transform="translate(0 4)"/>'
                          f'<polygon points="{star(48, 48, 42, 18)}" fill="#FFC533"/>',
    "task_video": lambda: video(),
}


def stars():
    full = (f'<polygon points="{star(32, 35, 30, 13)}" fill="#C9861A"/>'
            f'<polygon points="{star(32, 32, 30, 13)}" fill="#FFC533"/>'
            f'<polygon points="{star(32, 30, 14, 6)}" fill="#FFE98A"/>')
    empty = (f'<polygon points="{star(32, 35, 30, 13)}" fill="#BC9D70"/>'
             f'<polygon points="{star(32, 32, 30, 13)}" fill="#E6D2AE"/>')
    return full, empty


def guide():
    """The tutorial's speech bubble (nine-sliced, its tail below), pointing hand and photo of the island."""
    write("guide", "guide_bubble", 120, 116,
          '<rect x="2" y="6" width="116" height="86" rx="30" fill="#C9A36A"/>'
          '<path d="M44 88 L60 114 L74 88 Z" fill="#C9A36A"/>'
          '<rect x="4" y="2" width="112" height="84" rx="28" fill="#FFFFFF"/>'
          '<path d="M48 84 L60 106 L70 84 Z" fill="#FFFFFF"/>', "40 40 40 40")
    write("guide", "guide_hand", 96, 112,
          '<path d="M40 8 C40 0 54 0 54 8 V48 L80 52 C92 54 94 64 92 74 L86 98 C84 106 78 110 70 110 H44 '
          'C36 110 30 106 26 98 L12 70 C8 62 18 54 26 62 L40 76 Z" fill="#6B4A2B"/>'
          '<path d="M43 10 C43 4 51 4 51 10 V52 L78 56 C88 58 90 66 88 74 L82 96 C80 102 76 106 70 106 H45 '
          'C39 106 34 102 30 96 L16 70 C14 64 20 60 25 65 L43 82 Z" fill="#FFFFFF"/>'
          '<path d="M56 56 V72 M68 58 V74 M78 60 V74" stroke="#E2C08D" stroke-width="4" stroke-linecap="round"/>')
    sky = ('<defs><linearGradient id="s" x1="0" y1="10" x2="0" y2="100" gradientUnits="userSpaceOnUse">'
           '<stop offset="0" stop-color="#7FC8F0"/><stop offset="1" stop-color="#CFEFFF"/></linearGradient></defs>')
    write("guide", "guide_photo", 200, 180,
          sky + '<rect x="4" y="8" width="192" height="170" rx="10" fill="#000000" fill-opacity="0.15"/>'
          '<rect width="192" height="170" rx="10" fill="#FFFFFF"/>'
          '<rect x="12" y="12" width="168" height="118" fill="url(#s)"/>'
          '<rect x="12" y="92" width="168" height="38" fill="#3FA8D9"/>'
          '<ellipse cx="96" cy="98" rx="62" ry="16" fill="#F7E2A8"/><ellipse cx="96" cy="94" rx="50" ry="12" '
          'fill="#8FDB68"/>'
          '<rect x="70" y="70" width="26" height="22" fill="#FFF1D6"/><path d="M66 72 L83 58 L100 72 Z" fill="#F4563F"/>'
          '<path d="M122 92 C120 76 124 66 130 58" stroke="#9A6238" stroke-width="5" fill="none"/>'
          '<path d="M130 58 C120 50 108 54 104 60 M130 58 C140 48 152 52 156 58 M130 58 C128 46 136 40 144 40" '
          'stroke="#3FA82E" stroke-width="7" fill="none" stroke-linecap="round"/>'
          '<ellipse cx="50" cy="36" rx="16" ry="7" fill="#FFFFFF"/><ellipse cx="150" cy="28" rx="12" ry="5" '
          'fill="#FFFFFF"/><circle cx="160" cy="30" r="0"/>')


def icons():
    big = 96
    write("icons", "icon_qian", big, big, money_note())
    # Two tilted notes overhang a 96-pixel square: shrunk a tenth about its centre, the pair fits inside.
    write("icons", "icon_qian2", big, big, '<g transform="translate(48 48) scale(0.9) translate(-48 -48)">'
          + money_note(-4, 8, -10) + money_note(4, -8, 6) + '</g>')
    write("icons", "icon_money", big, big, money_note())
    write("icons", "icon_jintiao", big, big, gold_bars())
    write("icons", "icon_magic", big, big, bean())
    write("icons", "icon_douzi", big, big, bean())
    write("icons", "icon_box", 100, 100, chest())
    write("icons", "icon_box_open", 100, 100, chest(True))
    write("icons", "icon_coin", big, big + 8, coin())
    write("icons", "icon_video", big, big, video())
    write("icons", "icon_card_beimian", 120, 166, card_back())
    for rare in range(4):
        write("icons", f"icon_card_beimian{rare}", 120, 166, card_back(rare))
    full, empty = stars()
    for name, body in (("img_shengji_star", empty), ("img_shengji_star2", full), ("img_renwu_star", full),
                       ("img_renwu_star2", empty), ("icon_star", full)):
        write("icons", name, 64, 68, body)
    for name, body in glyphs().items():
        write("icons", name, 96, 102, body)
    for name, body in confetti():
        write("icons", name, 32, 32, body)
    # Skylight rewards of the random award (money, gold, lucky money, box) in a round bubble.
    bubble = ('<circle cx="60" cy="64" r="56" fill="#2A6FBF" fill-opacity="0.35"/><circle cx="60" cy="60" r="56" '
              'fill="#FFFFFF" fill-opacity="0.9"/><circle cx="60" cy="60" r="50" fill="#CFEFFF"/>'
              '<ellipse cx="44" cy="30" rx="16" ry="7" fill="#FFFFFF" fill-opacity="0.8"/>')
    write("icons", "img_tianchuang_qian", 120, 120, bubble + f'<g transform="translate(14 14)">{money_note()}</g>')
    write("icons", "img_tianchuang_jin", 120, 120, bubble + f'<g transform="translate(14 16)">{gold_bars()}</g>')
    write("icons", "img_tianchuang_jinli", 120, 120, bubble + '<g transform="translate(12 12)">'
          + glyphs()["icon_manager"] + '</g>')
    write("icons", "img_tianchuang_xiangzi", 120, 120, bubble + f'<g transform="translate(10 8)">{chest()}</g>')


def gift(face, ribbon, emblem):
    """A wrapped present with its ribbon and, on its lid, the emblem of its offer."""
    return ('<ellipse cx="60" cy="112" rx="46" ry="7" fill="#000000" fill-opacity="0.14"/>'
            f'<rect x="16" y="50" width="88" height="60" rx="8" fill="{face}"/>'
            f'<rect x="16" y="86" width="88" height="24" rx="8" fill="#000000" fill-opacity="0.12"/>'
            f'<rect x="10" y="36" width="100" height="22" rx="7" fill="{face}"/>'
            '<rect x="10" y="36" width="100" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.3"/>'
            f'<rect x="52" y="36" width="16" height="74" fill="{ribbon}"/>'
            f'<path d="M60 36 C44 10 24 22 40 36 Z M60 36 C76 10 96 22 80 36 Z" fill="{ribbon}"/>'
            f'<g transform="translate(70 62) scale(0.34)">{emblem}</g>')


def offers():
    sun = f'<circle cx="48" cy="48" r="30" fill="#FFC533"/>' + "".join(
        f'<rect x="44" y="0" width="8" height="14" rx="4" fill="#FFC533" transform="rotate({a} 48 48)"/>'
        for a in range(0, 360, 45))
    star_emblem = f'<polygon points="{star(48, 48, 44, 19)}" fill="#FFF3B8"/>'
    wave = '<path d="M4 56 C20 36 34 76 50 56 C66 36 80 76 96 56 V90 H4 Z" fill="#7FC8F0"/>'
    heart = '<path d="M48 84 C10 58 10 20 34 20 C42 20 48 28 48 32 C48 28 54 20 62 20 C86 20 86 58 48 84 Z" ' \
            'fill="#F4563F"/>'
    write("offers", "gift_sunrise", 120, 120, gift("#FF9E4C", "#FFFFFF", sun))
    write("offers", "gift_starlight", 120, 120, gift("#5A6FD8", "#FFD23E", star_emblem))
    write("offers", "gift_seaside", 120, 120, gift("#3FB7C9", "#FFFFFF", wave))
    write("offers", "gift_welcome", 120, 120, gift("#F06C9B", "#FFE58A", heart))
    write("offers", "offer_crate", 120, 120, f'<g transform="translate(10 10)">{chest()}</g>')
    write("offers", "offer_treasure", 120, 120, f'<g transform="translate(10 12)">{chest(True)}</g>'
          + gold_bar(34, 30, 0.62) + f'<polygon points="{star(96, 26, 10, 4)}" fill="#FFFFFF"/>')
    write("offers", "offer_gold_small", 120, 120, f'<g transform="translate(12 20)">{gold_bars()}</g>')
    write("offers", "offer_gold_large", 120, 120, gold_bar(34, 4, 0.66) + gold_bar(12, 30, 0.66) + gold_bar(58, 30, 0.66)
          + gold_bar(0, 60, 0.66) + gold_bar(40, 60, 0.66) + gold_bar(80, 60, 0.5)
          + f'<polygon points="{star(100, 20, 11, 4.5)}" fill="#FFFFFF"/>')
    write("offers", "offer_picnic", 120, 120,
          '<ellipse cx="60" cy="110" rx="48" ry="7" fill="#000000" fill-opacity="0.14"/>'
          '<path d="M30 50 C30 14 90 14 90 50" stroke="#9A6238" stroke-width="8" fill="none"/>'
          + dish("sushi", 26, 14, 0.42) + dish("juice", 58, 2, 0.42) +
          '<path d="M12 48 H108 L98 106 H22 Z" fill="#D9963E"/>'
          '<path d="M16 62 H104 M20 78 H100 M24 94 H96" stroke="#B87524" stroke-width="4"/>'
          '<path d="M12 48 H108 L104 60 H16 Z" fill="#F4563F"/><path d="M36 48 v12 M60 48 v12 M84 48 v12" '
          'stroke="#FFFFFF" stroke-width="8"/>')


def pictures():
    offers()
    for name in DISHES:
        write("dishes", f"dish_{name}", 160, 160, dish(name, 0, 0, 1.6))
        write("dishes", f"icon_{name}", 72, 72, dish(name, 0, 0, 0.72))
        for style in (1, 2, 3):
            write("shops", f"shop_{name}_{style}", 160, 160, shop(name, style))
    # The dish of shop n (and the favourite of keeper n), on a cream disc.
    for number, name in enumerate(DISHES, start=1):
        write("dishes", f"icon_info{number}", 96, 100,
              '<circle cx="48" cy="52" r="46" fill="#E2C08D"/><circle cx="48" cy="48" r="46" fill="#FFF6E0"/>'
              + dish(name, 14, 12, 0.68))
    for number, name in enumerate(DISHES):
        write("cards", f"card_{name}", 120, 166, card(dish(name), number % 3))
    specials = {"card_ship": TASKS["task_ship"](), "card_profit": money_note(), "card_beans": bean(),
                "card_discount": '<path d="M14 20 H60 L86 46 L52 80 L14 44 Z" fill="#F4563F"/>'
                                 '<circle cx="32" cy="36" r="7" fill="#FFFFFF"/>'}
    for name, inner in specials.items():
        write("cards", name, 120, 166, card(inner, 3))
    for name, looks in KEEPERS.items():
        write("avatars", f"avatar_{name}", 100, 100, portrait(looks))
    for name, draw in TASKS.items():
        write("tasks", name, 96, 96, draw())


def atlas(path, entries):
    lines = ["<SpriteAtlas>"]
    for sprite, border in entries:
        rest = f' border="{border}"' if border else ""
        lines.append(f'  <Sprite path="{sprite}"{rest}/>')
    lines.append("</SpriteAtlas>")
    with open(path, "w") as file:
        file.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- language sprites: titles drawn as shapes
def banner(colours, glyph):
    face, edge = colours
    return (f'<path d="M0 24 L20 14 L20 62 L0 70 L10 46 Z" fill="{edge}"/><path d="M240 24 L220 14 L220 62 L240 70 '
            f'L230 46 Z" fill="{edge}"/><rect x="16" y="10" width="208" height="56" rx="14" fill="{edge}"/>'
            f'<rect x="16" y="4" width="208" height="54" rx="14" fill="{face}"/>' + glyph)


def language_atlases():
    """Picture titles for each language: letters are drawn as strokes, so no font is needed."""
    stroke = 'stroke="#FFFFFF" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    en = {  # "NEW", "FREE", "SALE"
        "img_new": banner(RED, f'<path d="M62 46 V18 L82 46 V18 M96 18 H112 M96 32 H110 M96 46 H112 M96 18 V46 '
                               f'M124 18 L132 46 L140 26 L148 46 L156 18" {stroke}/>'),
        "img_free": banner(GREEN, f'<path d="M54 46 V18 H70 M54 32 H66 M80 46 V18 H90 a7 7 0 0 1 0 14 H80 M90 32 '
                                  f'L98 46 M110 18 H126 M110 32 H124 M110 46 H126 M110 18 V46 M138 18 H154 M138 32 '
                                  f'H152 M138 46 H154 M138 18 V46" {stroke}/>'),
        "img_sale": banner(GOLD, f'<path d="M74 20 H62 a6 6 0 0 0 0 12 H68 a6 6 0 0 1 0 12 H56 M84 46 L94 18 L104 '
                                 f'46 M88 36 H100 M116 18 V46 H130 M142 18 H158 M142 32 H156 M142 46 H158 M142 18 V46" '
                                 f'{stroke}/>'),
    }
    # 新, 免费 and 特惠, each character drawn with strokes in a 48 × 48 box.
    hanzi = {
        "xin": "M12 1 V6 M4 8 H20 M8 11 L9 16 M16 11 L15 16 M2 18 H22 M3 26 H21 M12 20 V46 M12 28 L3 40 "
               "M12 28 L21 38 M44 3 L31 9 M31 9 V26 L27 45 M31 24 H47 M40 24 V46",
        "mian": "M18 2 L12 10 M16 6 H30 L26 12 M8 14 H40 V26 H8 Z M24 14 V26 M20 26 L18 36 L6 46 "
                "M28 26 V42 L32 46 H44 V40",
        "fei": "M6 6 H40 M8 14 H38 M6 22 H42 M18 1 L16 28 M30 1 V28 M12 30 H36 V42 H12 Z M24 32 V40 "
               "M18 42 L10 48 M30 42 L38 48",
        "te": "M6 5 L4 13 M2 14 H20 M11 2 V46 M1 29 L20 24 M26 8 H46 M36 2 V16 M24 16 H48 M24 26 H48 "
              "M42 20 V44 L38 46 M30 32 L33 37",
        "hui": "M8 4 H40 V20 H8 Z M8 12 H40 M24 0 V28 M4 27 H44 M8 36 L6 44 M14 32 L16 44 H34 L38 38 "
               "M24 32 L26 36 M40 34 L44 40",
    }

    def chars(*names):
        width = 52 * len(names)
        x = 120 - width / 2 + 2
        return "".join(f'<path transform="translate({x + i * 52} 8)" d="{hanzi[name]}" stroke="#FFFFFF" '
                       'stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                       for i, name in enumerate(names))

    cn = {
        "img_new": banner(RED, chars("xin")),
        "img_free": banner(GREEN, chars("mian", "fei")),
        "img_sale": banner(GOLD, chars("te", "hui")),
    }
    for language, drawings in (("en", en), ("cn", cn)):
        entries = []
        for name, body in drawings.items():
            write(f"Localization/{language}", name, 240, 72, body, atlas=entries)
        atlas(os.path.join(ROOT, "Localization", f"LocalizationSpriteAtlas_{language}.spriteatlas"),
              [(path[len("Localization/"):], border) for path, border in entries])


def emoji():
    """The faces and buttons that rich texts show inline, in their own atlases beside their templates."""
    folder = os.path.join(ROOT, "..", "UI", "Emoji")
    face = ('<circle cx="32" cy="34" r="30" fill="#E8A72A"/><circle cx="32" cy="32" r="30" fill="#FFD23E"/>'
            '<ellipse cx="22" cy="18" rx="9" ry="5" fill="#FFFFFF" fill-opacity="0.4"/>')
    faces = {
        "face_1": face + '<circle cx="22" cy="28" r="4" fill="#6B4A2B"/><circle cx="42" cy="28" r="4" fill="#6B4A2B"/>'
                         '<path d="M20 40 C26 48 38 48 44 40" stroke="#6B4A2B" stroke-width="4" fill="none" '
                         'stroke-linecap="round"/>',
        "face_2": face + '<path d="M16 28 L22 24 L28 28 M36 28 L42 24 L48 28" stroke="#6B4A2B" stroke-width="4" '
                         'fill="none" stroke-linecap="round"/><path d="M18 38 H46 C44 52 20 52 18 38 Z" '
                         'fill="#9C2A1B"/>',
        "face_3": face + '<path d="M22 22 C18 16 10 22 22 32 C34 22 26 16 22 22 Z M42 22 C38 16 30 22 42 32 C54 22 '
                         '46 16 42 22 Z" fill="#F4563F"/><path d="M22 42 C28 48 36 48 42 42" stroke="#6B4A2B" '
                         'stroke-width="4" fill="none" stroke-linecap="round"/>',
    }
    buttons = {
        "go": raised(96, 52, 22, GREEN, lip=6) + '<path d="M40 14 L58 24 L40 34 Z" fill="#FFFFFF"/>',
        "help": raised(96, 52, 22, BLUE, lip=6) + '<circle cx="48" cy="24" r="12" fill="none" stroke="#FFFFFF" '
                'stroke-width="5"/><rect x="45" y="30" width="6" height="8" fill="#4AAEF5"/>',
    }
    for atlas_name, drawings, width, height in (("Emoji", faces, 64, 66), ("Button", buttons, 96, 52)):
        entries = []
        for name, body in drawings.items():
            path = os.path.join(folder, "sprites", name + ".svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as file:
                file.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>\n')
            entries.append((f"sprites/{name}.svg", None))
        atlas(os.path.join(folder, f"{atlas_name}.spriteatlas"), entries)


def main():
    random.seed(1)
    kit()
    icons()
    guide()
    pictures()
    atlas(os.path.join(ROOT, "UISpriteAtlas.spriteatlas"), sprites)
    language_atlases()
    emoji()
    fixture()



# ---------------------------------------------------------------- the fixture that shows the whole kit
KIT_PAGE = """
      <Object name="Kit" stretch="0 0 1 1">
        <Object name="Buttons" anchor="0.5 1" at="0 -90" size="1040 124">
          <RowLayout spacing="14"/>
          <Object name="Buy" template="Assets/GameMain/UI/Common/Button.prefab" size="240 124">
            <Button click="Kit/Toast:TweenAnimation.Restart"/>
            <Object name="Label"><Text text="Buy"/></Object>
          </Object>
          <Object name="Gold" template="Assets/GameMain/UI/Common/Button_Gold.prefab" size="240 124">
            <Object name="Label"><Object name="Amount"><Text text="25"/></Object></Object>
          </Object>
          <Object name="Video" template="Assets/GameMain/UI/Common/Button_Blue.prefab" size="240 124">
            <Object name="Label"><Object name="Amount"><Text text="Free"/></Object></Object>
          </Object>
          <Object name="Locked" template="Assets/GameMain/UI/Common/Button_Grey.prefab" size="240 124">
            <Object name="Label"><Text text="Locked"/></Object>
          </Object>
        </Object>
        <Object name="Prices" anchor="0.5 1" at="0 -250" size="1040 72">
          <RowLayout spacing="22"/>
          <Object name="Money" template="Assets/GameMain/UI/Common/Price.prefab">
            <Object name="Amount"><Text text="1.25M"/></Object>
          </Object>
          <Object name="GoldBars" template="Assets/GameMain/UI/Common/Price.prefab">
            <Object name="Icon"><Image sprite="icon_jintiao"/></Object>
            <Object name="Amount"><Text text="120"/></Object>
          </Object>
          <Object name="Beans" template="Assets/GameMain/UI/Common/Price.prefab">
            <Object name="Icon"><Image sprite="icon_magic"/></Object>
            <Object name="Amount"><Text text="8"/></Object>
          </Object>
          <Object name="Boxes" template="Assets/GameMain/UI/Common/Price.prefab">
            <Object name="Icon"><Image sprite="icon_box"/></Object>
            <Object name="Amount"><Text text="3"/></Object>
          </Object>
        </Object>
        <Object name="Progress" template="Assets/GameMain/UI/Common/ProgressBar.prefab" anchor="0.5 1" at="-120 -390" size="700 60">
          <Slider value="0.7"/>
          <Object name="Label"><Text text="7 / 10"/></Object>
        </Object>
        <Object name="Tasks" anchor="0.5 1" at="390 -390" size="110 112">
          <Image sprite="icon_task"/>
          <Object name="Badge" template="Assets/GameMain/UI/Common/Badge.prefab" anchor="1 1" at="-8 -8">
            <Object name="Count"><Text text="3"/></Object>
          </Object>
        </Object>
        <Object name="Rows" anchor="0.5 1" pivot="0.5 1" at="0 -480" size="900 600">
          <Image sprite="panel_well"/>
          <ColumnLayout spacing="16" padding="20"/>
          <Object name="Row1" template="Assets/GameMain/UI/Common/ListRow.prefab">
            <Object name="Icon"><Object name="Picture"><Image sprite="icon_icecream"/></Object></Object>
            <Object name="Title"><Text text="Ice cream"/></Object>
            <Object name="Detail"><Text text="Level 12 · 3.4K a minute"/></Object>
            <Object name="Action"><Object name="Label"><Text text="Upgrade"/></Object></Object>
          </Object>
          <Object name="Row2" template="Assets/GameMain/UI/Common/ListRow.prefab">
            <Object name="Icon"><Object name="Picture"><Image sprite="avatar_poppy"/></Object></Object>
            <Object name="Title"><Text text="Poppy"/></Object>
            <Object name="Detail"><Text text="Ice cream sells ×1.5"/></Object>
            <Object name="Action" template="Assets/GameMain/UI/Common/Button_Gold.prefab" size="236 112">
              <Object name="Label"><Object name="Amount"><Text text="150"/></Object></Object>
            </Object>
          </Object>
          <Object name="Row3" template="Assets/GameMain/UI/Common/ListRow.prefab">
            <Object name="Icon"><Object name="Picture"><Image sprite="icon_box"/></Object></Object>
            <Object name="Title"><Text text="Treasure box"/></Object>
            <Object name="Detail"><Text text="Free in 03:59:12"/></Object>
            <Object name="Action" template="Assets/GameMain/UI/Common/Button_Blue.prefab" size="236 112">
              <Object name="Label"><Object name="Amount"><Text text="Open"/></Object></Object>
            </Object>
          </Object>
        </Object>
        <Object name="Glyphs" anchor="0.5 0" pivot="0.5 0" at="0 60" size="1000 110">
          <RowLayout spacing="18"/>
          {glyphs}
        </Object>
        <Object name="Switches" anchor="0.5 1" at="0 -1140" size="600 90">
          <RowLayout spacing="60"/>
          <Object name="Music" template="Assets/GameMain/UI/Common/Switch.prefab"/>
          <Object name="Sound" template="Assets/GameMain/UI/Common/Switch.prefab">
            <Image sprite="img_shezhi_di2"/>
            <Object name="Label" at="23.5 2"><Text text="OFF" outlineColor="#6E675D"/></Object>
            <Object name="OnOff" at="-50 2"/>
          </Object>
        </Object>
        <Object name="Toast" template="Assets/GameMain/UI/Common/Toast.prefab">
          <Image takesPointer="true"/>
          <TweenAnimation to="0 250"/>
          <Object name="Label"><Text text="Bought!"/></Object>
        </Object>
      </Object>"""

DIALOG_PAGE = """
      <Object name="DialogPage" stretch="0 0 1 1" at="1080 0">
        <TweenAnimation to="0 0" duration="0.35" ease="OutCubic" autoplay="false"/>
        <Object name="Dialog" template="Assets/GameMain/UI/Common/Dialog.prefab">
          <Object name="Frame" size="900 1040">
            <Object name="Header"><Object name="Title"><Text text="Offline earnings"/></Object></Object>
            <Object name="Body">
              <Object name="Chest" anchor="0.5 1" at="0 -110" size="220 220"><Image sprite="icon_box_open"/></Object>
              <Object name="Note" anchor="0.5 1" at="0 -290" size="720 120">
                <Text text="While you were away your shops earned" size="40" color="#6B4A2B"/>
              </Object>
              <Object name="Earned" template="Assets/GameMain/UI/Common/Price.prefab" anchor="0.5 1" at="0 -404">
                <Object name="Amount"><Text text="48.6K" size="56"/></Object>
              </Object>
              <Object name="Double" template="Assets/GameMain/UI/Common/Button_Blue.prefab" anchor="0.5 0" at="0 210" size="480 130">
                <Object name="Label"><Object name="Amount"><Text text="Double it"/></Object></Object>
              </Object>
              <Object name="Take" template="Assets/GameMain/UI/Common/Button.prefab" anchor="0.5 0" at="0 62" size="360 124">
                <Object name="Label"><Text text="Collect"/></Object>
              </Object>
            </Object>
          </Object>
        </Object>
      </Object>"""


PREVIEW_PAGE = """
      <Object name="Previews" stretch="0 0 1 1" at="1080 0">
        <TweenAnimation to="0 0" duration="0.35" ease="OutCubic" autoplay="false"/>
        <Image sprite="panel"/>
        <Object name="Stage" anchor="0.5 1" pivot="0.5 1" at="0 -30" size="980 900">
          <Image sprite="panel_well"/>
          <Object name="Chest" size="540 960" at="0 -40"><RawImage camera="BaoxiangCamera"/></Object>
        </Object>
        <Object name="Sky" anchor="0 0" pivot="0 0" at="30 40" size="460 460">
          <Image sprite="panel_well" color="#3A4A7A"/>
          <Object name="Fireworks" stretch="0 0 1 1" size="-20 -20"><RawImage camera="LihuaCamera"/></Object>
        </Object>
        <Object name="Shine" anchor="1 0" pivot="1 0" at="-100 340" size="300 300">
          <Image sprite="panel_well" color="#3A4A7A"/>
          <Object name="Glow" stretch="0 0 1 1" size="-20 -20"><RawImage camera="ShiningCamera"/></Object>
          <Object name="Ship" size="150 150"><Image sprite="icon_manager" takesPointer="false"/></Object>
          <Button click="ShiningCamera:UIShining.SetActive"/>
        </Object>
        <Object name="Open" template="Assets/GameMain/UI/Common/Button.prefab" anchor="1 0" pivot="1 0" at="-40 180" size="420 130">
          <Button click="BaoxiangCamera:UIBaoxiang.SetBaoxiangOpen"/>
          <Object name="Label"><Text text="Open the chest"/></Object>
        </Object>
      </Object>"""


def sheet_page(name, entries, cell, columns, x):
    cells = []
    for sprite, (width, height), border in entries:
        if border:
            width, height = cell * 1.0, cell * 0.72
        fit = min(cell * 0.9 / width, cell * 0.9 / height)
        label = sprite.rsplit("LocalizationSpriteAtlas_", 1)[-1].replace(".spriteatlas:", "_")
        cells.append(f'<Object name="{label}"><Object name="Sprite" size="{width * fit:.0f} {height * fit:.0f}">'
                     f'<Image sprite="{sprite}"/></Object></Object>')
    return (f'\n      <Object name="{name}" stretch="0 0 1 1" at="{x} 0">'
            f'\n        <TweenAnimation to="0 0" duration="0.35" ease="OutCubic" autoplay="false"/>'
            f'\n        <Image sprite="panel"/>'
            f'\n        <Object name="Well" stretch="0 0 1 1" size="-40 -40"><Image sprite="panel_well"/></Object>'
            f'\n        <Object name="Grid" anchor="0.5 1" pivot="0.5 1" at="0 -40" size="{columns * (cell + 10) + 10} 10">'
            f'<GridLayout cell="{cell} {cell}" spacing="10" columns="{columns}" fit="true"/>'
            + "".join(f"\n          {c}" for c in cells) + "\n        </Object>\n      </Object>")


def sprite_size(path):
    with open(os.path.join(ROOT, path)) as file:
        head = file.read(200)
    import re
    width, height = re.search(r'width="([\d.]+)" height="([\d.]+)"', head).groups()
    return float(width), float(height)


def fixture():
    folder = os.path.join(ROOT, "..", "..", "..", "tests", "fixtures", "kit", "GameMain", "Scenes")
    os.makedirs(folder, exist_ok=True)
    named = [(path.split("/")[-1][:-4], sprite_size(path), border) for path, border in sprites]
    icons_and_kit = [e for e, (path, _) in zip(named, sprites) if path.startswith(("icons/", "kit/", "guide/"))]
    for language in ("en", "cn"):
        for title in ("img_new", "img_free", "img_sale"):
            icons_and_kit.append((f"Assets/GameMain/UITextures/Localization/LocalizationSpriteAtlas_{language}"
                                  f".spriteatlas:{title}", (240, 72), None))
    pictures = [e for e, (path, _) in zip(named, sprites)
                if path.startswith(("dishes/dish_", "dishes/icon_info", "shops/", "cards/", "avatars/", "tasks/", "offers/"))]
    glyphs = "".join(f'\n          <Object name="{n}" size="96 102"><Image sprite="{n}"/></Object>'
                     for n in ("icon_info", "icon_setting", "icon_map", "icon_store", "icon_card", "icon_double",
                               "icon_turbo", "icon_manager", "icon_gift"))
    pages = (KIT_PAGE.replace("{glyphs}", glyphs) + DIALOG_PAGE + sheet_page("Icons", icons_and_kit, 100, 9, 1080)
             + sheet_page("Pictures", pictures, 116, 8, 1080) + PREVIEW_PAGE)
    scene = f"""<!-- The screens' kit and every sprite of the shared atlas, a page to each tab. Written by tools/make_sprites.py. -->
<Object name="KitSheet">
  <Object name="Camera"><Camera orthoSize="5" background="#8FD3F2" layers="Default"/></Object>
  <Object name="BaoxiangCamera" template="Assets/GameMain/UI/Preview/BaoxiangCamera.prefab" at="0 -200 0"/>
  <Object name="LihuaCamera" template="Assets/GameMain/UI/Preview/LihuaCamera.prefab" at="200 -200 0"/>
  <Object name="ShiningCamera" template="Assets/GameMain/UI/Preview/ShiningCamera.prefab" at="-200 -200 0"/>
  <Object name="Screen" stretch="0 0 1 1">
    <Canvas/>
    <Object name="Page" template="Assets/GameMain/UI/Common/Page.prefab">
      <Object name="SafeArea">
        <Object name="Bar"><Object name="Title"><Text text="Halvora kit"/></Object></Object>
        <Object name="Body" size="-40 -360" at="0 -160"><Clip/></Object>
      </Object>
    </Object>
    <Object name="Pages" stretch="0 0 1 1" size="-40 -360" at="0 -160">{pages}
    </Object>
    <Object name="Tabs" template="Assets/GameMain/UI/Common/TabBar.prefab" anchor="0.5 1" at="0 -250" size="1040 110">
      <UIButtonTabController buttons="Tab1,Tab2,Tab3,Tab4,Tab5"/>
      <Object name="Tab1" size="196 110"><Object name="Label"><Text text="Kit"/></Object></Object>
      <Object name="Tab2" size="196 110"><Button click="Pages/DialogPage:TweenAnimation.Restart"/><Object name="Label"><Text text="Dialog"/></Object></Object>
      <Object name="Tab3" size="196 110"><Button click="Pages/Icons:TweenAnimation.Restart"/><Object name="Label"><Text text="Icons"/></Object></Object>
      <Object name="Tab4" template="Assets/GameMain/UI/Common/Tab.prefab" size="196 110"><Button click="Pages/Pictures:TweenAnimation.Restart"/><Object name="Label"><Text text="Pictures"/></Object></Object>
      <Object name="Tab5" template="Assets/GameMain/UI/Common/Tab.prefab" size="196 110"><Button click="Pages/Previews:TweenAnimation.Restart"/><Object name="Label"><Text text="3D"/></Object></Object>
    </Object>
  </Object>
</Object>
"""
    with open(os.path.join(folder, "Launch.scene"), "w") as file:
        file.write(scene)


if __name__ == "__main__":
    main()
