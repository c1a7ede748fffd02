"""Reading the line-based recipe files: comments, blank lines and shell-style quoting."""

import re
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


_COMMENT = re.compile(r"(^|\s)#.*$")


def _split(text: str, where: str, quoted: bool) -> list[str]:
    if not quoted:
        return _COMMENT.sub("", text).split()
    try:
        return shlex.split(text, comments=True)
    except ValueError as bad:
        raise ToolError(f"{where}: {bad}") from bad


def recipe_lines(path: Path, quoted: bool = True) -> list[RecipeLine]:
    """The file's lines split into words. Quoted files group words in quotes as the shell does
    and '#' starts a comment; unquoted ones (spoken text full of apostrophes, scores full of
    sharps) split at spaces, and only a '#' that begins a word starts a comment."""
    lines = []
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        where = f"{path}:{number}"
        words = _split(text, where, quoted)
        if words:
            lines.append(RecipeLine(where, words))
    return lines
