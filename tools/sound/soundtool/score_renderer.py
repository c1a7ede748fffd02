"""Renders a score into a loop whose end runs into its start without a seam.

Every note is cut to its exact length in samples, so a track is exactly one loop long. The
finishing effects (reverb, echo) ring past the end; to fold that tail onto the start the loop
is played twice through them and the second pass is kept: it begins with the first pass's tail,
exactly as the game hears it when the loop comes round again.
"""

import re
import shlex
from pathlib import Path

from .audiotools import (NULL_INPUT, RATE, WORK_FORMAT, ToolError, sample_count,
                         sox)
from .score import Note, Score, Track

_FREQ = re.compile(r"\{freq(?:\*([0-9.]+))?\}")


def _step_to_sample(score: Score, step: int) -> int:
    # Rounded from the start every time, so no rounding error adds up over the loop.
    return round(step * score.samples_per_step(RATE))


def _note_chain(template: str, note: Note, voice: int, samples: int, instrument: str) -> list[str]:
    pitch = note.pitches[voice] if note.pitches else None

    def frequency(match: re.Match) -> str:
        if pitch is None:
            raise ToolError(f"instrument {instrument} needs a pitch, but was given x")
        return f"{pitch * float(match.group(1) or 1):.3f}"

    text = _FREQ.sub(frequency, template).replace("{len}", f"{samples}s")
    return shlex.split(text) + ["pad", "0", f"{samples}s", "trim", "0", f"{samples}s"]


def _rest_chain(samples: int) -> list[str]:
    return ["synth", f"{samples}s", "sine", "0", "vol", "0"]


def _voices_of(track: Track) -> int:
    """A chord of three plays on three single-note lines."""
    return max([len(n.pitches) for n in track.notes] + [1])


def _line_chains(score: Score, track: Track, voice: int) -> list[list[str]]:
    template = score.instruments[track.instrument]
    chains, cursor = [], 0
    for note in track.notes:
        if voice >= max(1, len(note.pitches)):
            continue
        start = _step_to_sample(score, note.start)
        end = _step_to_sample(score, note.start + note.length)
        if start > cursor:
            chains.append(_rest_chain(start - cursor))
        chains.append(_note_chain(template, note, voice, end - start, track.instrument))
        cursor = end
    loop_end = _step_to_sample(score, score.loop_steps)
    if loop_end > cursor:
        chains.append(_rest_chain(loop_end - cursor))
    return chains


def _render_line(chains: list[list[str]], wav: Path) -> None:
    args: list[str] = []
    for chain in chains:
        args += (([":"] if args else []) + chain)
    sox(*NULL_INPUT, *WORK_FORMAT, str(wav), *args)


def render_score(score: Score, work: Path) -> Path:
    """Renders the score into work/mix.wav, exactly one loop long, and returns that path."""
    loop_samples = _step_to_sample(score, score.loop_steps)
    lines = []
    for index, track in enumerate(score.tracks):
        for voice in range(_voices_of(track)):
            wav = work / f"track{index}_{voice}.wav"
            _render_line(_line_chains(score, track, voice), wav)
            lines.append(str(wav))
    dry = work / "dry.wav"
    inputs = [arg for wav in lines for arg in ("-v", "1", wav)]
    if len(lines) == 1:
        sox(lines[0], *WORK_FORMAT, str(dry))
    else:
        sox("-m", *inputs, *WORK_FORMAT, str(dry))
    mix = work / "mix.wav"
    sox(str(dry), str(dry), *WORK_FORMAT, str(mix), *score.finish,
        "trim", f"{loop_samples}s", f"{loop_samples}s")
    if sample_count(mix) != loop_samples:
        raise ToolError(f"the loop came out {sample_count(mix)} samples long, not {loop_samples}")
    return mix
