#!/usr/bin/env python3
"""Paints the ten battlefields into assets/Art/Maps, each with its backdrop for the menus.

On the ground, units walk between the rows 220 and 920, so only faint marks go there.
"""

from battlefields import buildings as b
from battlefields import nature as n
from battlefields.canvas import Scene, flat, light, moved, shade
from tables import ASSETS

MAPS = ASSETS / "Art/Maps"
WHOLE_SKY = "M0 0h2200v1300H0z"


def paint_sky(scene, colours, orb=None, stars=0):
    scene.sky.fill(WHOLE_SKY, *colours)
    scene.sky.scatter([n.star()], stars, 0, 1200)
    if orb:
        scene.sky.put(orb, 930, 1080)


def paint_road(ground, verge, road, top=270, bottom=830):
    """A broad way across the field between two verges, each given by its upper and lower colour."""
    ground.land(46, 8, 5, (shade(verge[0]), *[verge[0]] * 8), [(shade(verge[0]), 7)])
    ground.land(top, 30, 4, road, [(verge[1], 12)])
    ground.land(bottom, 36, 4, verge, [(shade(road[0]), 10), (light(verge[0]), 4)])


def dress_verges(ground, marks, props, count=20):
    ground.scatter(marks, 46, 80, 230, 0.8)
    ground.scatter(marks, 120, 890, 1590)
    ground.scatter(props, count, 1040, 1590, 1.15)


def jungle(s):
    paint_sky(s, ("#2f86e8", "#3f9ff5", "#6cc8fb", "#d8f7e0"))
    s.far.haze("#a8e0ee", 0.6)
    s.far.row([n.karst("#55607f")], 7, 600, 0.85, offset=0)
    s.far.haze("#a8e0ee", 0.3)
    s.far.row([n.karst("#55607f")], 4, 600, 1.05, offset=0.15)
    s.near.haze("#7fd0b8", 0.5)
    s.near.row([n.tree("#2f9a62"), n.palm("#2f9a62")], 18, 430, 0.6)
    s.near.row([n.bush("#2f9a62")], 24, 420, 1.2)
    s.near.haze("#7fd0b8", 0)
    s.near.row([n.tree("#4fb84a", vines=True), n.palm(), b.idol(), n.tree("#38a85c", vines=True), n.palm()], 10, 440)
    paint_road(s.ground, ("#82c957", "#4fa548"), ("#dcc58a", "#cfb070"))
    s.ground.scatter([n.patch("#c4a468"), n.patch("#ecdca4")], 20, 360, 740)
    s.ground.scatter([n.pebbles("#c2a46e")], 34, 330, 780)
    s.ground.scatter([n.patch("#3f9a48")], 16, 930, 1580, 1.3)
    marks = [n.tuft("#479c45"), n.tuft("#479c45"), n.tuft("#a5dc6a"), n.flowers("#fff6e0"), n.flowers("#ff9ab8")]
    props = [n.fern("#45b552"), n.bush("#4fb84a"), n.rock("#a5b0a8"), moved(n.toadstool("#ff9a3c"), 0, 0, 0.25)]
    dress_verges(s.ground, marks, props)
    s.ground.row([props[0], props[1], props[3], props[0], props[2]], 15, 84, 0.8)


def jungle_night(s):
    paint_sky(s, ("#0c0c33", "#151a52", "#23357a", "#2f8a9a"), n.moon("#E6FBFF"), stars=150)
    s.far.haze("#245a88", 0.85)
    s.far.row([n.tree("#2f9a62", vines=True), n.palm(), n.toadstool("#7a5ae0")], 12, 600, 0.95)
    s.far.land(540, 22, 6, ("#1f4f70", "#1a4060"))
    s.near.haze("#162a5a", 0.58)
    s.near.row([n.bush("#2f9a82")], 22, 424, 1.2)
    s.near.row([n.tree("#2f9a82", vines=True), b.idol()], 4, 440, 1.15, offset=0.1)
    s.near.haze("#162a5a", 0.25)
    caps = [n.toadstool("#8a4ae0", "#FFB5F5"), n.toadstool("#2f7fe0", "#8FF5FF")]
    s.near.row(caps, 6, 440, 1.1, offset=0.75)
    s.near.row(caps[::-1], 10, 430, 0.5)
    paint_road(s.ground, ("#27707a", "#163f5c"), ("#5f84a0", "#47608c"))
    s.ground.scatter([n.patch("#7fb0c0", 0.16), b.slabs("#6488a6")], 26, 360, 740)
    s.ground.scatter([n.pebbles("#4c6c90")], 24, 330, 780)
    small_caps = [moved(cap, 0, 0, 0.28) for cap in caps]
    props = [n.fern("#25897f"), n.crystals("#4a8ae0", "#9FF0FF"), n.bush("#22727a"), *small_caps]
    dress_verges(s.ground, [n.tuft("#1a506a"), n.tuft("#3a9a94"), n.tuft("#1a506a"), n.flowers("#8FE0FF")], props)
    s.ground.row(props, 16, 86, 0.8)


