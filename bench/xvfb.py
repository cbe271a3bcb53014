"""A virtual X display (Xvfb) of a given size for the benchmark scripts, as
a context manager that gives the DISPLAY to set and stops the server after."""
import contextlib
import os
import subprocess


@contextlib.contextmanager
def virtual_display(width, height):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = os.read(read, 64).decode().strip()
    os.close(read)
    try:
        yield f":{display}"
    finally:
        xvfb.terminate()
        xvfb.wait()
