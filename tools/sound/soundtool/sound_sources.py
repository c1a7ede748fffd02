"""Finds every recipe under the sound source folder and turns each output into a job.

    voices/voices.txt   the speaking voices
    voices/lines.txt    the ex's voice table
    effects/NAME.sfx    one effect, NAME.mp3
    music/NAME.music    one background loop, NAME.mp3
"""

from functools import partial
from pathlib import Path

from .effect_recipe import parse_effect, render_effect
from .levelling import EFFECT, MUSIC, VOICE
from .recipe_text import recipe_lines
from .score import parse_score
from .score_renderer import render_score
from .sound_job import SoundJob
from .voice_lines import VoiceLine, load_voice_lines
from .voices import load_voices, speak


def _render_voice_line(line: VoiceLine, work: Path) -> Path:
    wav = work / "mix.wav"
    speak(line.voice, line.text, wav)
    return wav


def sound_jobs(sources: Path) -> list[SoundJob]:
    voices = load_voices(sources / "voices" / "voices.txt")
    # The long music renders first, so the short ones fill the other workers meanwhile.
    jobs = []
    for path in sorted((sources / "music").glob("*.music")):
        score = parse_score(recipe_lines(path, quoted=False), str(path))
        jobs.append(SoundJob(path.stem + ".mp3", repr(score), MUSIC,
                             partial(render_score, score)))
    for path in sorted((sources / "effects").glob("*.sfx")):
        recipe = parse_effect(path, voices)
        jobs.append(SoundJob(path.stem + ".mp3", repr(recipe), EFFECT,
                             partial(render_effect, recipe)))
    for line in load_voice_lines(sources / "voices" / "lines.txt", voices):
        jobs.append(SoundJob(line.output, repr(line), VOICE, partial(_render_voice_line, line)))
    return jobs
