"""Music scores: step-sequenced tracks of notes that make one seamless loop.

A score (assets/sound/music/NAME.music makes NAME.mp3) holds:

    tempo BPM
    meter BEATS STEPS             beats to the bar, steps to the beat
    instrument NAME CHAIN...      a sox effect chain that plays one note; {len} is the note's
                                  length (in samples), {freq} its frequency and {freq*K} K
                                  times that; the note is cut or padded to {len} exactly
    pattern NAME TOKENS...        steps: a note (C4, F#3, Bb5), a chord (C4+E4+G4), x (a hit of
                                  an unpitched instrument), - (hold), . (rest); | marks a bar
                                  line and must fall on one; repeated lines append
    track INSTRUMENT PATTERN[*N]... the instrument plays the patterns in order
    then EFFECTS...               effects on the mixed loop (reverb, echo, ...)

Every track must last the same whole number of bars: that length is the loop.
"""

import re
from dataclasses import dataclass

from .audiotools import ToolError
from .recipe_text import RecipeLine

_NOTE = re.compile(r"^([A-G])(#|b)?(-?\d)$")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_REPEAT = re.compile(r"^(.+)\*(\d+)$")

HOLD = "-"
REST = "."
HIT = "x"
BAR = "|"


def note_frequency(name: str) -> float | None:
    """Equal-tempered frequency of a note name (A4 = 440 Hz), or None if it is not one."""
    match = _NOTE.match(name)
    if not match:
        return None
    letter, accidental, octave = match.groups()
    semitone = _SEMITONES[letter] + {"#": 1, "b": -1, None: 0}[accidental]
    midi = 12 * (int(octave) + 1) + semitone
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


@dataclass(frozen=True)
class Note:
    start: int  # in steps from the start of the loop
    length: int  # in steps
    pitches: tuple[float, ...]  # Hz; empty for a hit of an unpitched instrument


@dataclass(frozen=True)
class Track:
    instrument: str
    notes: tuple[Note, ...]


@dataclass(frozen=True)
class Score:
    tempo: float
    beats_per_bar: int
    steps_per_beat: int
    instruments: dict[str, str]  # name -> chain template
    tracks: tuple[Track, ...]
    loop_steps: int
    finish: tuple[str, ...]

    def samples_per_step(self, rate: int) -> float:
        return rate * 60.0 / (self.tempo * self.steps_per_beat)


def _parse_steps(line: RecipeLine, tokens: list[str], bar_steps: int, start: int) -> list[str]:
    steps = []
    for token in tokens:
        if token == BAR:
            if (start + len(steps)) % bar_steps:
                raise line.fail(f"bar line after {start + len(steps)} steps, not on a bar")
            continue
        if token not in (HOLD, REST, HIT) and not all(
                note_frequency(n) for n in token.split("+")):
            raise line.fail(f"{token} is not a note, chord, x, - or .")
        steps.append(token)
    return steps


def _notes_of(steps: list[str]) -> tuple[Note, ...]:
    """Joins each sounding step with the holds after it; rests and their holds are silent."""
    notes: list[Note] = []
    sounding = False
    for index, token in enumerate(steps):
        if token == HOLD:
            if sounding:
                last = notes[-1]
                notes[-1] = Note(last.start, last.length + 1, last.pitches)
            continue
        sounding = token != REST
        if sounding:
            pitches = () if token == HIT else tuple(note_frequency(n) for n in token.split("+"))
            notes.append(Note(index, 1, pitches))
    return tuple(notes)


class _ScoreReader:
    def __init__(self) -> None:
        self.tempo = 0.0
        self.beats = 0
        self.steps = 0
        self.instruments: dict[str, str] = {}
        self.patterns: dict[str, list[str]] = {}
        self.track_lines: list[RecipeLine] = []
        self.finish: list[str] = []

    def bar_steps(self, line: RecipeLine) -> int:
        if not self.beats:
            raise line.fail("meter must come before the first pattern")
        return self.beats * self.steps

    def read(self, line: RecipeLine) -> None:
        keyword, *rest = line.words
        if keyword == "tempo" and len(rest) == 1:
            self.tempo = float(rest[0])
            if not 40 <= self.tempo <= 300:
                raise line.fail("tempo must be 40..300 beats a minute")
        elif keyword == "meter" and len(rest) == 2 and all(w.isdigit() for w in rest):
            self.beats, self.steps = int(rest[0]), int(rest[1])
            if not (1 <= self.beats <= 16 and 1 <= self.steps <= 16):
                raise line.fail("meter needs 1..16 beats and 1..16 steps a beat")
        elif keyword == "instrument" and len(rest) >= 2:
            self.instruments[rest[0]] = " ".join(rest[1:])
        elif keyword == "pattern" and len(rest) >= 2:
            steps = self.patterns.setdefault(rest[0], [])
            steps.extend(_parse_steps(line, rest[1:], self.bar_steps(line), len(steps)))
        elif keyword == "track" and len(rest) >= 2:
            self.track_lines.append(line)
        elif keyword == "then":
            self.finish.extend(rest)
        else:
            raise line.fail(f"cannot read '{' '.join(line.words)}'")

    def track(self, line: RecipeLine) -> tuple[str, list[str]]:
        instrument, *parts = line.words[1:]
        if instrument not in self.instruments:
            raise line.fail(f"no instrument called {instrument}")
        steps: list[str] = []
        for part in parts:
            repeat = _REPEAT.match(part)
            name, times = (repeat.group(1), int(repeat.group(2))) if repeat else (part, 1)
            if name not in self.patterns:
                raise line.fail(f"no pattern called {name}")
            if len(self.patterns[name]) % self.bar_steps(line):
                raise line.fail(f"pattern {name} is not a whole number of bars")
            steps.extend(self.patterns[name] * times)
        return instrument, steps


def parse_score(lines: list[RecipeLine], where: str) -> Score:
    reader = _ScoreReader()
    for line in lines:
        reader.read(line)
    if not reader.tempo or not reader.track_lines:
        raise ToolError(f"{where}: a score needs a tempo, a meter and at least one track")
    tracks, lengths = [], {}
    for line in reader.track_lines:
        instrument, steps = reader.track(line)
        lengths[line.where] = len(steps) // reader.bar_steps(line)
        tracks.append(Track(instrument, _notes_of(steps)))
    if len(set(lengths.values())) != 1:
        listing = ", ".join(f"{where}: {bars} bars" for where, bars in lengths.items())
        raise ToolError(f"{where}: the tracks differ in length ({listing})")
    loop_steps = next(iter(lengths.values())) * reader.beats * reader.steps
    return Score(reader.tempo, reader.beats, reader.steps, reader.instruments, tuple(tracks),
                 loop_steps, tuple(reader.finish))