def village(s):
    paint_sky(s, ("#3f8ff0", "#55aaf8", "#8fd4fb", "#fff3cf"), n.disc("#FFF6C0", 54))
    s.far.haze("#bfe4f5", 0.55)
    s.far.land(400, 50, 3, ("#5fa8a0", "#8fc8a0"))
    s.far.row([b.windmill()], 4, 470, 0.6, offset=0.2)
    s.far.haze("#bfe4f5", 0.25)
    s.far.land(465, 30, 4, ("#f0d060", "#d9b04a"))
    s.far.land(520, 24, 3, ("#8fcf5a", "#5fae50"))
    s.near.haze("#a8dcc0", 0.3)
    s.near.row([n.tree("#6fbf4a"), n.tree("#ffa5c0")], 10, 425, 0.62, offset=0)
    s.near.haze("#a8dcc0", 0)
    s.near.row([b.cottage("#e0604a"), b.townhouse("#4f86d9"), b.cottage("#eabf55"), b.windmill(),
                b.townhouse("#d9584a")], 10, 426, 0.95)
    paint_road(s.ground, ("#9cd05c", "#68b04a"), ("#d8c8ac", "#c0ac94"), top=240)
    s.ground.scatter([b.cobbles("#dfd2ba"), b.cobbles("#cdbca2")], 86, 300, 770)
    marks = [n.tuft("#5fa845"), n.tuft("#5fa845"), n.flowers("#fff6e0"), n.flowers("#ffe27a")]
    dress_verges(s.ground, marks, [b.haystack(), b.cabbages(), b.cabbages(), b.fence(), n.bush("#6fbf4a"), b.barrel()])
    s.ground.row([b.fence(), b.haystack(), b.fence(), b.barrel(), n.bush("#6fbf4a")], 14, 104, 0.85)


def village_winter(s):
    paint_sky(s, ("#1c1a55", "#33307f", "#6a4fa8", "#ffb59a"), stars=90)
    s.far.haze("#a888cc", 0.4)
    s.far.row([n.peak("#6a68b8", "#FFE9F0")], 6, 600, 1.05)
    s.far.row([b.castle("#4a4890", b.LAMPLIGHT)], 2, 570, 0.85, offset=0.85)
    s.far.land(530, 20, 4, ("#dcdcf8", "#b5b5e8"))
    s.near.haze("#6a62b0", 0.5)
    s.near.row([n.pine()], 26, 428, 0.62)
    s.near.haze("#4a4898", 0.2)
    s.near.row([b.cottage(n.SNOW, b.LAMPLIGHT), n.pine(), b.townhouse(n.SNOW, b.LAMPLIGHT), n.pine()], 12, 426, 0.92)
    paint_road(s.ground, ("#d5dcf8", "#a5b0e6"), ("#a5a4d0", "#8f8cc0"), top=250)
    s.ground.scatter([b.cobbles("#acabd4"), b.cobbles("#9997c6"), n.patch("#dfe4fb", 0.3)], 56, 330, 750)
    props = [moved(n.pine(), 0, 0, 0.5), moved(n.pine(), 0, 0, 0.4), b.fence(), n.rock("#b5bce0"), b.snowman()]
    dress_verges(s.ground, [n.pebbles("#bcc4ee"), n.tuft("#9aa2d8"), moved(n.ripple("#eef2ff"), 0, 0, 0.6)], props)
    s.ground.row([b.lamp(), b.fence(), b.snowman(), b.lamp(), b.barrel(), b.fence()], 12, 128, 0.9)


