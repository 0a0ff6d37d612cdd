#!/usr/bin/env python3
"""Upload and download against the simulated radio, paced at real line speed.

For each baud rate and direction prints the wall time of `pl46`, the floor
the wire and the protocol's fixed pauses allow, their ratio (target <= 1.03),
and the CPU time of `pl46` as a share of its wall time (target <= 3 %; a busy
wait would show here).

The radio starts in clone mode, so no handshake wait (the user switching the
radio on) is counted. Floors, in byte times (10 bits each):
  upload:   Send, then 104 x (132-byte block + ACK)
  download: the same read, then the mode change and 104 written blocks; each
            written block's ACK comes during the 500 ms pause that follows it,
            so the pauses (104 x 500 ms) and the 100 ms before the merge add on.

With --chunk N the simulated radio hands its bytes over N at a time, as a
UART's receive FIFO or a USB adapter does, rather than one by one.

usage: transfer_ratio.py [BUILD_DIR] [--baud 9600,38400] [--chunk N]
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

BLOCKS = 104
FRAME = 132


def floor_seconds(direction, baud):
    byte_time = 10.0 / baud
    read_bytes = 1 + BLOCKS * (FRAME + 1)
    if direction == "upload":
        return read_bytes * byte_time
    write_bytes = 1 + BLOCKS * FRAME
    return (read_bytes + write_bytes) * byte_time + BLOCKS * 0.5 + 0.1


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
    args = ([pl46, "upload", "--port", device, "-o", output, "--force"]
            if direction == "upload" else [pl46, "download", "--port", device, data])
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


def main():
    args = sys.argv[1:]
    bauds = [9600, 38400]
    chunk = 1
    if "--baud" in args:
        at = args.index("--baud")
        bauds = [int(b) for b in args[at + 1].split(",")]
        del args[at:at + 2]
    if "--chunk" in args:
        at = args.index("--chunk")
        chunk = int(args[at + 1])
        del args[at:at + 2]
    build = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "build")
    print("%-9s %6s %9s %9s %7s %8s" % ("transfer", "baud", "wall s", "floor s", "ratio",
                                        "cpu/wall"))
    with tempfile.TemporaryDirectory() as work:
        for baud in bauds:
            for direction in ("upload", "download"):
                wall, cpu = run(build, direction, baud, chunk, work)
                floor = floor_seconds(direction, baud)
                print("%-9s %6d %9.2f %9.2f %7.3f %7.2f%%" % (direction, baud, wall, floor,
                                                             wall / floor, 100.0 * cpu / wall))
                sys.stdout.flush()


if __name__ == "__main__":
    main()
