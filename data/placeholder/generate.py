#!/usr/bin/env python3
"""Writes the placeholder default data: XML/ (the seven data files) and ICO/ (the icons).

The program carries this set until the build prepares its data from the sample game. The
files keep the exact forms that the preparation steps write, so that the program reads them
like real data: AssetList files, the short item list, the German text pool. Run it once
after changing the tables below and commit its output; the build does not run it.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
XSI = "http://www.w3.org/2001/XMLSchema-instance"

# ---------------------------------------------------------------- game assets (invented)
ICON_PATH = "data/ui/2kimages/main/3dicons/"

GOODS = [  # guid, name, icon
    ("900101", "Bretter", "icon_placeholder_planks"),
    ("900102", "Stahlträger", "icon_placeholder_beams"),
]
PROJECTILE = ("900201", "900202")  # guid, info description
TARGET_POOL = "900301"

TEXTS = {
    "112548": "Bergungskompass",
    "112550": "Werkmeisters Zollstock",
    "112551": "Polarlaterne",
    "112560": "Leuchtfeuer der Polarlaterne",
    "900101": "Bretter",
    "900102": "Stahlträger",
    "900201": "Tiefenladung",
    "900202": "Explodiert beim Aufprall.",
    "900301": "Alle Fabriken der Alten Welt",
    "900401": "Ein alter Kompass, der den Weg zu versunkenen Schätzen weist.",
    "900402": "Entzündet ein Leuchtfeuer über dem Hafen.",
}


def E(name, *children):
    return (name, list(children))


def T(name, text):
    return (name, text)


def standard(guid, name, icon=None, info=None):
    kids = [T("GUID", guid), T("Name", name)]
    if icon:
        kids.append(T("IconFilename", ICON_PATH + icon + ".png"))
    if info:
        kids.append(T("InfoDescription", info))
    return E("Standard", *kids)


def costs(*pairs):
    return E("CraftableItem", E("CraftingCosts", *[E("Item", T("Product", p), T("Amount", a)) for p, a in pairs]))


ITEMS = [  # (asset, region)
    (E("Asset", T("Template", "ActiveItem"), E("Values",
        standard("112548", "placeholder salvage compass", "icon_placeholder_compass", "900401"),
        E("Item", T("Allocation", "DivingVessel"), T("Rarity", "Rare")),
        costs(("900101", "4"), ("900102", "2")))), "Moderate"),
    (E("Asset", T("Template", "GuildhouseItem"), E("Values",
        standard("112550", "placeholder foreman ruler", "icon_placeholder_ruler"),
        E("Item", T("Allocation", "GuildHouse"), T("Rarity", "Uncommon")),
        E("ItemEffect", E("EffectTargets", E("Item", T("GUID", TARGET_POOL)))),
        E("FactoryUpgrade", E("ProductivityUpgrade", T("Value", "10"), T("Percental", "1"))),
        costs(("900101", "8")))), "Moderate"),
    (E("Asset", T("Template", "ItemSpecialAction"), E("Values",
        standard("112551", "placeholder polar lantern", "icon_placeholder_lantern"),
        E("Item", T("Allocation", "HarbourOffice"), T("Rarity", "Epic")),
        E("ItemAction", T("ActiveBuff", "112560"), T("ActionDescription", "900402")),
        costs(("900102", "3")))), "Arctic"),
]

BUFFS = [
    E("Asset", T("Template", "ItemBuff"), E("Values",
        standard("112560", "placeholder lantern buff"),
        E("FactoryUpgrade", E("ProductivityUpgrade", T("Value", "5"), T("Percental", "1"))))),
]

PROFILES = [
    E("Asset", T("Template", "Profile_Npc"), E("Values", standard("77", "placeholder item crafter"),
        E("ItemCrafter", E("CraftableItemsInRegion",
            E("Moderate", E("CraftableItems", E("Item", T("Item", "112548")), E("Item", T("Item", "112550")))),
            E("Arctic", E("CraftableItems")))))),
    E("Asset", T("BaseAssetGUID", "77"), E("Values", standard("117422", "placeholder item crafter arctic"),
        E("ItemCrafter", E("CraftableItemsInRegion",
            E("Moderate", E("CraftableItems")),
            E("Arctic", E("CraftableItems", E("Item", T("Item", "112551")))))))),
]

# The fifteen icons the program fetches besides those of items and goods.
FIXED_ICONS = [
    "icon_guildhouse", "icon_townhall", "icon_harbour_kontor", "icon_ship_diving_vessel",
    "icon_ship_battle_cruiser", "icon_airship", "icon_shipgroup", "icon_police_2d",
    "Icon_fire_brigade_2d", "icon_hospital_2d", "icon_museum_2d", "icon_options", "icon_zoo_2d",
    "icon_dlc_sunken_treasure", "icon_dlc_passage_128",
]

PLACE_OF_USE = [("VehicleItem", "Ship"), ("GuildhouseItem", "Handelskammer"), ("GuildHouse", "Handelskammer"),
                ("TownhallItem", "Rathaus"), ("HarbourOfficeItem", "Hafenmeisterei"),
                ("HarbourOffice", "Hafenmeisterei"), ("DivingVessel", "Bergungsschiff"), ("Ship", "Schiffe"),
                ("Warship", "Kriegsschiff"), ("AirShip", "Luftschiff")]


# ---------------------------------------------------------------- writers
def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def element_lines(node, depth):
    name, content = node
    pad = "\t" * depth
    if isinstance(content, str):
        return [f"{pad}<{name}>{esc(content)}</{name}>"]
    if not content:
        return [f"{pad}<{name}/>"]
    lines = [f"{pad}<{name}>"]
    for child in content:
        lines += element_lines(child, depth + 1)
    return lines + [f"{pad}</{name}>"]


def write_lines(path, lines, bom=False):
    data = "".join(line + "\r\n" for line in lines).encode("utf-8")
    with open(path, "wb") as f:
        f.write((b"\xef\xbb\xbf" if bom else b"") + data)


def write_asset_list(path, assets):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f'<AssetList xmlns:xsi="{XSI}">']
    for asset in assets:
        lines += element_lines(asset, 1)
    write_lines(path, lines + ["</AssetList>"])


def find(node, path):
    for part in path.split("/"):
        if node is None or isinstance(node[1], str):
            return None
        node = next((c for c in node[1] if c[0] == part), None)
    return node


def find_all(node, path):
    parent, _, last = path.rpartition("/")
    holder = find(node, parent) if parent else node
    return [c for c in holder[1] if c[0] == last] if holder and not isinstance(holder[1], str) else []


def text(node, path):
    found = find(node, path)
    return found[1] if found else None


def with_location(asset, region):
    return (asset[0], asset[1] + [T("Location", region)])


def icon_name(filename):
    return os.path.splitext(filename.replace("\\", "/").rsplit("/", 1)[-1])[0]


def place_of_use(asset, previous):
    value = text(asset, "Template") or previous
    allocation = text(asset, "Values/Item/Allocation")
    if text(asset, "BaseAssetGUID") and allocation:
        value = allocation
    if value in ("ActiveItem", "ItemSpecialAction", "ItemWithUI", "VehicleItem") and allocation:
        value = allocation
    for old, new in PLACE_OF_USE:
        if value == old:
            value = new
    return value


def product_pool():
    return [E("Asset", T("Template", "Product"), E("Values", standard(g, n.lower(), i))) for g, n, i in GOODS]


def projectile_pool():
    return [E("Asset", T("Template", "ExplodingProjectile"),
              E("Values", standard(PROJECTILE[0], "placeholder depth charge", None, PROJECTILE[1])))]


def target_pool():
    return [E("Asset", T("Template", "ItemEffectTargetPool"), E("Values", standard(TARGET_POOL, "placeholder factories")))]


def short_item_lines(full_items):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Itemlist>"]
    icons, place = [], ""
    goods = {g: (n, i) for g, n, i in GOODS}
    for asset in full_items:
        guid = text(asset, "Values/Standard/GUID")
        icon = icon_name(text(asset, "Values/Standard/IconFilename"))
        place = place_of_use(asset, place)
        buff = text(asset, "Values/ItemAction/ActiveBuff") or ""
        name = TEXTS[guid].replace("“", "").replace("„", "")
        lines.append(f'\t<Item GUID="{guid}" Name="{name}" Icon="{icon}" Allocation="{place}" '
                     f'Location="{text(asset, "Location")}" Buff="{buff}">')
        icons.append(icon)
        for cost in find_all(asset, "Values/CraftableItem/CraftingCosts/Item"):
            typ, amount = goods[text(cost, "Product")][0], text(cost, "Amount")
            cost_icon = goods[text(cost, "Product")][1]
            icons.append(cost_icon)
            lines.append(f'\t\t<Product Typ="{typ}" Amount="{amount}" ICON="{cost_icon}"/>')
        lines.append("\t</Item>")
    return lines + ["</Itemlist>"], icons


def text_guid_lines(full_assets):
    lines = []
    for a in full_assets:
        lines.append(text(a, "Values/Standard/GUID") + " # ItemsList/GUID")
    for a in full_assets:
        if text(a, "Values/Standard/InfoDescription"):
            lines.append(text(a, "Values/Standard/InfoDescription") + " # ItemsList/InfoDescription")
    for a in full_assets:
        for target in find_all(a, "Values/ItemEffect/EffectTargets/Item"):
            lines.append(text(target, "GUID") + " # ItemsList/EffectedTargets")
    for a in full_assets:
        if text(a, "Values/ItemAction/ActionDescription"):
            lines.append(text(a, "Values/ItemAction/ActionDescription") + " # ItemsList/ActionDescription")
    for a in projectile_pool():
        lines.append(text(a, "Values/Standard/GUID") + " # ProjectileList/GUID")
        if text(a, "Values/Standard/InfoDescription"):
            lines.append(text(a, "Values/Standard/InfoDescription") + " # ProjectileList/InfoDescription")
    for a in product_pool():
        lines.append(text(a, "Values/Standard/GUID") + " # ProductList/GUID")
    unique = {}
    for line in sorted(lines, key=str.lower):
        unique.setdefault(line.lower(), line)
    return list(unique.values())


def german_pool_lines(guid_lines):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<TextExport>", "\t<Texts>"]
    for line in guid_lines:
        guid = line.split(" #", 1)[0]
        lines += ["\t\t<Text>", f"\t\t\t<GUID>{guid}</GUID>", f"\t\t\t<Text>{TEXTS[guid]}</Text>", "\t\t</Text>"]
    return lines + ["\t</Texts>", "</TextExport>"]


def write_xml(folder):
    os.makedirs(folder, exist_ok=True)
    full_items = [with_location(asset, region) for asset, region in ITEMS]
    write_asset_list(os.path.join(folder, "ProductPool.xml"), product_pool())
    write_asset_list(os.path.join(folder, "ProjectilePool.xml"), projectile_pool())
    write_asset_list(os.path.join(folder, "TargetPool.xml"), target_pool())
    write_asset_list(os.path.join(folder, "NPCAssets.xml"), PROFILES)
    write_asset_list(os.path.join(folder, "NPCFullItemAssets.xml"), full_items + BUFFS)
    short, icons = short_item_lines(full_items)
    write_lines(os.path.join(folder, "NPCShortItemAssets.xml"), short)
    write_lines(os.path.join(folder, "GermanPool.xml"), german_pool_lines(text_guid_lines(full_items + BUFFS)), bom=True)
    return icons


# ---------------------------------------------------------------- icons
SIZE = 128


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def diamond(cx, cy, r):
    return lambda x, y: abs(x - cx) + abs(y - cy) <= r


def triangle(cx, top, bottom, half):
    return lambda x, y: top <= y <= bottom and abs(x - cx) <= half * (y - top) / (bottom - top)


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def hull(cx, cy, w, h):  # a boat seen from the side
    return lambda x, y: cy <= y <= cy + h and abs(x - cx) <= w - (y - cy) * 0.6


SHAPES = {
    "disc": [disc(.5, .5, .22)], "ring": [ring(.5, .5, .3, .08)], "diamond": [diamond(.5, .5, .28)],
    "triangle": [triangle(.5, .22, .78, .3)], "bars": [box(.22, .28, .78, .38), box(.22, .46, .78, .56), box(.22, .64, .78, .74)],
    "beam": [box(.25, .25, .75, .35), box(.44, .35, .56, .65), box(.25, .65, .75, .75)],
    "cross": [box(.42, .22, .58, .78), box(.22, .42, .78, .58)], "house": [triangle(.5, .2, .45, .32), box(.27, .45, .73, .78)],
    "boat": [hull(.5, .55, .32, .18), box(.47, .22, .53, .55), triangle(.62, .25, .5, .12)],
    "needle": [ring(.5, .5, .3, .06), diamond(.5, .5, .12)], "lantern": [box(.38, .3, .62, .72), disc(.5, .26, .08), box(.32, .72, .68, .78)],
    "ruler": [box(.15, .42, .85, .58)] + [box(.2 + i * .1, .34, .23 + i * .1, .42) for i in range(7)],
    "wave": [lambda x, y: abs(y - .5 - .08 * math.sin(x * 12)) < .06, lambda x, y: abs(y - .68 - .08 * math.sin(x * 12)) < .05],
    "gear": [ring(.5, .5, .26, .1)] + [box(.46, .14, .54, .28), box(.46, .72, .54, .86), box(.14, .46, .28, .54), box(.72, .46, .86, .54)],
}

ICON_STYLE = {  # name: (background, foreground, shape)
    "icon_placeholder_compass": ((40, 70, 110), (235, 213, 167), "needle"),
    "icon_placeholder_ruler": ((120, 80, 40), (245, 230, 200), "ruler"),
    "icon_placeholder_lantern": ((30, 50, 80), (255, 210, 90), "lantern"),
    "icon_placeholder_planks": ((150, 100, 50), (230, 190, 130), "bars"),
    "icon_placeholder_beams": ((80, 85, 95), (200, 205, 215), "beam"),
    "icon_guildhouse": ((90, 60, 120), (240, 220, 160), "house"),
    "icon_townhall": ((60, 90, 60), (240, 220, 160), "house"),
    "icon_harbour_kontor": ((30, 80, 120), (240, 220, 160), "house"),
    "icon_ship_diving_vessel": ((20, 60, 90), (230, 230, 230), "boat"),
    "icon_ship_battle_cruiser": ((70, 70, 70), (220, 200, 160), "boat"),
    "icon_airship": ((110, 150, 200), (250, 250, 250), "disc"),
    "icon_shipgroup": ((40, 80, 110), (250, 240, 200), "boat"),
    "icon_police_2d": ((30, 50, 120), (240, 240, 240), "diamond"),
    "Icon_fire_brigade_2d": ((170, 40, 30), (255, 220, 120), "triangle"),
    "icon_hospital_2d": ((240, 240, 240), (200, 30, 30), "cross"),
    "icon_museum_2d": ((110, 90, 60), (240, 230, 200), "house"),
    "icon_options": ((60, 60, 60), (210, 210, 210), "gear"),
    "icon_zoo_2d": ((60, 110, 50), (240, 220, 120), "disc"),
    "icon_dlc_sunken_treasure": ((15, 60, 95), (235, 190, 70), "wave"),
    "icon_dlc_passage_128": ((170, 200, 225), (255, 255, 255), "ring"),
}


def draw(style):
    background, foreground, shape = style
    parts = SHAPES[shape]
    frame = disc(.5, .5, .47)
    rows = []
    samples = [(i + .5) / 3 for i in range(3)]
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            cover = fore = 0
            for sy in samples:
                for sx in samples:
                    x, y = (px + sx) / SIZE, (py + sy) / SIZE
                    if frame(x, y):
                        cover += 1
                        fore += any(p(x, y) for p in parts)
            if cover == 0:
                row += bytes(4)
                continue
            mix = fore / cover
            rgb = [round(b + (f - b) * mix) for b, f in zip(background, foreground)]
            row += bytes(rgb + [round(255 * cover / 9)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def write_icons(folder, names):
    os.makedirs(folder, exist_ok=True)
    for name in names:
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(png(draw(ICON_STYLE[name])))


if __name__ == "__main__":
    item_icons = write_xml(os.path.join(HERE, "XML"))
    wanted = sorted(set(item_icons + FIXED_ICONS), key=str.lower)
    missing = [n for n in wanted if n not in ICON_STYLE]
    if missing:
        raise SystemExit("no style for " + ", ".join(missing))
    write_icons(os.path.join(HERE, "ICO"), wanted)
