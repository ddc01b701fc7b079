#!/usr/bin/env python3
"""Another writer of the settings file, as a careful tool would be: while
the program PID runs (and at least MIN times), under the data folder's lock
the file is read, an entry tool-N added and the file replaced whole.
Prints how many entries it wrote.

    settings_writer.py DATA_DIR LOCK_FILE PID [MIN]

LOCK_FILE is the lock the program takes: on Windows (under Wine, whose
locks are the system's record locks) the folder's folder.lock, its first
byte."""
import fcntl
import os
import sys
import time


def main():
    data, lock_name, pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
    least = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    path = os.path.join(data, "settings.xml")
    lock = os.open(os.path.join(data, lock_name), os.O_RDWR | os.O_CREAT, 0o600)
    written = 0
    while written < least or os.path.exists(f"/proc/{pid}"):
        fcntl.lockf(lock, fcntl.LOCK_EX, 1, 0)
        with open(path) as f:
            text = f.read()
        end = text.find("</defaults>")
        if end < 0:
            sys.exit(f"settings_writer: no </defaults> in {path}: {text!r}")
        text = text[:end] + f'  <entry key="tool-{written}" type="int" value="1" />\n' + text[end:]
        with open(path + ".tool", "w") as f:
            f.write(text)
        os.rename(path + ".tool", path)
        fcntl.lockf(lock, fcntl.LOCK_UN, 1, 0)
        written += 1
        time.sleep(0.002)
    print(written)


main()
