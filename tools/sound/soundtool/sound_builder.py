"""Makes the outputs whose fingerprint changed, in parallel, and removes ones no longer made."""

import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from .audiotools import ToolError
from .build_cache import BuildCache
from .levelling import level_and_encode
from .sound_job import SoundJob


@dataclass
class BuildReport:
    made: int = 0
    unchanged: int = 0
    removed: int = 0
    failures: list[str] = field(default_factory=list)


class SoundBuilder:
    def __init__(self, jobs: list[SoundJob], out_dir: Path, cache_dir: Path, tool_stamp: str,
                 workers: int) -> None:
        self._jobs = jobs
        self._out = out_dir
        self._cache = BuildCache(cache_dir)
        self._scratch = cache_dir / "scratch"
        self._tool_stamp = tool_stamp
        self._workers = workers

    def build(self) -> BuildReport:
        report = BuildReport()
        outputs = [job.output for job in self._jobs]
        duplicates = sorted({name for name in outputs if outputs.count(name) > 1})
        if duplicates:
            report.failures.append(f"more than one recipe makes {', '.join(duplicates)}")
            return report
        self._out.mkdir(parents=True, exist_ok=True)
        self._scratch.mkdir(parents=True, exist_ok=True)
        report.removed = self._remove_stale(set(outputs))
        dirty = [job for job in self._jobs if self._is_dirty(job)]
        report.unchanged = len(self._jobs) - len(dirty)
        with ThreadPoolExecutor(max_workers=self._workers) as pool:
            for failure in pool.map(self._make, dirty):
                if failure:
                    report.failures.append(failure)
                else:
                    report.made += 1
        return report

    def _remove_stale(self, outputs: set[str]) -> int:
        """Only files this tool made before: hand-made resources beside them are left alone."""
        stale = [name for name in self._cache.outputs() if name not in outputs]
        for name in stale:
            (self._out / name).unlink(missing_ok=True)
            self._cache.forget(name)
        return len(stale)

    def _stamp_of(self, job: SoundJob) -> str | None:
        """The job's fingerprint with the size and time of the file it made: a file replaced or
        deleted by hand is made again."""
        try:
            made = (self._out / job.output).stat()
        except FileNotFoundError:
            return None
        return f"{job.fingerprint(self._tool_stamp)} {made.st_size}:{made.st_mtime_ns}"

    def _is_dirty(self, job: SoundJob) -> bool:
        stamp = self._stamp_of(job)
        return stamp is None or self._cache.stamp(job.output) != stamp

    def _make(self, job: SoundJob) -> str | None:
        """Returns None when made, else why not; a failed output is not left half-written."""
        try:
            with tempfile.TemporaryDirectory(dir=self._scratch) as scratch:
                work = Path(scratch)
                mp3 = work / "out.mp3"
                level_and_encode(job.render(work), mp3, job.target)
                self._cache.forget(job.output)
                shutil.move(mp3, self._out / job.output)
                self._cache.record(job.output, self._stamp_of(job))
        except ToolError as error:
            return f"{job.output}: {error}"
        return None
