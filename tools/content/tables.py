"""What the table generators share: where tables live and how they are laid out."""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
LINE_WIDTH = 120


def read(path):
    return json.loads((ASSETS / f"{path}.json").read_text(encoding="utf-8"))


def write(path, value):
    file = ASSETS / f"{path}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(layout(value) + "\n", encoding="utf-8")


def layout(value, indent=0, taken=0):
    """JSON that keeps on one line whatever fits there, so that a changed row is a changed line."""
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or indent + taken + len(flat) < LINE_WIDTH:
        return flat
    inner = indent + 2
    if isinstance(value, dict):
        lines = [f'"{key}": {layout(item, inner, len(key) + 4)}' for key, item in value.items()]
    elif any(isinstance(item, (dict, list)) for item in value):
        lines = [layout(item, inner) for item in value]
    else:
        lines = _fill([json.dumps(item, ensure_ascii=False) for item in value], LINE_WIDTH - inner)
    body = ",\n".join(" " * inner + line for line in lines)
    return f"{flat[0]}\n{body}\n{' ' * indent}{flat[-1]}"


def _fill(words, width):
    lines = [words[0]]
    for word in words[1:]:
        if len(lines[-1]) + len(word) + 3 <= width:
            lines[-1] += ", " + word
        else:
            lines.append(word)
    return lines


def tidy(number):
    """Keeps three significant digits: prices and rewards should look chosen, not computed."""
    return int(float(f"{round(number):.3g}"))


def lerp(first, last, progress):
    return first + (last - first) * progress
