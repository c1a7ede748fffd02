"""The cast of speaking voices: an espeak-ng voice with pitch and speed, then sox colouring."""

from dataclasses import dataclass
from pathlib import Path

from .audiotools import WORK_FORMAT, run, sox
from .recipe_text import recipe_lines


@dataclass(frozen=True)
class Voice:
    name: str
    espeak_voice: str
    pitch: int  # espeak's 0..99
    words_per_minute: int
    effects: tuple[str, ...]  # sox effects that make it cartoonish


def load_voices(path: Path) -> dict[str, Voice]:
    """voices.txt: one voice a line, `NAME ESPEAK-VOICE PITCH SPEED [SOX EFFECTS...]`."""
    voices = {}
    for line in recipe_lines(path):
        if len(line.words) < 4:
            raise line.fail("expected NAME ESPEAK-VOICE PITCH SPEED [SOX EFFECTS...]")
        name, espeak_voice, pitch, speed, *effects = line.words
        if name in voices:
            raise line.fail(f"voice {name} is defined twice")
        if not pitch.isdigit() or not 0 <= int(pitch) <= 99:
            raise line.fail(f"pitch {pitch} is not 0..99")
        if not speed.isdigit() or not 80 <= int(speed) <= 450:
            raise line.fail(f"speed {speed} is not 80..450 words a minute")
        voices[name] = Voice(name, espeak_voice, int(pitch), int(speed), tuple(effects))
    return voices


_HEADROOM_DB = -15


def speak(voice: Voice, text: str, wav: Path, extra_effects: tuple[str, ...] = ()) -> None:
    """Says the text in the voice into a work-format WAV."""
    raw = wav.with_suffix(".espeak.wav")
    run(["espeak-ng", "-v", voice.espeak_voice, "-p", str(voice.pitch), "-s",
         str(voice.words_per_minute), "-w", str(raw), "--stdin"], stdin=text)
    # espeak speaks at full scale: room for the voice's equaliser boosts before levelling.
    sox(str(raw), *WORK_FORMAT, str(wav), "gain", str(_HEADROOM_DB), *voice.effects, *extra_effects)
