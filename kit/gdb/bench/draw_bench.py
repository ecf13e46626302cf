#!/usr/bin/env python3
"""Times `draw` on a long list in gdb, side by side with a plain walk of the
same list through gdb values (one field read at a time), in the same gdb.

    draw_bench.py --structures structures.py --program gdb_sll [--emulator=qemu-i386]
                  [--nodes 20000] [--repeat 5]

Prints the best time of each over the repeats, in seconds.
"""

import argparse
import socket
import subprocess

MEASURE = r"""
python
import time
import gdb

def best(action, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        action()
        times.append(time.perf_counter() - start)
    return min(times)

def draw():
    gdb.execute("draw head", to_string=True)

def plain_walk():
    count = 0
    node = gdb.parse_and_eval("head")
    while int(node) != 0:
        node["data"]
        node = node["next"]
        count += 1

picture = gdb.execute("draw head", to_string=True)
print("picture: " + picture.strip())
print("draw head:            %.3f s" % best(draw, REPEAT))
print("walk through values:  %.3f s" % best(plain_walk, REPEAT))
end
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--structures", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--nodes", type=int, default=20000)
    parser.add_argument("--repeat", type=int, default=5)
    options = parser.parse_args()

    args = [str(v) for v in range(1, options.nodes + 1)]
    script = MEASURE.replace("REPEAT", str(options.repeat))
    gdb = ["gdb", "-batch", "-nx", "-ex", "source " + options.structures,
           "-ex", "file " + options.program, "-ex", "break drawn_here"]
    stub = None
    if options.emulator:
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        stub = subprocess.Popen([options.emulator, "-g", str(port), options.program] + args)
        gdb += ["-ex", "target remote 127.0.0.1:%d" % port, "-ex", "continue"]
    else:
        gdb += ["-ex", "run"]
    gdb += ["-ex", "up"]
    with open("/tmp/draw_bench_%d.gdb" % id(options), "w") as out:
        out.write(script)
        path = out.name
    gdb += ["-x", path]
    if not options.emulator:
        gdb += ["--args", options.program] + args
    done = subprocess.run(gdb, capture_output=True, text=True)
    if stub is not None:
        stub.kill()
        stub.wait()
    for line in done.stdout.splitlines():
        if line.startswith(("picture:", "draw head:", "walk through")):
            print(line)
    if done.returncode != 0:
        print(done.stderr)


if __name__ == "__main__":
    main()
