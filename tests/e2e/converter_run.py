"""One run of the built program as a separate process, with a settings folder of its own."""

import os
import subprocess
import tempfile
from pathlib import Path

import x_desktop

MAIN_TITLE = "Ambrel Unit Converter"
START_SECONDS = 30  # a cold start on a loaded machine
STEP_SECONDS = 15


def environment_with(changes):
    """The suite's environment with `changes` made: a variable named with None is removed."""
    env = dict(os.environ)
    for name, value in (changes or {}).items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


class ConverterRun:
    def __init__(self, program, settings=None, start_seconds=START_SECONDS, environment=None):
        """program: the program's path, or a command that ends by executing it (its process id
        is then the program's). environment: variables to set (a value) or remove (None)."""
        self._start_seconds = start_seconds
        self._folder = tempfile.TemporaryDirectory(prefix="ambrel-e2e-")
        root = Path(self._folder.name)
        self.config = root / "config"
        self.config.mkdir()
        runtime = root / "runtime"
        runtime.mkdir(mode=0o700)
        self.settings_path = self.config / "UnitConverter.INI"
        if settings is not None:
            self.settings_path.write_bytes(settings)
        self._log_path = root / "program.log"
        self._log = open(self._log_path, "wb")
        env = dict(environment_with(environment), XDG_CONFIG_HOME=str(self.config), XDG_RUNTIME_DIR=str(runtime),
                   QT_QPA_PLATFORM="xcb")
        command = [program] if isinstance(program, (str, Path)) else list(program)
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)

    def messages(self):
        self._log.flush()
        return self._log_path.read_text(errors="replace").strip() or "(none)"

    def check_running(self):
        """Fails at once when the program has ended."""
        status = self.process.poll()
        if status is not None:
            raise AssertionError(f"the program ended (status {status}); its messages: {self.messages()}")

    def main_window(self):
        """Waits for the one main window to be mapped and to have the keyboard focus."""
        window = x_desktop.wait_for(
            "the main window to be mapped",
            lambda: self.only_window(MAIN_TITLE), self._start_seconds, check=self.check_running,
            detail=lambda: f"main windows {self.windows_titled(MAIN_TITLE)}")
        self.wait_active(window, "the main window")
        return window

    def windows_titled(self, title):
        return x_desktop.windows(self.process.pid, title)

    def only_window(self, title):
        found = self.windows_titled(title)
        return found[0] if len(found) == 1 else None

    def wait_active(self, window, what):
        x_desktop.wait_for(f"{what} ({hex(window)}) to be the active window",
                           lambda: x_desktop.active_window() == window, STEP_SECONDS,
                           check=self.check_running,
                           detail=lambda: f"active window {x_desktop.active_window()!r}")

    def wait_popup_menu(self):
        return x_desktop.wait_for("a menu to drop down", lambda: x_desktop.popup_menus(self.process.pid),
                                  STEP_SECONDS, check=self.check_running)

    def popup_menus_shown(self):
        return x_desktop.popup_menus(self.process.pid)

    def wait_settings(self, what, probe):
        """Waits until the settings file satisfies probe(entries)."""
        return x_desktop.wait_for(f"the settings file to hold {what}", lambda: probe(self.entries()),
                                  STEP_SECONDS, check=self.check_running,
                                  detail=lambda: str(self.entries()))

    def wait_exit(self):
        try:
            return self.process.wait(STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"timed out after {STEP_SECONDS} s waiting for the program to end") from None

    def entries(self):
        """Every key of the settings file in file order, as ("section/key", value)."""
        if not self.settings_path.exists():
            return []
        data = self.settings_path.read_bytes()
        if data.count(b"\n") != data.count(b"\r\n") or (data and not data.endswith(b"\r\n")):
            raise AssertionError(f"the settings file has a line not ended by CR LF: {data!r}")
        found, section = [], ""
        for line in data.decode("cp1252").split("\r\n"):
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif "=" in line:
                key, value = line.split("=", 1)
                found.append((f"{section}/{key}", value))
        return found

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._log.close()
        self._folder.cleanup()
