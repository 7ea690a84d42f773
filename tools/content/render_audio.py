#!/usr/bin/env python3
"""Renders the text sources under assets/Audio to Ogg files. docs/sound.md describes the formats.

Results are kept in the user's cache folder under a hash of their source, so all build folders share them.
"""

import argparse
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PEAK_DB = -1.5
LOUDNESS_DB = {"Music": -15.0, "Sfx": -13.0}  # Of the loudest twentieth of a second.
FLOAT_WAV = ["-e", "floating-point", "-b", "32"]
RECIPE = re.compile(r"(\w+)\s*(?:\(([-+]?[\d.]+)\))?\s*:(.+)", re.S)


class SourceError(Exception):
    pass


@dataclass
class Source:
    folder: str
    name: str
    text: str
    origin: str
    trim_db: float = 0.0


def run(*command):
    result = subprocess.run([str(part) for part in command], capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode != 0:
        raise SourceError(f"{command[0]} failed: {output.strip()}")
    return output


def read_effects(file):
    """A recipe starts in the first column; indented lines continue it."""
    entries = []
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0].isspace() and entries:
            entries[-1][1] += line
        else:
            entries.append([f"{file}:{number}", line])
    for origin, entry in entries:
        match = RECIPE.fullmatch(entry)
        if not match:
            raise SourceError(f"{origin}: expected 'name: recipe'")
        yield Source("Sfx", match[1], match[3].strip(), origin, float(match[2] or 0))


def read_sources(root):
    sources = [Source("Music", file.stem, file.read_text(), str(file)) for file in sorted(root.glob("Music/*.abc"))]
    for file in sorted(root.glob("Sfx/*.sfx")):
        sources += read_effects(file)
    seen = set()
    for source in sources:
        if source.name in seen:
            raise SourceError(f"{source.origin}: a second sound named {source.name}")
        seen.add(source.name)
    return sources


def read_varint(data, at):
    value = 0
    while True:
        value = value << 7 | data[at] & 0x7F
        at += 1
        if data[at - 1] < 0x80:
            return value, at


def read_track(track, tempos):
    """Adds the track's tempo changes to `tempos` and returns its length in ticks."""
    at = tick = status = 0
    while at < len(track):
        delta, at = read_varint(track, at)
        tick += delta
        if track[at] >= 0x80:
            status, at = track[at], at + 1
        if status < 0xF0:
            at += 1 if 0xC0 <= status < 0xE0 else 2
            continue
        is_tempo = status == 0xFF and track[at] == 0x51
        length, at = read_varint(track, at + (status == 0xFF))
        if is_tempo:
            tempos[tick] = int.from_bytes(track[at : at + length], "big") / 1e6
        at += length
    return tick


def loop_seconds(midi):
    """The written length of a tune, to the nearest eighth note: abc2midi pads its tracks a little."""
    data = midi.read_bytes()
    (ticks_per_beat,) = struct.unpack_from(">H", data, 12)
    tempos, end, at = {0: 0.5}, 0, 14
    while at < len(data):
        (length,) = struct.unpack_from(">I", data, at + 4)
        end = max(end, read_track(data[at + 8 : at + 8 + length], tempos))
        at += 8 + length
    end = round(end * 2 / ticks_per_beat) * ticks_per_beat // 2
    marks = sorted(tick for tick in tempos if tick < end) + [end]
    return sum((stop - start) / ticks_per_beat * tempos[start] for start, stop in zip(marks, marks[1:]))


def synthesize(abc, wav):
    """Plays a tune into `wav` and returns its MIDI file."""
    score, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
    score.write_text(abc)
    report = run("abc2midi", score, "-o", midi)
    if "Error" in report or not midi.exists():
        raise SourceError(report.strip())
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
        "-F", wav, SOUND_FONT, midi)  # fmt: skip
    return midi


def render_music(source, work):
    """Lays what rings on after the last bar over the first, so that the loop has no gap."""
    played, body, tail, result = (work / f"{name}.wav" for name in ("played", "body", "tail", "result"))
    samples = f"{round(loop_seconds(synthesize(source.text, played)) * RATE)}s"
    run("sox", played, body, "pad", 0, 1, "trim", 0, samples)
    run("sox", played, tail, "pad", 0, 1, "trim", samples)
    run("sox", "-m", body, tail, result)
    return result


def render_layer(layer, wav):
    if layer.startswith("notes "):
        phrase, _, effects = layer.partition(";")
        _, program, tempo, notes = phrase.split(None, 3)
        voice = "channel 10" if program == "drums" else f"program {program}"
        played = wav.with_name(f"played-{wav.name}")
        synthesize(f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI {voice}\n{notes}\n", played)
        run("sox", played, wav, "channels", 1, "norm", -6, *effects.split())
    else:
        run("sox", "-R", "-r", RATE, "-c", 1, "-n", *FLOAT_WAV, wav, *layer.split())


def render_effect(source, work):
    layers = []
    for index, layer in enumerate(source.text.split("|")):
        layers.append(work / f"layer{index}.wav")
        render_layer(layer.strip(), layers[-1])
    result = work / "result.wav"
    cut_silent_end = "reverse silence 1 0.002 -54d fade t 0.005 reverse".split()
    run("sox", *(["-m"] if len(layers) > 1 else []), *layers, result, "norm", -3, *cut_silent_end)
    return result


def levelling_gain(wav, loudness_db):
    stats = run("sox", wav, "-n", "pad", 0.3, 0.3, "stats")  # sox skips the start when it measures.
    peak, loudness = (float(re.search(rf"{name} dB\s+(\S+)", stats)[1]) for name in ("Pk lev", "RMS Pk"))
    return min(loudness_db - loudness, PEAK_DB - peak)


def render(source, cache):
    key = Path(__file__).read_bytes() + f"{source.folder} {source.trim_db} {source.text}".encode()
    cached = cache / f"{hashlib.sha256(key).hexdigest()[:32]}.ogg"
    if cached.exists():
        return cached
    with tempfile.TemporaryDirectory(dir=cache) as folder:
        work = Path(folder)
        try:
            wav = (render_music if source.folder == "Music" else render_effect)(source, work)
            gain = levelling_gain(wav, LOUDNESS_DB[source.folder] + source.trim_db)
            run("sox", "-R", wav, "-b", 16, work / "level.wav", "gain", gain)
            run("oggenc", "-Q", "-q", 4, "-o", work / "done.ogg", work / "level.wav")
        except (SourceError, ValueError) as error:
            raise SourceError(f"{source.origin}: {source.name}: {error}") from error
        (work / "done.ogg").replace(cached)
    return cached


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the assets/Audio folder")
    parser.add_argument("output", type=Path, help="gets the folders Music and Sfx")
    arguments = parser.parse_args()

    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillmoor" / "audio"
    cache.mkdir(parents=True, exist_ok=True)
    sources = read_sources(arguments.sources)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        rendered = list(pool.map(lambda source: render(source, cache), sources))
    for folder in LOUDNESS_DB:
        shutil.rmtree(arguments.output / folder, ignore_errors=True)
        (arguments.output / folder).mkdir(parents=True)
    for source, file in zip(sources, rendered):
        shutil.copyfile(file, arguments.output / source.folder / f"{source.name}.ogg")


if __name__ == "__main__":
    try:
        main()
    except SourceError as error:
        sys.exit(str(error))
