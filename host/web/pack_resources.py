#!/usr/bin/env python3
"""Packs a native build's resource folder for the browser into two packs mounted at /res:
start (every data file, and the pictures, sounds and fonts the start list names: what the title
needs) and later (the rest, which the page fetches once the game is up)."""
import argparse
import os
import shutil
import subprocess
import sys

MEDIA = (".png", ".jpg", ".mp3", ".ttf")


def read_list(path):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def stage(resources, start_names, work):
    packs = {"start": os.path.join(work, "start"), "later": os.path.join(work, "later")}
    for folder in packs.values():
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    missing = set(start_names)
    for top, _, files in os.walk(resources, followlinks=True):
        for name in files:
            source = os.path.join(top, name)
            relative = os.path.relpath(source, resources)
            starts = not name.lower().endswith(MEDIA) or relative in start_names
            missing.discard(relative)
            target = os.path.join(packs["start" if starts else "later"], relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
    if missing:
        sys.exit("pack_resources: not in %s: %s" % (resources, ", ".join(sorted(missing))))
    return packs


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--start-list", required=True)
    parser.add_argument("--packager", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    if not os.path.isdir(args.resources):
        sys.exit("pack_resources: no resource folder %s: build the native game first" % args.resources)
    packs = stage(args.resources, read_list(args.start_list), args.work)
    for name, folder in packs.items():
        # Its reminder to build with a file system (we do) is shown only when it fails.
        done = subprocess.run([sys.executable, args.packager, os.path.join(args.out, name + ".data"),
                               "--preload", folder + "@/res", "--no-node",
                               "--js-output=" + os.path.join(args.out, name + ".js")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            sys.exit("pack_resources: the packager failed:\n" + done.stderr)


if __name__ == "__main__":
    main()
