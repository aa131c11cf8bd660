#!/usr/bin/env python3
"""Kills the real game at random moments, and checks that it always starts again with no less than it had.

Offline, "had" is the last finished local save; online, where the cloud wins at the start, it is the last upload. The
game plays by itself on a location that is fully built, so what it has only grows. Nothing in it is bought while it
runs, so each of the figures below may only grow or stay.

Usage: kill_moments.py GAME BENCH KILLS SEED
"""

import gzip
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

LONGEST_START_SECONDS = 60
# Most kills fall while the game plays; some while it loads, or writes its first save.
LATEST_KILL_SECONDS = 12
POLL_SECONDS = 0.05


class Failure(Exception):
    pass


def progress_of(records):
    """What the player has, from the records of a save: (location, rooms' levels, upgrades, income, coins)."""
    main = json.loads(records["MAIN_DATA"])
    location = next(p["Value"] for p in main["_globalParams"] if p["Owner"] == 0 and p["Type"] == 8)
    params = json.loads(records["GAME_PARAMS"])["Items"]
    wallet = {p["Type"]: p["Value"] for p in params if p["Owner"] == 1}
    levels = sum(item["Level"] for item in json.loads(records["ITEMS"])["Items"])
    upgrades = len(json.loads(records["PROFITS"])["Data"])
    return {"location": location, "levels": levels, "upgrades": upgrades, "income": wallet.get(57, 0),
            "coins": wallet.get(1, 0)}


def read_only(path):
    return sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5)


def local_save(data):
    """The records of the last finished local save, or None before the first."""
    path = os.path.join(data, "preferences.db")
    if not os.path.exists(path):
        return None
    for attempt in range(50):
        try:
            with read_only(path) as db:
                rows = dict(db.execute("SELECT key, value FROM preferences"))
            return rows if "MAIN_DATA" in rows else None
        except sqlite3.OperationalError:
            time.sleep(POLL_SECONDS)
    raise Failure("the local save could not be read")


def last_upload(data):
    with read_only(os.path.join(data, "server", "server.db")) as db:
        row = db.execute("SELECT data FROM snapshots WHERE event = '' ORDER BY id DESC LIMIT 1").fetchone()
    snapshot = json.loads(row[0])
    return json.loads(gzip.decompress(bytes(snapshot["SystemsDataBytes"])))


def require_no_less(now, before, what):
    for key, value in before.items():
        if now[key] < value:
            raise Failure(f"the game started with less than {what}: {key} {now[key]} < {value} ({now} < {before})")


class Run:
    """One way of playing, on its own data folder: offline, or against the game's own stand-in."""

    def __init__(self, name, game, data, online, kills, seed):
        self.name, self.game, self.data, self.online, self.kills = name, game, data, online, kills
        self.random = random.Random(seed)
        self.failure = None
        self.started = 0
        self.log = os.path.join(data, "game.log")

    def baseline(self):
        records = last_upload(self.data) if self.online else local_save(self.data)
        return progress_of(records)

    def launch(self):
        command = [self.game, "--data-dir", self.data, "--settings", os.path.join(self.data, "settings.json")]
        if not self.online:
            command.append("--offline")
        environment = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        with open(self.log, "w") as log:
            return subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=environment)

    def kill_once(self, number, must_start):
        before = self.baseline()
        what = "its last upload" if self.online else "its last local save"
        untouched = local_save(self.data)
        moment = self.random.uniform(0, LATEST_KILL_SECONDS)
        process = self.launch()
        start = time.monotonic()
        saved = False
        while True:
            elapsed = time.monotonic() - start
            if process.poll() is not None:
                raise Failure(f"kill {number}: the game ended by itself, with {process.returncode}; "
                              f"its output:\n{open(self.log).read()[-3000:]}")
            if not saved:
                records = local_save(self.data)
                if records is not None and records != untouched:
                    require_no_less(progress_of(records), before, what)
                    saved = True
            if elapsed >= moment and (saved or not must_start):
                break
            if elapsed > LONGEST_START_SECONDS:
                raise Failure(f"kill {number}: no save within {LONGEST_START_SECONDS} s of the launch; its output:\n"
                              f"{open(self.log).read()[-3000:]}")
            time.sleep(POLL_SECONDS)
        process.send_signal(signal.SIGKILL)
        process.wait()
        self.started += saved
        return saved

    def run(self):
        try:
            must_start = False
            for number in range(1, self.kills + 1):
                # A launch that was killed before it saved proves nothing, so the next one must get that far.
                must_start = not self.kill_once(number, must_start)
            # The last one too.
            self.kill_once(self.kills + 1, True)
        except Exception as failure:  # noqa: BLE001 - any failure of the run is reported with its seed
            self.failure = failure


def main():
    game, bench, kills, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    print(f"seed {seed} (repeat with TILLSIDE_SOAK_SEED={seed})", flush=True)
    root = tempfile.mkdtemp(prefix="tillside-kills-")
    try:
        prepared = os.path.join(root, "prepared")
        environment = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        subprocess.run([bench, "prepare", prepared], check=True, env=environment, stdout=subprocess.DEVNULL)
        runs = []
        for name, online in (("offline", False), ("online", True)):
            data = os.path.join(root, name)
            shutil.copytree(prepared, data)
            runs.append(Run(name, game, data, online, kills // 2, seed + online))
        started = time.monotonic()
        threads = [threading.Thread(target=run.run) for run in runs]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for run in runs:
            outcome = f"failed: {run.failure}" if run.failure else "ok"
            print(f"{run.name}: {run.kills} kills, {run.started} launches seen saving, {outcome}")
        print(f"{time.monotonic() - started:.0f} s")
        if any(run.failure for run in runs):
            print(f"repeat with TILLSIDE_SOAK_SEED={seed}")
            return 1
        return 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
