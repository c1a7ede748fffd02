"""Brings a finished mix to its kind's loudness and writes the MP3."""

from dataclasses import dataclass
from pathlib import Path

from .audiotools import Levels, ToolError, encode_mp3, measure, sox


@dataclass(frozen=True)
class LevelTarget:
    kind: str
    # Effects and voices are judged by their loudest 50 ms (they are short and mostly
    # transient); music by its RMS over the whole loop, a little under the effects so that
    # hits and voices stand out over it.
    loudness_db: float
    by_rms_peak: bool
    bitrate: int
    ceiling_db: float = -1.0
    # How far from its loudness a sound may end up after levelling.
    tolerance_db: float = 1.5

    def loudness(self, levels: Levels) -> float:
        return levels.rms_peak_db if self.by_rms_peak else levels.rms_db


EFFECT = LevelTarget("effect", loudness_db=-14.0, by_rms_peak=True, bitrate=112)
VOICE = LevelTarget("voice", loudness_db=-14.0, by_rms_peak=True, bitrate=96)
MUSIC = LevelTarget("music", loudness_db=-20.0, by_rms_peak=False, bitrate=128)


# A fast look-ahead compressor for the spiky transients (a plosive, a crack) that stand far
# above the body of a sound: above a knee just over the loudest 50 ms it lets through a third
# of the rise, so the body can reach the loudness without the peaks passing the ceiling. It
# works at the sound's own level, since sox clips anything pushed past full scale.
_KNEE_OVER_BODY_DB = 2.0
_LIMIT_PASSES = 3


def _limiter(levels: Levels) -> tuple[str, ...]:
    knee = min(-1.0, levels.rms_peak_db + _KNEE_OVER_BODY_DB)
    top = knee + (0.0 - knee) / 3.0
    return ("compand", "0.002,0.06", f"3:{knee:.2f},{knee:.2f},0,{top:.2f}", "0", "-90",
            "0.002")


def _gain_within_ceiling(levels: Levels, target: LevelTarget) -> tuple[float, bool]:
    """The gain that brings the loudness to the target, and whether its peaks then fit."""
    gain = target.loudness_db - target.loudness(levels)
    return gain, levels.peak_db + gain <= target.ceiling_db


def level_and_encode(mix: Path, mp3: Path, target: LevelTarget) -> Levels:
    """Scales the mix to the target loudness, never past the peak ceiling, and encodes it.

    Returns the levels of the levelled PCM that went into the encoder."""
    levels = measure(mix)
    if not levels.audible():
        raise ToolError("the recipe made only silence")
    source = mix
    for limit_pass in range(_LIMIT_PASSES):
        if _gain_within_ceiling(levels, target)[1]:
            break
        limited = mix.with_suffix(f".limited{limit_pass}.wav")
        sox(str(source), str(limited), *_limiter(levels))
        source, levels = limited, measure(limited)
    gain = min(_gain_within_ceiling(levels, target)[0], target.ceiling_db - levels.peak_db)
    pcm = mix.with_suffix(".pcm.wav")
    sox(str(source), "-b", "16", "-e", "signed-integer", str(pcm), "gain", f"{gain:.3f}")
    result = measure(pcm)
    shortfall = target.loudness_db - target.loudness(result)
    if abs(shortfall) > target.tolerance_db:
        raise ToolError(f"{shortfall:.1f} dB under the {target.kind} loudness of "
                        f"{target.loudness_db} dB even after limiting; tame its peaks")
    encode_mp3(pcm, mp3, target.bitrate)
    return result
