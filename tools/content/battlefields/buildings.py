"""Things that somebody made. Each stands on the origin; 100 is one world unit."""

from .canvas import flat, glow, light, line, moved, oval, shade, solid, stem
from .nature import SNOW, shadow

WOOD = "#a06c44"
TIMBER = "#70492f"
LAMPLIGHT = "#FFD76A"


def window(x, y, glass):
    return solid(f"M{x - 14} {y}v-22q14-16 28 0v22z", glass) + line(f"M{x} {y}v-29M{x - 14} {y - 14}h28", TIMBER)


def cottage(roof, glass="#9fe0f5"):
    return (solid("M44-150v-62h28v62z", "#b08a80") + solid("M-92 0v-112H92V0z", "#fbecc8")
            + flat("M-90-110H90v22H-90z", "#dcc09c") + line("M-88-4v-100M88-4v-100M-88-22H88M-24-22v-84", TIMBER, 7)
            + solid("M-8 0v-56q22-26 44 0V0z", WOOD) + window(-56, -42, glass) + window(62, -42, glass)
            + solid("M-116-100q26-40 40-90H76q14 50 40 90z", roof)
            + line("M-96-126H96M-84-156H84M-50-102v-22M10-102v-22M66-102v-22M-22-128v-26M40-128v-26", shade(roof))
            + line("M-68-182H68", light(roof), 6))


def townhouse(roof, glass="#9fe0f5"):
    return (solid("M-58 0v-90H58V0z", "#c5bcc0") + line("M-56-30h26M30-56h26M-56-62h18M34-22h22", "#948aa0")
            + solid("M-20 0v-48q20-24 40 0V0z", WOOD) + solid("M-70-86v-84L0-240l70 70v84z", "#fbecc8")
            + line("M-68-90H68M-68-162H68M0-164v-66M-66-92l30-68M66-92l-30-68", TIMBER, 6) + window(0, -110, glass)
            + solid("M-92-160L0-268l92 108-20 8L0-232l-72 80z", roof))


def windmill():
    sail = solid("M4-24h30v-96H4z", "#fff6e0") + line("M0 0v-122M4-56h30M4-88h30", TIMBER, 4)
    sails = "".join(moved(sail, 0, -170, angle=angle) for angle in (25, 115, 205, 295))
    return (solid("M-56 0l20-160h72L56 0z", "#e8dcc8") + flat("M-53-2l19-156h18L-26-2z", "#c0b0a8")
            + solid("M-46-156L0-216l46 60z", "#d9584a") + solid("M-14 0v-36q14-18 28 0V0z", WOOD) + sails
            + solid(oval(0, -170, 9), WOOD))


def fence():
    posts = "".join(solid(f"M{x - 7} 0v-46l7-9 7 9V0z", "#d9aa6e") for x in (-54, -18, 18, 54))
    return stem("M-70-36H70M-70-16H70", WOOD, 5) + posts


def haystack():
    return (shadow(56) + solid("M-50 0q-4-70 50-80Q54-70 50 0z", "#f0c85a")
            + line("M-30-8l4-24M-6-14v-26M24-8l-4-26M-14-52l4-14M14-50l-4-14", "#c4953a"))


def barrel():
    return (shadow(32) + solid("M-22 0q-10-28 0-56h44q10 28 0 56z", WOOD) + line("M-25-14h50M-25-42h50", "#5d5a78", 5)
            + solid(oval(0, -56, 22, 7), light(WOOD)))


def cabbages():
    head = solid(oval(0, -10, 17, 14), "#8fdc7a") + line("M-8-20q12 6 6 20M8-20q-4 4-6 8", "#4fa050", 2.5)
    return stem("M-76 0H76", "#96683f", 24) + "".join(moved(head, x, 0) for x in (-63, -21, 21, 63))


def lamp(shine=LAMPLIGHT):
    return (glow(0, -104, 76, shine) + stem("M0 0v-88", "#4a4468", 4) + solid("M-9-88l-5-28h28l-5 28z", shine)
            + solid("M-19-116L0-132l19 16z", "#4a4468"))


def snowman():
    return (shadow(40) + line("M-20-46l-26-16M20-46l26-18", TIMBER, 4) + solid(oval(0, -26, 31, 28), SNOW)
            + solid(oval(0, -68, 21), SNOW) + stem("M-16-51q16 8 32 0l4 16", "#e0404f", 5)
            + flat(oval(-5, -73, 3) + oval(9, -73, 3), "#33284a") + flat("M2-68l20 4-20 4z", "#ff8a2a"))


