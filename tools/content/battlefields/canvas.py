"""SVG pieces, and the layers of a battlefield that they are put on.

A colour written in capitals gives its own light: neither haze nor nightfall changes it.
"""

import math
import random
import re

INK = "#33284a"


def mix(colour, other, share):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def shade(colour):
    return mix(colour, "#2a2060", 0.24)


def light(colour):
    return mix(colour, "#fffbd0", 0.32)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.0f} {y:.0f}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0z"


def solid(path, colour):
    return f'<path d="{path}" fill="{colour}" stroke="{mix(colour, INK, 0.68)}"/>'


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}"' + (f' fill-opacity="{opacity}"/>' if opacity < 1 else "/>")


def line(path, colour, width=3):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def stem(path, colour, width):
    return line(path, mix(colour, INK, 0.68), width + 7) + line(path, colour, width)


def glow(x, y, radius, colour):
    return "".join(flat(oval(x, y, radius * step / 5), colour, 0.07) for step in range(1, 6))


def moved(art, x, y, scale=1, angle=0):
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">{art}</g>'


class Layer:
    """One picture. The left and right edges of one that `wraps` join."""

    def __init__(self, name, width, height, wraps=False, prop_scale=1):
        self.name, self.width, self.height, self.wraps = name, width, height, wraps
        self.prop_scale = prop_scale
        self.random = random.Random(name)
        self.tint = (INK, 0)
        self.props = {}
        self.items = []

    def haze(self, colour, share):
        """Whatever is added from now on fades that far into the colour."""
        self.tint = (colour, share)

    def tinted(self, art):
        return re.sub("#[0-9a-f]{6}", lambda colour: mix(colour[0], *self.tint), art)

    def add(self, art):
        self.items.append((None, self.tinted(art)))

    def fill(self, path, *colours):
        """Paints a shape in a gradient from top to bottom."""
        name = f"{self.name}-fill{len(self.items)}"
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                        for i, colour in enumerate(colours))
        self.add(f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + flat(path, f"url(#{name})"))

    def put(self, prop, x, y, scale=1, flip=False):
        scale *= self.prop_scale
        name = self.props.setdefault(self.tinted(prop), f"{self.name}-{len(self.props)}")
        for at in (x - self.width, x, x + self.width) if self.wraps else (x,):
            if -400 < at < self.width + 400:
                place = f"translate({at:.0f} {y:.0f}) scale({-scale if flip else scale:.2f} {scale:.2f})"
                self.items.append((at, f'<use href="#{name}" transform="{place}"/>'))

    def row(self, props, count, y, scale=1, offset=0.5):
        """Stands the props in turn across the layer, a little uneven."""
        for i in range(count):
            x = (i + offset + self.random.uniform(-0.15, 0.15)) * self.width / count
            self.put(props[i % len(props)], x, y + self.random.uniform(0, 10), scale * self.random.uniform(0.85, 1.1))

    def scatter(self, props, count, top, bottom, scale=1):
        """Each prop takes the roomiest of a few places, so that they spread without forming a grid."""
        places = []
        for _ in range(count):
            tries = [(self.random.uniform(top, bottom), self.random.uniform(0, self.width)) for _ in range(6)]
            places.append(max(tries, key=lambda at: min((math.dist(at, taken) for taken in places), default=0)))
        for y, x in sorted(places):
            size = scale * self.random.uniform(0.75, 1.15)
            self.put(self.random.choice(props), x, y, size, flip=self.random.random() < 0.4)

    def wave(self, y, swing, humps):
        """A rolling line across the layer that ends as it begins."""
        heights = [y + (-1) ** i * swing * self.random.uniform(0.4, 1) for i in range(2 * humps)]
        step = self.width / len(heights)
        curves = (f"C{(i + 0.5) * step:.0f} {a:.0f} {(i + 0.5) * step:.0f} {b:.0f} {(i + 1) * step:.0f} {b:.0f}"
                  for i, (a, b) in enumerate(zip(heights, heights[1:] + heights[:1])))
        return f"M0 {heights[0]:.0f}" + "".join(curves)

    def land(self, y, swing, humps, colours, edges=()):
        """Fills all below a rolling line. `edges` are (colour, width) bands along it."""
        crest = self.wave(y, swing, humps)
        for colour, width in edges:
            self.add(line(crest, colour, width))
        self.fill(f"{crest}V{self.height}H0z", *colours)

    def body(self, left=-math.inf, right=math.inf):
        props = "".join(f'<g id="{name}">{art}</g>\n' for art, name in self.props.items())
        items = "".join(f"{art}\n" for x, art in self.items if x is None or left < x < right)
        return f"<defs>\n{props}</defs>\n{items}"


def document(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" stroke-width="3.5" '
            f'stroke-linejoin="round" stroke-linecap="round">\n'
            f'<!-- Painted by tools/content/paint_battlefields.py. -->\n'
            f'{body}</svg>\n')


class Scene:
    """The four pictures of a battlefield, in the sizes of docs/battle.md."""

    def __init__(self, name):
        self.sky = Layer(f"{name}-sky", 2200, 1300)
        self.far = Layer(f"{name}-far", 2400, 600, wraps=True, prop_scale=0.8)
        self.near = Layer(f"{name}-near", 2400, 460, wraps=True, prop_scale=0.8)
        self.ground = Layer(f"{name}-ground", 2200, 1600)

    def pictures(self):
        return {name: document(layer.width, layer.height, layer.body()) for name, layer in vars(self).items()}

    def backdrop(self):
        """The middle of the field as one screenful, for the menus."""
        tops = ((self.sky, -780), (self.far, -100), (self.near, 60), (self.ground, 450))
        # The layers leave no pixel clear; a rectangle under them says so before the backdrop is painted.
        body = '<rect width="720" height="1280" fill="#000"/>\n'
        for layer, top in tops:
            middle = layer.width // 2
            body += moved(layer.body(middle - 760, middle + 760), 360 - middle, top) + "\n"
        return document(720, 1280, body)
