#!/usr/bin/env python3
"""Turns the icon package into lines of "name<TAB>SVG body", which the game indexes without parsing 6 MB of JSON."""

import json
import sys
from pathlib import Path

package, output = map(Path, sys.argv[1:])
content = json.loads(package.read_text())
# Without a fill of their own, the shapes take that of the group they are put in.
bodies = {name: icon["body"].replace(' fill="currentColor"', "") for name, icon in content["icons"].items()}
bodies.update({name: bodies[alias["parent"]] for name, alias in content.get("aliases", {}).items()})
output.parent.mkdir(parents=True, exist_ok=True)
output.write_text("".join(f"{name}\t{body}\n" for name, body in sorted(bodies.items())))
