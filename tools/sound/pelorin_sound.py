#!/usr/bin/env python3
"""pelorin_sound: makes the game's effects, voices and music from the recipes in assets/sound.

    pelorin_sound.py --sources DIR --out DIR --cache DIR [--jobs N]

Only outputs whose recipe, voice or tool changed are made again; the rest are left as they are.
"""

import argparse
import hashlib
import os
import sys
from pathlib import Path

from soundtool.audiotools import ToolError, run
from soundtool.sound_builder import SoundBuilder
from soundtool.sound_sources import sound_jobs


def tool_stamp() -> str:
    """This tool's code and the versions of the programs it drives: either may change a sound."""
    digest = hashlib.sha256()
    here = Path(__file__).resolve().parent
    for source in sorted([here / "pelorin_sound.py", *(here / "soundtool").glob("*.py")]):
        digest.update(source.read_bytes())
    for version in (["sox", "--version"], ["lame", "--version"], ["espeak-ng", "--version"]):
        digest.update(run(version).stdout.splitlines()[0].encode("utf-8"))
    return digest.hexdigest()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sources", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--cache", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    options = parser.parse_args()
    try:
        jobs = sound_jobs(options.sources)
        builder = SoundBuilder(jobs, options.out, options.cache, tool_stamp(),
                               max(1, options.jobs))
    except ToolError as error:
        print(f"sound: {error}", file=sys.stderr)
        return 1
    report = builder.build()
    for failure in report.failures:
        print(f"sound: {failure}", file=sys.stderr)
    print(f"sound: {report.made} made, {report.unchanged} unchanged, {report.removed} removed"
          + (f", {len(report.failures)} failed" if report.failures else ""))
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
