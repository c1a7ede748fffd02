"""Reading the line-based recipe files: comments, blank lines and shell-style quoting."""

import shlex
from dataclasses import dataclass
from pathlib import Path

from .audiotools import ToolError


@dataclass(frozen=True)
class RecipeLine:
    where: str  # "FILE:LINE", for messages
    words: list[str]

    def fail(self, message: str) -> ToolError:
        return ToolError(f"{self.where}: {message}")


def _split(text: str, where: str, quoted: bool) -> list[str]:
    if not quoted:
        return text.split("#", 1)[0].split()
    try:
        return shlex.split(text, comments=True)
    except ValueError as bad:
        raise ToolError(f"{where}: {bad}") from bad


def recipe_lines(path: Path, quoted: bool = True) -> list[RecipeLine]:
    """The file's lines split into words; '#' starts a comment. Quoted files group words in
    quotes as the shell does; unquoted ones (spoken text, full of apostrophes) split at spaces."""
    lines = []
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        where = f"{path}:{number}"
        words = _split(text, where, quoted)
        if words:
            lines.append(RecipeLine(where, words))
    return lines