def ocean(s):
    paint_sky(s, ("#2a8ff0", "#3fb0fa", "#7fd8ff", "#e6fbff"), n.disc("#FFFBD8", 50))
    s.far.haze("#bfeaff", 0.5)
    s.far.row([n.karst("#55607f")], 3, 470, 0.42, offset=0.05)
    s.far.haze("#bfeaff", 0.12)
    s.far.fill("M0 462h2400v138H0z", "#2585dc", "#35c4e0")
    s.far.scatter([n.ripple("#a5ecff")], 34, 480, 590, 0.5)
    s.far.row([b.lighthouse(), moved(b.ship(), 0, 0, 0.6)], 4, 480, 0.72, offset=0.7)
    s.near.row([n.rock("#9aa0b5")], 8, 432, 1.1, offset=0.2)
    stranded = (n.palm(), b.hut(), n.palm("#6fc84a"), b.ship())
    s.near.row([n.islet() + prop for prop in stranded], 8, 384, 0.95, offset=0.1)
    s.ground.land(48, 10, 9, ("#dcc08a", "#dcc08a"), [("#7fe6ea", 44), ("#ffffff", 16)])
    s.ground.land(100, 16, 5, ("#fbe9b5", "#f0d494", "#e8c888"))
    s.ground.scatter([n.ripple("#e8cf94"), n.patch("#fff3cc", 0.35), n.pebbles("#e2c68c")], 56, 180, 930)
    finds = [n.starfish("#ff8a6a"), n.seashell(), n.starfish("#c98af0"), moved(n.rock("#a5aabf"), 0, 0, 0.6)]
    s.ground.scatter(finds, 14, 120, 200, 0.8)
    s.ground.scatter(finds, 14, 900, 960)
    s.ground.land(1030, 30, 5, ("#7fe6e0", "#35bfe0", "#2590dc"), [("#d9bc84", 70), ("#ffffff", 24)])
    s.ground.scatter([n.ripple("#c5f8ff"), n.ripple("#8fe6f5"), n.shoal("#2a9ccc")], 36, 1110, 1580)


def ocean_deep(s):
    paint_sky(s, ("#5fe0e8", "#2aa8d0", "#1a78b8", "#14559a"))
    s.sky.row([flat("M0 0h110l-160 1300h-210z", "#D8FFFF", 0.09)], 8, -10, 1.1)
    s.far.haze("#1a68ac", 0.75)
    s.far.row([n.mesa("#14305f"), b.castle("#14305f", "#5FE0E8")], 6, 600, 0.95)
    s.far.scatter([n.shoal("#9FE6F5")], 7, 120, 400, 0.7)
    s.near.haze("#1a68ac", 0.55)
    s.near.row([n.kelp("#2fb58a"), n.coral("#c97af0")], 24, 436, 0.9)
    s.near.haze("#1a68ac", 0.22)
    s.near.row([n.kelp("#3fc87a"), b.gate("#a5d0d0", "#2f9a9a"), n.coral("#ff7a9a"), b.column("#a5d0d0", 140),
                n.kelp("#3fc87a"), moved(b.ship(), 0, 10, angle=-12)], 12, 436)
    paint_road(s.ground, ("#2f82ac", "#1a4a88"), ("#72bcc4", "#4f98b5"), top=210, bottom=870)
    s.ground.scatter([n.ripple("#82ccd0"), n.patch("#b5f0e8", 0.14), n.pebbles("#58a2b8")], 56, 290, 800)
    props = [moved(n.coral("#ff7a9a"), 0, 0, 0.6), moved(n.coral("#ffb04a"), 0, 0, 0.5), n.sponges("#a87af0"),
             moved(n.kelp("#3fc89a"), 0, 0, 0.4), n.rock("#4f78b0")]
    s.ground.scatter([n.tuft("#35b0a8"), n.pebbles("#2a68a0")], 90, 930, 1590)
    s.ground.scatter([*props, n.starfish("#ff9a6a"), n.seashell()], 34, 1030, 1590, 1.1)
    s.ground.row(props, 19, 104, 0.9)


