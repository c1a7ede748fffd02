"""What the last run made: one stamp file per output, saying what it was made from."""

from pathlib import Path


class BuildCache:
    def __init__(self, directory: Path) -> None:
        self._dir = directory
        self._dir.mkdir(parents=True, exist_ok=True)

    def _stamp_path(self, output: str) -> Path:
        return self._dir / f"{output}.stamp"

    def stamp(self, output: str) -> str | None:
        stamp = self._stamp_path(output)
        return stamp.read_text().strip() if stamp.is_file() else None

    def record(self, output: str, stamp: str) -> None:
        temporary = self._stamp_path(output).with_suffix(".tmp")
        temporary.write_text(stamp + "\n")
        temporary.replace(self._stamp_path(output))

    def forget(self, output: str) -> None:
        self._stamp_path(output).unlink(missing_ok=True)

    def outputs(self) -> list[str]:
        return sorted(p.name[:-len(".stamp")] for p in self._dir.glob("*.stamp"))