def castle(colour, glass):
    tower = (flat("M-24 0v-170h48V0z", colour) + flat("M-34-168L0-260l34 92z", shade(colour))
             + flat("M-6-124v-20q6-10 12 0v20zM-6-76v-18q6-10 12 0v18z", glass))
    wall = flat("M-130 0v-110h20v12h20v-12h20v12H70v-12h20v12h20v-12h20V0z", shade(colour))
    return wall + "".join(moved(tower, x, 0, scale)
                          for x, scale in ((-130, 0.75), (130, 0.8), (-52, 1.05), (58, 0.95), (0, 1.35)))


def idol():
    stone = "#9aab9c"
    return (solid("M-56 0l4-130q52-26 104 0L56 0z", stone) + flat("M-53-2l4-126 20-7V-2z", shade(stone))
            + line("M-34-92h26M14-92h26M2-88v34h14M-22-32h52v12h-52z", shade(shade(stone)), 6)
            + flat(oval(-20, -78, 7) + oval(27, -78, 7), "#7FF0D0")
            + solid("M-58-112q-2-40 58-38 60-2 58 34-14 10-24-4-14 16-30 0-16 14-30 0-12 30-32 8z", "#5fb84a"))


def lighthouse():
    return (flat("M-130 0q30-50 90-50h80q60 4 90 50z", "#8a90a8") + solid("M-28-46l10-140h36l10 140z", "#fff6ec")
            + flat("M-24-76l2-28h44l2 28zM-20-132l2-28h36l2 28z", "#f0504f") + solid("M-14-186v-26h28v26z", LAMPLIGHT)
            + solid("M-24-212L0-236l24 24z", "#f0504f"))


def ship():
    return (stem("M0-60v-190M-60-226H64", TIMBER, 6) + solid("M2-256l44 10-44 12z", "#e0404f")
            + solid("M-56-222H60q18 54 0 104l-18-16-14 20-22-22-20 18-16-14-26 12q16-50 0-102z", "#fbf0d8")
            + solid("M-140-110h56l8 32H90l70-30Q140-20 90 0h-190q-34-40-40-110z", WOOD)
            + line("M-126-58H136M-114-28H116", shade(WOOD), 4)
            + flat(oval(-50, -44, 8) + oval(0, -44, 8) + "M40-4l8-40 14 14 14-22 10 48z", "#3a2a48"))


def hut():
    return (stem("M-48 0v-60M48 0v-60", WOOD, 7) + solid("M-58-48v-76H58v76z", "#dcb06e")
            + line("M-38-50v-60M38-50v-60", WOOD) + solid("M-16-48v-44q16-18 32 0v44z", "#5a3a45")
            + solid("M-92-104Q-30-150 0-200q30 50 92 96l-26-4-12 10-20-8-18 10-16-10-18 10-18-10-20 8-10-10z",
                    "#f0cf6a")
            + line("M-10-166l-32 48M8-164l30 46M0-150v32", "#c4953a"))


def column(colour, height):
    return (solid(f"M-22-14v{-height}l14-10 10 12 20-14V-14z", colour) + solid("M-32 0v-16h64V0z", colour)
            + line(f"M-11-22v{22 - height}M3-22v{26 - height}", shade(colour), 5))


def gate(colour, inlay):
    pier = (solid("M-26 0l5-170h42L26 0z", colour) + line("M-12-8l3-150", shade(colour), 8)
            + line("M-20-40h40M-19-140h38", inlay, 7))
    return (moved(pier, -72, 0) + moved(pier, 72, 0) + solid("M-104-168l-14-48h236l-14 48z", colour)
            + flat("M0-184l-76-6-10-14L0-200l86-4-10 14z", inlay) + solid(oval(0, -194, 14), "#ffcb3e"))


def pyramid():
    return (flat("M-260 0L0-250 260 0z", "#f5cd82") + flat("M-260 0L0-250-70 0z", "#cf9660")
            + line("M-200-56H200M-144-110H144M-88-164H88", "#dba868") + flat("M-42-210L0-250l42 40z", "#FFE99A"))


def obelisk():
    return (solid("M-26 0l8-190L0-222l18 32L26 0z", "#eabf7c") + flat("M-23-2l7-187 10-18L-9-2z", "#c48f5c")
            + line(oval(5, -160, 6) + "M5-152v22M-2-142h14M-2-110l7-8 7 8M-2-90h14M0-70q12 6 0 14t10 12", "#2f8fa8")
            + solid("M-36 0v-18h72V0z", "#d9a868"))