def desert(s):
    paint_sky(s, ("#2f96dc", "#4fb8e8", "#9fe0e8", "#fff0b8"), n.disc("#FFFDE8", 66))
    s.far.haze("#ffe6b0", 0.25)
    s.far.row([b.pyramid(), moved(b.pyramid(), 0, 0, 0.6)], 6, 545, offset=0.3)
    s.far.land(520, 26, 4, ("#f0b868", "#e8a458"), [("#ffe6a8", 6)])
    s.near.land(395, 22, 5, ("#f5c878", "#e0a458"), [("#ffeab5", 6)])
    s.near.row([n.palm("#6fb84a"), b.tent(), n.cactus(), b.obelisk(), n.ribs(), n.cactus()], 12, 428, 0.95)
    paint_road(s.ground, ("#f0bf70", "#dc9850"), ("#f7d898", "#eec27c"), top=220, bottom=880)
    s.ground.scatter([n.ripple("#e8c07c"), n.ripple("#fde8b5"), n.pebbles("#dfb574")], 54, 300, 810)
    props = [moved(n.cactus(), 0, 0, 0.55), n.rock("#cf8f5f"), moved(n.ribs(), 0, 0, 0.6), b.urn(), b.skull()]
    s.ground.scatter([n.ripple("#d9984f"), n.tuft("#b5934a"), n.pebbles("#cf8f50")], 70, 950, 1590)
    s.ground.scatter(props, 20, 1040, 1590, 1.15)
    s.ground.row([props[1], n.tuft("#a5934a"), props[3], props[0]], 13, 120, 0.75)


def desert_dusk(s):
    paint_sky(s, ("#2a1a5c", "#5a2a80", "#c9487a", "#ffb84a"), moved(n.disc("#FFE08A", 110), 0, 70), stars=40)
    s.far.haze("#e8707a", 0.6)
    s.far.row([n.mesa("#8a3a68")], 7, 600, 0.7, offset=0)
    s.far.haze("#e8707a", 0.15)
    s.far.row([n.mesa("#8a3a68")], 3, 600, 1.2, offset=0.75)
    s.near.haze("#6a2a60", 0.28)
    s.near.land(405, 12, 6, ("#b5584a", "#9a4848"))
    stone = "#eaa870"
    s.near.row([b.column(stone, 150), b.gate(stone, "#2fa8b5"), b.column(stone, 90), b.obelisk(), n.palm("#4a7a5a")],
               10, 430)
    paint_road(s.ground, ("#b5604f", "#6f3550"), ("#d09470", "#b0705f"), top=230, bottom=850)
    s.ground.scatter([b.slabs("#d49c78"), b.slabs("#c58868"), n.crack("#b87860")], 54, 310, 770, 1.15)
    props = [n.rock("#a85a55"), b.urn(), b.column("#c98560", 50), n.crystals("#2fa8b5", "#9FF5E8")]
    dress_verges(s.ground, [n.pebbles("#94484c"), n.tuft("#7a3a48"), n.crack("#8a434c")], props, 16)
    s.ground.row([b.brazier("#8a5548"), props[1], props[0]], 13, 132, 0.85)


def death(s):
    wisp = "#9FFFD0"
    paint_sky(s, ("#120c2e", "#221650", "#3f2f78", "#5f9a9a"), moved(n.moon("#EEFFD8"), 0, 0, 1.25), stars=100)
    s.far.haze("#4a5a8a", 0.55)
    s.far.row([b.castle("#221c48", wisp)], 2, 520, 0.8, offset=0.15)
    s.far.row([n.dead_tree("#221c48"), b.grave_cross()], 14, 520, 0.55)
    s.far.land(495, 22, 4, ("#221c48", "#5f9a9a"))
    s.near.haze("#2a2458", 0.3)
    s.near.row([b.railing()], 21, 420, 1.1)
    s.near.row([n.dead_tree("#54426a"), b.crypt(wisp), n.dead_tree("#463a60"), b.column("#9094b8", 110)], 8, 430, 1.05)
    paint_road(s.ground, ("#3f5f70", "#262f52"), ("#77749a", "#5a5680"))
    s.ground.scatter([b.cobbles("#7c799e"), b.cobbles("#67648c"), n.crack("#5f5b84"), n.patch("#9fd0c8", 0.1)],
                     50, 350, 750)
    s.ground.haze("#2a2458", 0.2)
    props = [b.headstone(), b.grave_cross(), b.headstone(), b.skull(), moved(n.dead_tree("#54426a"), 0, 0, 0.4)]
    dress_verges(s.ground, [n.tuft("#2a3f58"), n.tuft("#588088"), n.pebbles("#4a5878")], [*props, b.bone()], 26)
    s.ground.row([props[0], props[1], b.lamp(wisp), props[0], props[3]], 16, 126, 0.85)


