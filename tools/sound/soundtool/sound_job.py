"""One output file: what decides its sound, how loud it must be, and how to render it."""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from .levelling import LevelTarget


@dataclass(frozen=True)
class SoundJob:
    output: str  # file name in the resource folder
    # Everything the sound depends on, as text: the parsed recipe (so comments and spacing do
    # not count), the voices it uses, its level target.
    recipe: str
    target: LevelTarget
    render: Callable[[Path], Path]  # renders into a scratch folder, returns the mix WAV

    def fingerprint(self, tool_stamp: str) -> str:
        digest = hashlib.sha256()
        for part in (tool_stamp, self.output, self.recipe, repr(self.target)):
            digest.update(part.encode("utf-8"))
            digest.update(b"\0")
        return digest.hexdigest()