def tent():
    return (solid("M-110 0l16-76Q-30-96 0-146q30 50 94 70L110 0z", "#fff0d0")
            + flat("M-76-2l10-84Q-20-108 0-144-14-100-38-80L-44-2zM76-2L66-86Q20-108 0-144 14-100 38-80L44-2z",
                   "#e0504f")
            + solid("M-28 0Q-6-36 0-76 6-36 28 0z", "#5a3045"))


def urn():
    return (shadow(28) + solid("M-12 0q-26-30 2-50l-6-10h32l-6 10Q38-30 12 0z", "#d9784a")
            + line("M-20-28h40", "#2f8fa8", 6))


def brazier(colour):
    return (glow(0, -80, 84, "#FFA53C") + flat("M-18-60q-12-24 6-40 2 10 8 10-4-18 8-32 28 36 14 62z", "#FF8A2E")
            + flat("M-8-60q-4-16 9-28 12 16 8 28z", "#FFE27A")
            + solid("M-18 0l10-14v-24q-20-4-22-24h60q-2 20-22 24v24L18 0z", colour))


def slabs(colour):
    stones = "M-66-26h58l-3 24h-60zM0-26h54l4 24H-2zM-40 5h62l2 26h-68zM30 5h50l6 26H32z"
    return moved(flat(stones, shade(colour), 0.35), 0, 3) + flat(stones, colour)


def cobbles(colour):
    stones = oval(-30, 0, 19, 10) + oval(12, -4, 18, 10) + oval(-8, 19, 20, 10) + oval(36, 16, 16, 9)
    return moved(flat(stones, shade(colour), 0.4), 0, 3) + flat(stones, colour)


def headstone():
    return (shadow(38) + solid("M-26 0l-3-50q26-38 54-4L27 0z", "#a5a8c4") + flat("M-24-2l-3-47 9-10 4 57z", "#7c7ea4")
            + line("M-6-46h20M-6-34h20M-4-22h14", "#62628a") + flat("M-32 2q8-18 20-6 16-8 22 6z", "#4f8f78"))


def grave_cross():
    return shadow(30) + moved(solid("M-8 0v-46h-20v-16h20v-20H8v20h20v16H8V0z", "#9598b8"), 0, 0, angle=8)


def crypt(shine):
    stone = "#9094b8"
    return (solid("M-78 0v-124H78V0z", stone) + glow(0, -44, 100, shine) + solid("M-30 0v-66q30-44 60 0V0z", shine)
            + line("M-15 0v-80M0 0v-86M15 0v-80M-30-44h60", "#33284a", 4)
            + stem("M-58-8v-110M58-8v-110", light(stone), 14)
            + solid("M-98-120L0-190l98 70z", shade(stone)) + moved(skull(), 0, -128, 0.9)
            + stem("M0-192v-36M-13-214h26", stone, 5))


def railing():
    bars = "".join(f"M{x} 0v-62l-4-4 4-12 4 12-4 4" for x in range(-60, 61, 24))
    return line(bars + "M-72-16H72M-72-50H72", "#2a2545", 5)


def skull():
    return (solid("M-10 0v-8q-10-4-10-14 2-18 20-18t20 18q0 10-10 14v8z", "#e8e0cc")
            + flat(oval(-8, -20, 5) + oval(8, -20, 5), "#33284a"))


def bone():
    return stem("M-16 2l32-8M-18-2l2 8M15-10l2 8", "#dcd4c0", 4)


def spire():
    stone = "#54405f"
    return (solid("M-44 0l10-170-18-24-4-52 24 28L0-300l32 82 24-28-4 52-18 24L44 0z", stone)
            + flat("M-41-2l10-168L-2-286-14-2z", shade(stone)) + glow(4, -150, 60, "#FF6A2E")
            + flat("M-4-126v-40l9-16 9 16v40z", "#FF9A3C") + solid("M-22-100h50v70L3-48-22-30z", "#b52f4f"))


def rampart():
    return (solid("M-150 0v-96l18-34 18 34h46l18-34 18 34h64l18-34 18 34h46l18-34 18 34V0z", "#463554")
            + line("M-146-64H146M-146-34H146M-90-64v30M0-64v30M90-64v30M-46-92v28M46-92v28", "#33263f"))