def death_citadel(s):
    lava = ("#FFC83E", "#FF7A2A", "#D9381E")
    paint_sky(s, ("#14081f", "#2f0f2c", "#701a35", "#f0602a"))
    s.far.haze("#8a2535", 0.3)
    s.far.row([n.volcano(), b.castle("#24142f", "#FF9A3C")], 6, 590, offset=0.3)
    s.far.fill("M0 556h2400v44H0z", *lava[::-1])
    s.near.row([b.rampart()], 4, 436, 0.95, offset=0.25)
    s.near.row([b.spire(), n.dead_tree("#33223a"), b.spire(), b.gate("#54405f", "#E0482E")], 8, 436, 0.95, offset=0.1)
    s.ground.land(50, 8, 9, ("#54384c", "#4a3650"), [("#FF8A2E", 8)])
    s.ground.land(220, 18, 6, ("#75607a", "#5f4a66", "#54384c"), [("#3a2a42", 9)])
    s.ground.scatter([b.slabs("#77637d"), b.slabs("#68546f"), n.crack("#544160")], 60, 290, 860, 1.15)
    s.ground.scatter([n.crack("#F0702E", 4)], 12, 910, 950)
    s.ground.land(1030, 24, 7, lava + lava[1:2], [("#8a4040", 84), ("#33223a", 52), ("#FFE98A", 10)])
    s.ground.scatter([n.patch("#B52A1E", 0.4), n.ripple("#FFD75E")], 34, 1110, 1580)
    s.ground.scatter([n.rock("#463048"), moved(n.ribs(), 0, 0, 0.6)], 13, 1140, 1580, 1.2)
    s.ground.row([b.brazier("#3f2f4a"), b.skull(), n.crystals("#b52f4f", "#FF8A6A"), n.rock("#5a4462")], 15, 132, 0.85)


def arena(s):
    stone = "#c98f6a"
    paint_sky(s, ("#2a1a5e", "#4a2f8a", "#b0568f", "#ffb98a"), n.disc("#FFE7B0", 60), stars=40)
    s.far.haze("#c08ab0", 0.45)
    s.far.row([b.rampart()], 6, 590, 1.1, offset=0)
    s.far.haze("#c08ab0", 0.2)
    s.far.land(560, 36, 4, ("#8a5638", "#6e4530"))
    s.near.haze("#a86e7a", 0.25)
    s.near.row([b.column(stone, 150)], 12, 430, 0.9, offset=0.05)
    s.near.haze("#a86e7a", 0)
    s.near.row([b.gate("#a86e4a", "#f0b43e"), b.column(stone, 190), b.brazier("#5e3526"), b.column(stone, 190)], 8,
               434, 0.95, offset=0.1)
    paint_road(s.ground, ("#c98f55", "#a86e3e"), ("#f2cf8e", "#e6b878"), top=240)
    s.ground.scatter([n.patch("#e0b070"), n.patch("#fbe2a8"), n.pebbles("#c9955e")], 60, 300, 780)
    marks = [n.pebbles("#a86e3e"), n.tuft("#9a7a3e"), n.patch("#b07a44")]
    dress_verges(s.ground, marks, [b.urn(), b.brazier("#5e3526"), n.rock("#b08a6a"), moved(b.bone(), 0, 0, 0.8)])
    s.ground.row([b.brazier("#5e3526"), b.urn(), n.rock("#b08a6a"), b.brazier("#5e3526")], 14, 120, 0.85)


# Fields of the challenge modes, which have no backdrop for the menus.
CHALLENGE_FIELDS = {"Arena": arena}

# In the order of the campaign's maps.
BATTLEFIELDS = {
    "Jungle": jungle, "Village": village, "Ocean": ocean, "Desert": desert, "Death": death,
    "JungleNight": jungle_night, "VillageWinter": village_winter, "OceanDeep": ocean_deep, "DesertDusk": desert_dusk,
    "DeathCitadel": death_citadel,
}


def paint_layers(name, paint):
    scene = Scene(name)
    paint(scene)
    (MAPS / name).mkdir(parents=True, exist_ok=True)
    for layer, picture in scene.pictures().items():
        (MAPS / name / f"{layer}.svg").write_text(picture, encoding="utf-8")
    return scene


def main():
    for number, (name, paint) in enumerate(BATTLEFIELDS.items(), start=1):
        scene = paint_layers(name, paint)
        (MAPS / f"backdrop-{number}.svg").write_text(scene.backdrop(), encoding="utf-8")
    for name, paint in CHALLENGE_FIELDS.items():
        paint_layers(name, paint)


if __name__ == "__main__":
    main()
