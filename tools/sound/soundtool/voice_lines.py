"""The ex's voice lines: every phrase of lines.txt in every voice its `voices` line names.

    voices NAME...            the voices that speak the table; each name ends in its look's
                              digit, and NAME_PHRASE.mp3 is made for every phrase
    PHRASE TEXT [| TEXT]...   what is said; the voice whose name ends in digit d says the d-th
                              text (counting round when there are fewer)
"""

from dataclasses import dataclass
from pathlib import Path

from .audiotools import ToolError
from .recipe_text import recipe_lines
from .voices import Voice


@dataclass(frozen=True)
class VoiceLine:
    output: str
    voice: Voice
    text: str


def _texts(words: list[str]) -> list[str]:
    texts, current = [], []
    for word in words + ["|"]:
        if word == "|":
            texts.append(" ".join(current))
            current = []
        else:
            current.append(word)
    return texts


def load_voice_lines(path: Path, voices: dict[str, Voice]) -> list[VoiceLine]:
    speakers: list[Voice] = []
    phrases: dict[str, list[str]] = {}
    for line in recipe_lines(path, quoted=False):
        head, *rest = line.words
        if head == "voices":
            for name in rest:
                if name not in voices:
                    raise line.fail(f"no voice called {name} in voices.txt")
                if not name[-1].isdigit() or name[-1] == "0":
                    raise line.fail(f"voice {name} must end in its look's digit 1..9")
                speakers.append(voices[name])
            continue
        texts = _texts(rest)
        if not all(texts):
            raise line.fail(f"phrase {head} has an empty text")
        if head in phrases:
            raise line.fail(f"phrase {head} is listed twice")
        phrases[head] = texts
    if not speakers or not phrases:
        raise ToolError(f"{path}: needs a voices line and at least one phrase")
    return [VoiceLine(f"{voice.name}_{phrase}.mp3", voice, texts[(int(voice.name[-1]) - 1)
                                                                 % len(texts)])
            for voice in speakers for phrase, texts in phrases.items()]
