#!/usr/bin/env python3
"""Upload and download against the simulated radio, paced at real line speed.

For each baud rate and direction prints the median wall time of `pl46` over
the runs, the floor the wire and the protocol's fixed pauses allow, their
ratio (target <= 1.01), and the median CPU time of `pl46` as a share of its
wall time (target <= 1 %; a busy wait, or a wake-up per byte, shows here).
`pl46` is told the same line speed the simulated radio keeps.

The radio starts in clone mode, so no handshake wait (the user switching the
radio on) is counted. The floor counts every byte on the wire once, at 10 bit
times a byte, and the pauses the program must keep; each byte the computer
sends comes back as its echo while it reaches the radio, so an echo costs no
time of its own:
  upload:   Send, then 104 x (132-byte block from the radio + our ACK)
  download: the same read; then the 100 ms pause before the merge, the mode
            change and 104 x (132-byte block + the 500 ms pause before its
            answer); the radio's ACK arrives during that pause.
What lies above it is ours: waking late, our own work between the bytes, and
writing the files at the end. The simulated radio answers each byte at the
time it would have arrived and runs at real-time priority when allowed, so
its own lateness is small.

With --chunk N the simulated radio hands its bytes over N at a time, as a
UART's receive FIFO or a USB adapter does, rather than one by one.

usage: transfer_ratio.py [BUILD_DIR] [--baud 9600,38400] [--chunk N] [--runs N]
"""
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

BLOCKS = 104
FRAME = 132
ANSWER_PAUSE = 0.5
MERGE_PAUSE = 0.1


def floor_seconds(direction, baud):
    byte_time = 10.0 / baud
    read_bytes = 1 + BLOCKS * (FRAME + 1)
    if direction == "upload":
        return read_bytes * byte_time
    write_bytes = 1 + BLOCKS * FRAME
    return (read_bytes + write_bytes) * byte_time + BLOCKS * ANSWER_PAUSE + MERGE_PAUSE


def run(build, direction, baud, chunk, work):
    radiosim = os.path.join(build, "tools", "radiosim", "radiosim")
    pl46 = os.path.join(build, "src", "cli", "pl46")
    data = os.path.join(work, "settings.L46")
    if not os.path.exists(data):
        subprocess.run([pl46, "new", "-o", data], check=True)
    sim = subprocess.Popen([radiosim, "--clone-mode", "--once", "--baud", str(baud),
                            "--chunk", str(chunk), "--realtime"],
                           stdout=subprocess.PIPE, text=True)
    device = sim.stdout.readline().strip()
    output = os.path.join(work, "up-%d.L46" % baud)
    line = ["--port", device, "--baud", str(baud)]
    args = ([pl46, "upload"] + line + ["-o", output, "--force"]
            if direction == "upload" else [pl46, "download"] + line + [data])
    env = dict(os.environ, XDG_DATA_HOME=work)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    result = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    sim.wait(timeout=10)
    if result.returncode != 0:
        sys.exit("%s at %d baud failed: %s" % (direction, baud, result.stderr.strip()))
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def take_option(args, name, default):
    if name not in args:
        return default
    at = args.index(name)
    value = args[at + 1]
    del args[at:at + 2]
    return value


def main():
    args = sys.argv[1:]
    bauds = [int(b) for b in take_option(args, "--baud", "9600,38400").split(",")]
    chunk = int(take_option(args, "--chunk", "1"))
    runs = int(take_option(args, "--runs", "1"))
    build = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "build")
    print("load at start: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    print("%-9s %6s %9s %9s %7s %8s  (medians of %d runs)" % (
        "transfer", "baud", "wall s", "floor s", "ratio", "cpu/wall", runs))
    with tempfile.TemporaryDirectory() as work:
        for baud in bauds:
            for direction in ("upload", "download"):
                walls = []
                shares = []
                for _ in range(runs):
                    wall, cpu = run(build, direction, baud, chunk, work)
                    walls.append(wall)
                    shares.append(100.0 * cpu / wall)
                wall = statistics.median(walls)
                floor = floor_seconds(direction, baud)
                print("%-9s %6d %9.2f %9.2f %7.3f %7.2f%%" % (
                    direction, baud, wall, floor, wall / floor, statistics.median(shares)))
                sys.stdout.flush()
    print("load at end: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
