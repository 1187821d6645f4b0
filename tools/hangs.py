"""Tells a driver that hangs from one that a busy machine only slows down.

A process that waits for what never comes gets no processor time, and one caught in a loop gets it without end.
A process on a busy machine gets less of it, but some all the time. So these limits count the processor time
that the process has had, never the wall clock's seconds.
"""
import os
import queue
import subprocess
import time

# Without a moment of processor time for this long, a process is waiting for what will not come.
STILL_SECONDS = 120
# How often a waiting caller looks.
LOOK_SECONDS = 2


class Hang(Exception):
    pass


def processor_seconds(pid):
    """Of all the process's threads, or None once it has ended."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rpartition(")")[2].split()
    except (FileNotFoundError, ProcessLookupError):
        return None
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Watch:
    """Follows a process from now on, which may use `budget` seconds of processor time before it answers."""

    def __init__(self, pid, budget):
        self.pid = pid
        self.budget = budget
        self.first = self.last = processor_seconds(pid) or 0
        self.moved = time.monotonic()

    def check(self):
        """Raises Hang when the process has stood still too long, or has used up its budget."""
        used = processor_seconds(self.pid)
        if used is None:
            return
        if used > self.last:
            self.last, self.moved = used, time.monotonic()
        elif time.monotonic() - self.moved > STILL_SECONDS:
            raise Hang(f"hangs: it has had no processor time for {STILL_SECONDS} s")
        if used - self.first > self.budget:
            raise Hang(f"goes on without end: it has used {self.budget} s of processor time")


def await_answer(pid, budget, wait):
    """Gives what `wait` gives. It is called again each time it has given up after LOOK_SECONDS, as long as the
    process neither hangs nor passes `budget` seconds of processor time; then Hang is raised."""
    watch = Watch(pid, budget)
    while True:
        try:
            return wait()
        except (queue.Empty, subprocess.TimeoutExpired):
            watch.check()
