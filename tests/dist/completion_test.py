#!/usr/bin/env python3
"""The bash completion of ambrel-convert in a real interactive bash: keys are typed into a
terminal, Tab completes, and the command line that results is read back. bash-completion loads
the script from the installed tree given, as it does on a user's machine.

usage: completion_test.py ROOT   (ROOT/usr/bin/ambrel-convert and ROOT/usr/share/... installed)
"""
import os
import pty
import re
import select
import sys
import tempfile
import time

TIMEOUT = 20  # seconds to wait for one answer of the shell

# Keys typed (Tab at the end), and the command line expected after the completion.
CASES = [
    ("ambrel-convert Conc\t", r"ambrel-convert Concentration\ \("),
    ("ambrel-convert Concentration\\ \\(L\t", r"ambrel-convert Concentration\ \(Liquid\) "),
    ("ambrel-convert 'Concentration (M\t", "ambrel-convert 'Concentration (Molar)' "),
    ('ambrel-convert "Thermal\t', 'ambrel-convert "Thermal Conductance (buildings)" '),
    ("ambrel-convert distance naut\t", r"ambrel-convert distance Nautical\ miles "),
    # FROM TO VALUE: the first word may be a unit, and then so is the second.
    ("ambrel-convert nautical\t", r"ambrel-convert Nautical\ miles "),
    ("ambrel-convert mi Nautic\t", r"ambrel-convert mi Nautical\ miles "),
    ("ambrel-convert Distance Miles 'Astro\t", "ambrel-convert Distance Miles 'Astronomical Unit (AU)' "),
    # Two units share the start: the common part is completed, as the README shows.
    ("ambrel-convert 'Concentration (Liquid)' Grain\t", r"ambrel-convert 'Concentration (Liquid)' Grain/gallon\ \(U"),
    ("ambrel-convert --list 'Concentration (Liquid)' \t", "ambrel-convert --list 'Concentration (Liquid)' "),
    ("ambrel-convert --pre\t", "ambrel-convert --precision "),
    ("ambrel-convert --format s\t", "ambrel-convert --format scientific "),
    ("ambrel-convert --format fr\t", "ambrel-convert --format fraction "),
    ("ambrel-convert --den\t", "ambrel-convert --denominator "),
    ("ambrel-convert --denominator 6\t", "ambrel-convert --denominator 64 "),
    ("ambrel-convert --with\t", "ambrel-convert --with-units "),
    ("ambrel-convert --str\t", "ambrel-convert --strict "),
    ("ambrel-convert --dec\t", "ambrel-convert --decimal-comma "),
    ("ambrel-convert --strict mi Nautic\t", "ambrel-convert --strict mi Nautical\\ miles "),
    ("ambrel-convert --denominator 8 --with-units distance naut\t", r"ambrel-convert --denominator 8 --with-units distance Nautical\ miles "),
    # Custom names from the settings file, with characters the shell would otherwise expand.
    ("ambrel-convert Rock\t", r"ambrel-convert Rock\'n\ \$oll "),
    ('ambrel-convert "Rock\t', 'ambrel-convert "Rock\'n \\$oll" '),
    ("ambrel-convert Rock\\'n\\ \\$oll Distance Sm\t", r"ambrel-convert Rock\'n\ \$oll Distance Small\ \"one\" "),
    ("ambrel-convert --settings other.ini Oth\t", r"ambrel-convert --settings other.ini Other\ things "),
    ("ambrel-convert --settings ~/other.ini Oth\t", r"ambrel-convert --settings ~/other.ini Other\ things "),
]

SETTINGS = (
    "[Settings]\r\nCustom_1=Rock'n $oll\r\n"
    "[Rock'n $oll]\r\nCustomUnits=2\r\nCustomUnit_1=Distance\r\nCustomValue_1=1\r\n"
    'CustomUnit_2=Small "one"\r\nCustomValue_2=0.5\r\n'
)


class Shell:
    def __init__(self, root, home):
        environment = {
            "HOME": home,
            "XDG_CONFIG_HOME": home,
            "XDG_DATA_DIRS": os.path.join(root, "usr/share"),
            "PATH": os.path.join(root, "usr/bin") + ":/usr/bin:/bin",
            "LANG": "C.UTF-8",
            "TERM": "dumb",
            "INPUTRC": "/dev/null",
        }
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(home)
            os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], environment)
        self.output = ""

    def type(self, keys):
        os.write(self.fd, keys.encode())

    def wait_for(self, pattern, start):
        """The first match of `pattern` in the output after position `start`."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            match = re.compile(pattern).search(self.output, start)
            if match:
                return match
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise TimeoutError("no %r in the shell's output:\n%s" % (pattern, self.output[start:]))
            ready, _, _ = select.select([self.fd], [], [], remaining)
            if ready:
                self.output += os.read(self.fd, 65536).decode("utf-8", "replace")

    def close(self):
        self.type("\x01\x0bexit\n")
        os.waitpid(self.pid, 0)


def main():
    root = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as home:
        with open(os.path.join(home, "UnitConverter.INI"), "w", newline="") as settings:
            settings.write(SETTINGS)
        with open(os.path.join(home, "other.ini"), "w", newline="") as settings:
            settings.write("[Settings]\r\nCustom_1=Other things\r\n")
        shell = Shell(root, home)
        # Ctrl+X Ctrl+P prints the command line being edited between LINE< and >.
        shell.type(
            "PS1=; source /usr/share/bash-completion/bash_completion; "
            "bind 'set bell-style none'; "
            "bind -x '\"\\C-x\\C-p\": printf \"\\nLINE<%s>\\n\" \"$READLINE_LINE\"'; "
            "printf '%s\\n' RE''ADY\n"
        )
        position = shell.wait_for(r"READY\r?\n", 0).end()
        failures = 0
        for keys, expected in CASES:
            shell.type(keys + "\x18\x10")
            match = shell.wait_for(r"LINE<(.*)>\r?\n", position)
            position = match.end()
            if match.group(1) != expected:
                failures += 1
                print("FAIL: %r completed to %r, not %r" % (keys, match.group(1), expected))
            shell.type("\x01\x0b")  # clear the line for the next case
        shell.close()
    if failures:
        return 1
    print("completion: %d cases passed" % len(CASES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
