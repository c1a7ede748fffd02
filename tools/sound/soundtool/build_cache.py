"""What the last run made: one stamp file per output holding the fingerprint it was made from."""

from pathlib import Path


class BuildCache:
    def __init__(self, directory: Path) -> None:
        self._dir = directory
        self._dir.mkdir(parents=True, exist_ok=True)

    def _stamp(self, output: str) -> Path:
        return self._dir / f"{output}.stamp"

    def fingerprint(self, output: str) -> str | None:
        stamp = self._stamp(output)
        return stamp.read_text().strip() if stamp.is_file() else None

    def record(self, output: str, fingerprint: str) -> None:
        temporary = self._stamp(output).with_suffix(".tmp")
        temporary.write_text(fingerprint + "\n")
        temporary.replace(self._stamp(output))

    def forget(self, output: str) -> None:
        self._stamp(output).unlink(missing_ok=True)

    def outputs(self) -> list[str]:
        return sorted(p.name[:-len(".stamp")] for p in self._dir.glob("*.stamp"))
