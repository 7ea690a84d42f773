"""Things that grow or lie about. Each stands on the origin; 100 is one world unit."""

from .canvas import flat, glow, light, line, moved, oval, shade, solid, stem

SNOW = "#f4f8ff"


def shadow(width):
    return flat(oval(0, 0, width, width // 4), "#201848", 0.16)


def foliage(colour):
    return (solid("M-84 30q-36-20-10-52-6-40 38-42 20-38 62-20 44-14 56 24 42 6 32 44 22 34-16 48-22 22-52 8"
                  "-30 18-56 0-32 14-54-10z", colour)
            + flat("M-83 28q-24-14-16-36 14 22 42 12 22 22 50 6 30 16 54-2 30 8 52-14 10 26-22 36-22 22-51 8"
                   "-30 18-56 0-31 14-53-10z", shade(colour))
            + flat("M-44-58q18-28 50-16 36-12 48 18-18-8-30 2-16-12-32 0-18-10-36-4z", light(colour))
            + line("M-60-24q10 10 22 2M20-22q12 10 24 0M-18-32q8 8 16 2", shade(colour)))


def bush(colour):
    return shadow(60) + moved(foliage(colour), 0, -20, 0.55)


def tree(colour, vines=False):
    trunk = (solid("M-44 0q26-14 26-70l-30-70h24l22 36 22-40h22l-24 76q0 54 28 68z", "#96623f")
             + flat("M-38-2q24-16 22-68l-20-50 32 44q4 50-10 74z", shade("#96623f")))
    hanging = stem("M-100-140q-8 50 4 84M84-140q10 30 0 60M-70-130q30 70 60 0", colour, 3) if vines else ""
    crowns = ((-62, -158, 0.72), (66, -164, 0.7), (0, -204, 0.92))
    return trunk + hanging + "".join(moved(foliage(colour), *crown) for crown in crowns)


def frond(colour):
    return (solid("M0 0q56-58 124 14l-26-10-2 12-20-18-8 14-16-18-10 14-14-14z", colour)
            + line("M8-4q52-34 96 6", light(colour)))


def fronds(colour, angles):
    half = "".join(moved(frond(colour), 0, 0, angle=angle) for angle in angles)
    return moved(half, 0, 0, "-1 1") + half


def palm(colour="#45b552"):
    trunk = stem("M0 0q-8-110 34-196", "#c08c55", 18) + line("M-8-36h16M-6-72l16 2M0-108l16 3M10-144l16 5", "#8a5c3c")
    nuts = solid(oval(24, -186, 11), "#7a4a35") + solid(oval(46, -184, 11), "#7a4a35")
    return trunk + moved(fronds(shade(colour), (-52, 28)) + fronds(colour, (-14,)), 34, -200, 0.85) + nuts


def fern(colour):
    return shadow(50) + moved(fronds(shade(colour), (-70,)) + fronds(colour, (-42, -12)), 0, -4, 0.55)


def pine():
    tier = (solid("M0-90q30 56 76 90-76 22-152 0Q-30-34 0-90z", "#2f7a78")
            + flat("M0-90q22 42 54 72-20 8-30-6-16 20-32 2-20 16-44 2Q-22-48 0-90z", SNOW))
    return solid("M-10 0v-50h20V0z", "#6b4a45") + "".join(
        moved(tier, 0, y, scale) for y, scale in ((-40, 1), (-96, 0.8), (-148, 0.6)))


def dead_tree(colour):
    return (solid("M-44 0q34-22 22-84-4-30-40-44l-40 6 30-22-14-40 32 34 36 18q-10-40 10-70l-16-42 32 34 30-34"
                  "-20 54q-12 36 8 62l40-22 10-44 8 42 34 4-40 14-42 42q-14 62 28 92z", colour)
            + line("M-6-10q10-50 0-100", shade(colour), 6) + flat(oval(8, -78, 6, 12), shade(shade(colour))))


def toadstool(colour, shine=None):
    halo = glow(0, -150, 150, shine) if shine else ""
    return (halo + solid("M-28 0q18-60 8-140h36q-6 80 16 140z", "#e6dcf0")
            + flat("M-24-2q16-60 7-136h12q6 80-4 136z", "#b9a8d4") + solid(oval(0, -138, 84, 16), shine or "#e8c6a8")
            + solid("M-96-144q10-78 96-80 86 2 96 80-96-16-192 0z", colour)
            + flat(oval(-48, -180, 16, 11) + oval(8, -200, 14, 9) + oval(52, -172, 15, 11), shine or "#fff4e0"))


def tuft(colour):
    return flat("M-14 0l-6-18 12 10 4-20 7 18 11-14-2 14 10-4-8 14z", colour)


def flowers(colour):
    bloom = (flat(oval(-5, 0, 5) + oval(5, 0, 5) + oval(0, -5, 5) + oval(0, 5, 5), colour)
             + flat(oval(0, 0, 3), "#ffc93e"))
    return bloom + moved(bloom, 22, 10, 0.7) + moved(bloom, -14, 18, 0.6)


def pebbles(colour):
    return flat(oval(0, 0, 13, 6) + oval(24, 8, 7, 4), colour) + flat(oval(1, -2, 9, 3), light(colour))


def patch(colour, opacity=0.25):
    return flat("M-110 0q0-26 60-26 30-16 80-4 80-2 84 26 0 24-70 24-40 16-84 2-70 2-70-22z", colour, opacity)


def ripple(colour):
    return line("M-60 0q30-14 60 0t60 0M-24 18q22-9 44 0", colour, 4)


def crack(colour, width=3):
    return line("M-60-4l30 8 22-12 28 10 36-6M-8-8l-6-14M20 2l10 16 20 4", colour, width)


def rock(colour):
    return (shadow(56) + solid("M-48 0l6-36 28-22 38 6 22 28 2 24z", colour)
            + flat("M-46-2l6-33 18 10 10 23z", shade(colour)) + flat("M-34-38l21-17 35 6 8 12-40 6z", light(colour)))


def crystals(colour, shine):
    one = solid("M-12 0l-6-58L0-84l18 26-6 58z", colour) + flat("M0-80l15 22-6 56H0z", shine)
    return glow(0, -30, 80, shine) + moved(one, -14, 0, 0.65, -28) + moved(one, 16, 0, 0.55, 30) + one


def cactus():
    return (shadow(36) + stem("M0-56h-34v-44M0-76h34v-46", "#4fa860", 18) + stem("M0-12v-136", "#5cbb68", 28)
            + line("M-6-10v-136", "#3f8f58") + line("M6-10v-136", "#9be08a") + solid(oval(4, -166, 9, 7), "#ff7aa0"))


def ribs():
    return shadow(90) + stem("M-90-4H80", "#e6d8b8", 8) + "".join(
        moved(stem("M0 0q-34-60 20-104", "#fbf2dc", 10), x, 0, scale)
        for x, scale in ((-60, 0.6), (-24, 0.85), (16, 1), (56, 0.8)))


def coral(colour):
    return (stem("M0-6v-60q-30-10-32-50M0-60q22-20 16-76M0-26q46-4 52-56M-2-30q-50 0-58-40M18-100l22-18", colour, 15)
            + line("M-30-112v4M18-134v6M53-80v4M-58-68v3", light(light(colour)), 7))


def sponges(colour):
    tube = solid("M-12 0l-6-70h36L12 0z", colour) + solid(oval(0, -70, 18, 7), shade(shade(colour)))
    return shadow(44) + moved(tube, -20, 0, 0.75, -14) + tube + moved(tube, 22, 2, 0.55, 16)


def kelp(colour):
    blade = solid("M-6 0q-26-50-2-96t-4-96q-10-40 14-74-4 40 14 72t0 100Q0-50 10 0z", colour)
    return moved(blade, -26, 0, 0.7, -8) + blade + moved(blade, 26, 0, 0.55, 10)


def starfish(colour):
    return (solid("M0-18l7 11 16 1-11 9 4 13L0 9l-16 7 4-13-11-9 16-1z", colour)
            + flat(oval(0, 0, 3), light(light(colour))))


def seashell():
    return solid("M-6 8l-14-14Q0-30 20-6L6 8z", "#ffe6e0") + line("M0 4v-18M-4 4l-7-14M4 4l7-14", "#e0a0a0", 2)


def islet():
    return flat(oval(0, 10, 124, 18), "#d5fbff") + flat("M-108 10Q0-34 108 10 0 26-108 10z", "#f5dfa5")


def shoal(colour):
    fish = flat("M-16 0q16-14 32 0-16 14-32 0l-10 8v-16z", colour)
    return "".join(moved(fish, x, y) for x, y in ((0, 0), (46, -18), (52, 20), (-40, 24), (96, 2), (-34, -26)))


def karst(colour):
    """A green-capped tower of rock with a waterfall."""
    return (flat("M-150 0q30-120 40-270 6-80 80-84 80-4 96 70 10 90 40 110 40 30 54 174z", colour)
            + flat("M-150 0q30-120 40-270 4-50 40-70-10 200 10 340z", shade(colour))
            + flat("M-114-262q0-92 84-96 84-4 100 80-24 16-40-4-22 26-46 4-24 26-48 4-24 26-50 12z", "#5fc070")
            + flat("M-8-270h26l10 270h-44z", "#e6fbff") + line("M2-240v70M10-140v80M-4-110v50", "#9fdcf5", 4))


def peak(colour, cap):
    return (flat("M-300 0l170-220 40 20L0-340l110 170 40-16L300 0z", colour)
            + flat("M-300 0l170-220 40 20L0-340l-24 150 40 70L-20 0z", shade(colour))
            + flat("M-58-250L0-340l64 100-34-14-14 30-26-34-24 24z", cap))


def volcano():
    return (glow(0, -270, 220, "#FF7A2A") + flat("M-340 0q210-90 280-270h120Q130-90 340 0z", "#3a2038")
            + flat("M-60-270h120l16 40-22-10q-6 60 30 130-46-40-56-118-14 20-22 4 8 110-36 190 14-100 4-190l-48 6z",
                   "#FF8A2E") + flat(oval(0, -270, 60, 9), "#FFD75E"))


def mesa(colour):
    return (flat("M-190 0l60-80 14-160h150l10 70 40 4 6-40h36l14 130 50 76z", colour)
            + flat("M-190 0l60-80 14-160h44l-6 160-30 80z", shade(colour))
            + line("M-112-206H34M-118-140H124M-126-92H130", light(colour), 7))


def disc(colour, radius):
    return glow(0, 0, radius * 2.6, colour) + flat(oval(0, 0, radius), colour)


def moon(colour):
    return disc(colour, 80) + flat(oval(-26, -20, 17) + oval(28, 22, 22) + oval(-22, 38, 9), "#8a8ac0", 0.25)


def star():
    return flat("M0-8l2 6 6 2-6 2-2 6-2-6-6-2 6-2z", "#FFF8DC", 0.85)
