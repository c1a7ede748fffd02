"""Runs sox, espeak-ng and lame, and reads sox's level measurements."""

import math
import shlex
import subprocess
from array import array
from dataclasses import dataclass
from itertools import accumulate
from pathlib import Path

RATE = 44100

# Intermediate files are 32-bit float so that mixing layers never clips before levelling.
WORK_FORMAT = ["-r", str(RATE), "-c", "1", "-b", "32", "-e", "floating-point"]

# The null input needs the rate before it: durations given in samples count at the input rate.
NULL_INPUT = ["-r", str(RATE), "-c", "1", "-n"]


class ToolError(Exception):
    """A recipe or an external tool failed; the message says which and why."""


def run(args: list[str], stdin: str | None = None,
        binary: bool = False) -> subprocess.CompletedProcess:
    """Runs one command; sox reports on stderr, queries and raw audio come on stdout."""
    try:
        proc = subprocess.run(args, input=stdin, capture_output=True, text=not binary)
    except FileNotFoundError as missing:
        raise ToolError(f"{args[0]} is not installed (bash scripts/install-deps.sh game)") from missing
    if proc.returncode != 0:
        command = " ".join(shlex.quote(a) for a in args)
        stderr = proc.stderr if not binary else proc.stderr.decode(errors="replace")
        raise ToolError(f"{args[0]} failed with status {proc.returncode}: {command}\n"
                        f"{stderr.strip()}")
    return proc


# -R makes noise and dither the same on every run, so an unchanged recipe gives the same file.
# sox clips at full scale even into float files and only warns: a clipped layer is a recipe
# fault (it needs a lower gain), so the warning fails the build.
def sox(*args: str) -> None:
    report = run(["sox", "-R", "-V2", *args]).stderr
    clipped = [line for line in report.splitlines() if "clipped" in line]
    if clipped:
        command = " ".join(shlex.quote(a) for a in args)
        raise ToolError(f"sox clipped (lower the gain before that effect): {'; '.join(clipped)}"
                        f"\n  in: sox {command}")


@dataclass(frozen=True)
class Levels:
    peak_db: float
    rms_db: float
    # The loudest 50 ms: how loud a short effect sounds, where the whole-file RMS would count
    # the silence after a pop against it. (Measured here: sox's own "RMS Pk" misses bursts
    # near the start of a file.)
    rms_peak_db: float
    seconds: float

    def audible(self) -> bool:
        return math.isfinite(self.peak_db) and math.isfinite(self.rms_peak_db)


LOUDNESS_WINDOW_S = 0.05
LOUDNESS_HOP_S = 0.01


def _db(amplitude: float) -> float:
    return 20.0 * math.log10(amplitude) if amplitude > 0 else -math.inf


def _samples(path: Path) -> array:
    raw = run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1",
               "-r", str(RATE), "-"], binary=True).stdout
    samples = array("f")  # raw output is in the machine's own byte order, as array reads it
    samples.frombytes(raw)
    return samples


def measure(path: Path) -> Levels:
    samples = _samples(path)
    if not samples:
        return Levels(-math.inf, -math.inf, -math.inf, 0.0)
    energy = list(accumulate((x * x for x in samples), initial=0.0))
    window = min(len(samples), round(LOUDNESS_WINDOW_S * RATE))
    hop = round(LOUDNESS_HOP_S * RATE)
    loudest = max(energy[i + window] - energy[i] for i in range(0, len(samples) - window + 1, hop))
    return Levels(peak_db=_db(max(abs(x) for x in samples)),
                  rms_db=_db(math.sqrt(energy[-1] / len(samples))),
                  rms_peak_db=_db(math.sqrt(max(loudest, 0.0) / window)),
                  seconds=len(samples) / RATE)


def sample_count(path: Path) -> int:
    return int(run(["sox", "--i", "-s", str(path)]).stdout.strip())


def encode_mp3(pcm_wav: Path, mp3: Path, bitrate: int) -> None:
    # lame writes the encoder delay and padding into its header, which the game's decoder
    # (mpg123) honours: the decoded length equals the source length, so loops stay exact.
    run(["lame", "--quiet", "--noreplaygain", "-q", "2", "-m", "m", "--resample", "44.1",
         "-b", str(bitrate), str(pcm_wav), str(mp3)])
