"""The program as a person at a terminal meets it: run in a pseudo-terminal,
typed at key by key, its screen read back.

Usage: terminal_session_test.py PROGRAM LEXICON_FILE [unittest arguments]

Each session runs the program under a small launcher in the terminal's own
session, as a shell runs a job: in a process group of its own in the
foreground, so that typed Ctrl-C and Ctrl-Z reach it and a stop really
stops it. The launcher reports what became of the program on a pipe.
"""

import fcntl
import os
import re
import select
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

PROGRAM = ""
LEXICON = ""
TIMEOUT = 10.0

MENU_PROMPT = b" Press 1-7 <enter> (or <Enter> to quit): "
WORD_PROMPT = b" Type in word in tlhIngan (or Enter to return): "
SEARCH_PROMPT = b" Enter word in English (or Enter to return): "
VIEW_PROMPT = b" File to view (or <Enter> to return): "
PAUSE = b" Press any key to continue..."
CHARTS_PROMPT = b"  Type in number <enter>(or <enter>): "
UP = b"\x1b[A"


def launch(status_fd, argv):
    """The launcher: the terminal's session leader, which runs the program
    as its foreground job and reports its stops and its end."""
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    go_read, go_write = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.read(go_read, 1)  # the terminal is the job's before it reads
        os.execv(argv[0], argv)
    os.setpgid(pid, pid)
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(0, pid)
    os.write(go_write, b"x")
    os.write(status_fd, b"pid %d\n" % pid)
    while True:
        _, status, usage = os.wait4(pid, os.WUNTRACED | os.WCONTINUED)
        if os.WIFSTOPPED(status):
            os.write(status_fd, b"stopped\n")
        elif os.WIFCONTINUED(status):
            os.write(status_fd, b"continued\n")
        elif os.WIFSIGNALED(status):
            os.write(status_fd, b"peak %d\nsignal %d\n" % (usage.ru_maxrss, os.WTERMSIG(status)))
            return
        else:
            os.write(status_fd, b"peak %d\nexit %d\n" % (usage.ru_maxrss, os.WEXITSTATUS(status)))
            return


def set_rows(fd, rows, columns=80):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


class Session:
    """One run of the program in a fresh pseudo-terminal."""

    def __init__(self, folder, args=(), rows=24, env=None, stdout=None, columns=80):
        self.master, self.slave = os.openpty()
        set_rows(self.slave, rows, columns)
        self.mode_before = termios.tcgetattr(self.slave)
        status_read, status_write = os.pipe()
        self.launcher = subprocess.Popen(
            [sys.executable, os.path.abspath(__file__), "--launch", str(status_write), PROGRAM, *args],
            stdin=self.slave, stdout=self.slave if stdout is None else stdout, stderr=self.slave,
            cwd=folder, env=env, start_new_session=True, pass_fds=(status_write,))
        os.close(status_write)
        self.status = os.fdopen(status_read, "rb", buffering=0)
        self.screen = b""
        self.seen = 0
        self.peak_kb = None
        self.pid = int(self.event().split()[1])

    def close(self):
        if self.launcher.poll() is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.launcher.wait(TIMEOUT)
        self.status.close()
        os.close(self.master)
        os.close(self.slave)

    def event(self):
        """The launcher's next report: "stopped", "exit N", "signal N"...
        Before an end it reports the program's peak resident memory in
        kilobytes, kept as `peak_kb`."""
        ready, _, _ = select.select([self.status], [], [], TIMEOUT)
        if not ready:
            raise AssertionError("the program neither ended nor stopped; screen:\n%r" % self.screen)
        report = self.status.readline().decode().strip()
        if report.startswith("peak "):
            self.peak_kb = int(report.split()[1])
            report = self.status.readline().decode().strip()
        return report

    def read_screen(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if ready:
            self.screen += os.read(self.master, 65536)
        return bool(ready)

    def expect(self, text):
        """Waits until `text` shows after what was expected last; returns
        what came before it."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            at = self.screen.find(text, self.seen)
            if at >= 0:
                before = self.screen[self.seen:at]
                self.seen = at + len(text)
                return before
            if time.monotonic() > deadline or not self.read_screen(deadline - time.monotonic()):
                raise AssertionError("%r never showed; after the last text came:\n%r" %
                                     (text, self.screen[self.seen:]))

    def settle(self):
        """Reads until the program has written nothing for a moment."""
        while self.read_screen(0.2):
            pass

    def type(self, keys):
        os.write(self.master, keys)

    def mode(self):
        return termios.tcgetattr(self.slave)

    def wait_for_line_editor(self):
        """Waits until the program reads keys one at a time: a line typed
        while the terminal is still in canonical mode is cut by the kernel
        at its line bound (4 KiB) before the program sees it."""
        deadline = time.monotonic() + TIMEOUT
        while self.mode()[3] & termios.ICANON:
            if time.monotonic() > deadline:
                raise AssertionError("the terminal never left canonical mode")
            time.sleep(0.005)


class TerminalTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="dralvex-terminal-")
        self.state = os.path.join(self.folder, "state")
        shutil.copy(LEXICON, os.path.join(self.folder, "zev.lex"))
        self.sessions = []

    def tearDown(self):
        for session in self.sessions:
            session.close()
        shutil.rmtree(self.folder)

    def environment(self, **changes):
        # Plain text unless a test asks for colour.
        env = {"PATH": "/usr/bin:/bin", "TERM": "xterm", "HOME": self.folder, "XDG_STATE_HOME": self.state,
               "NO_COLOR": "1"}
        # A sanitized build's options reach the program it runs.
        env.update({name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")})
        env.update(changes)
        return {name: value for name, value in env.items() if value is not None}

    def start(self, args=(), rows=24, stdout=None, columns=80, **env):
        session = Session(self.folder, args, rows, self.environment(**env), stdout, columns)
        self.sessions.append(session)
        return session

    def start_menu(self, **options):
        session = self.start(**options)
        session.expect(MENU_PROMPT)
        return session

    def write_file(self, name, text):
        with open(os.path.join(self.folder, name), "w") as file:
            file.write(text)

    def assert_exit(self, session, status="exit 0"):
        self.assertEqual(session.event(), status)
        self.assertEqual(session.mode(), session.mode_before)


class LineEditing(TerminalTest):
    def test_editing_keys_make_the_line_that_is_analysed(self):
        cases = [
            (b"Qaplx\x7fa'", "Backspace"),
            (b"pla'\x01Qa", "Ctrl-A, then typed at the start"),
            (b"Qap'" + b"\x1b[D" + b"la", "Left, then typed before the last letter"),
            (b"pla'\x1b[HQa", "Home"),
            (b"Qapl\x01\x05a'", "Ctrl-A, Ctrl-E"),
            (b"Qapla'xyz\x1b[D\x1b[D\x1b[D\x0b", "Ctrl-K after three Lefts"),
            (b"Qapla'xyz\x1b[D\x1b[D\x1b[D\x1b[3~\x1b[3~\x1b[3~", "Delete"),
            (b"junk\x15Qapla'", "Ctrl-U"),
            (b"Qapla' junk\x17", "Ctrl-W"),
            (b"Qap\x0cla'", "Ctrl-L"),
            (b"Qapla'" + UP + b"\x1b[B", "Up and Down at the newest line"),
        ]
        session = self.start_menu()
        session.type(b"1\r")
        session.expect(WORD_PROMPT)
        for keys, name in cases:
            with self.subTest(name):
                session.type(keys + b"\r")
                before = session.expect(b" N: Qapla':  success")
                self.assertNotIn(b" X: ", before)
                session.expect(WORD_PROMPT)
        session.type(b"\r")
        session.expect(MENU_PROMPT)
        session.type(b"\r")
        self.assert_exit(session)

    def test_ctrl_l_redraws_the_prompt_and_the_line(self):
        session = self.start_menu()
        session.type(b"1\r")
        session.expect(WORD_PROMPT)
        session.type(b"Qap\x0c")
        session.expect(b"\x1b[H")  # the screen cleared
        session.expect(WORD_PROMPT.strip() + b" Qap")


    def test_a_resize_while_a_line_is_typed_keeps_the_line(self):
        session = self.start_menu()
        session.type(b"1\r")
        session.expect(WORD_PROMPT)
        session.type(b"Qap")
        session.settle()
        set_rows(session.master, 12, 60)
        session.settle()
        session.type(b"la'\r")
        session.expect(b" N: Qapla':  success")


class History(TerminalTest):
    def test_up_recalls_the_last_line_of_the_same_dialog_in_this_run_and_the_next(self):
        session = self.start_menu()
        session.type(b"1\r")
        session.expect(WORD_PROMPT)
        session.type(b"Sop\r")
        session.expect(b" V: Sop:   eat")
        session.type(UP + b"\r")
        session.expect(b" V: Sop:   eat")
        session.type(b"\r")
        session.expect(MENU_PROMPT)
        session.type(b"\r")
        self.assert_exit(session)

        path = os.path.join(self.state, "dralvex", "history")
        self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o600)
        # The menu recalls its own choice, 1, and the translation its line.
        session = self.start_menu()
        session.type(UP + b"\r")
        session.expect(WORD_PROMPT)
        session.type(UP + b"\r")
        session.expect(b" V: Sop:   eat")

    def history_file(self):
        return os.path.join(self.state, "dralvex", "history")

    def test_a_huge_history_file_costs_only_its_end_and_a_long_line_is_not_kept(self):
        # The peak of a run without a history file, for comparison: what
        # wait4 reports includes the launcher's own before the program.
        session = self.start_menu(XDG_STATE_HOME=os.path.join(self.folder, "elsewhere"))
        session.type(b"\r")
        self.assert_exit(session)
        without = session.peak_kb
        os.makedirs(os.path.dirname(self.history_file()), mode=0o700)
        with open(self.history_file(), "wb") as history:
            history.truncate(400 << 20)  # 400 MiB of NUL bytes, with no disk behind them
            history.seek(0, os.SEEK_END)
            history.write(b"\nt Sop\n")
        session = self.start_menu()
        session.type(b"1\r")
        session.expect(WORD_PROMPT)
        session.type(UP + b"\r")
        session.expect(b" V: Sop:   eat")
        session.expect(WORD_PROMPT)
        long_line = b"Qapla' " * 1000  # over 4 KiB: recalled neither now nor later
        session.wait_for_line_editor()
        session.type(long_line + b"\r")
        session.expect(WORD_PROMPT)
        session.type(b"\r\r")
        self.assert_exit(session)
        self.assertLess(session.peak_kb - without, 2 * 1000, "the 400 MiB were read")
        # The file is written anew only once an append finds it past its
        # bound: now, to its last lines.
        self.assertLess(os.path.getsize(self.history_file()), 64 * 1024)
        with open(self.history_file(), "rb") as history:
            self.assertEqual(history.read(), b"t Sop\nm 1\n")

    def test_two_programs_at_terminals_keep_each_others_lines(self):
        first, second = self.start_menu(), self.start_menu()
        first.type(b"1\rSop\r")
        first.expect(b" V: Sop:   eat")
        first.expect(WORD_PROMPT)
        second.type(b"3\r")
        second.expect(SEARCH_PROMPT)
        second.type(b"water\r")
        second.expect(b" N: bIQ: water")
        second.expect(SEARCH_PROMPT)
        first.type(b"QaH\r")
        first.expect(b" V: QaH:   help")
        first.expect(WORD_PROMPT)
        for session in (first, second):
            session.type(b"\r\r")
            self.assert_exit(session)
        with open(self.history_file(), "rb") as history:
            self.assertEqual(history.read(), b"m 1\nt Sop\nm 3\ns water\nt QaH\n")
        # A third recalls the newest line of each dialog, whoever typed it.
        third = self.start_menu()
        third.type(UP + b"\r")
        third.expect(SEARCH_PROMPT)
        third.type(UP + b"\r")
        third.expect(b" N: bIQ: water")

    def test_without_a_place_for_it_nothing_is_kept_and_nothing_is_said(self):
        session = self.start_menu(HOME=None, XDG_STATE_HOME=None)
        session.type(b"1\rSop\r")
        session.expect(b" V: Sop:   eat")
        session.expect(WORD_PROMPT)
        session.type(b"\r\r")
        self.assert_exit(session)
        self.assertFalse(os.path.exists(self.state))
        self.assertNotIn(b"dralvex:", session.screen)


class Pager(TerminalTest):
    LINES = "".join("line %02d\n" % n for n in range(1, 41))

    def view(self, rows, columns=80, lines=LINES):
        self.write_file("forty.txt", lines)
        session = self.start_menu(rows=rows, columns=columns)
        session.type(b"5\r")
        session.expect(VIEW_PROMPT)
        session.type(b"forty.txt\r")
        return session

    def expect_screen(self, session, last_line):
        """Waits for the pause; the screen before it ends at `last_line`."""
        shown = session.expect(PAUSE)
        self.assertIn(b"line %02d\r\n" % last_line, shown)
        self.assertNotIn(b"line %02d" % (last_line + 1), shown)
        return shown

    def test_a_screen_is_all_rows_but_one_and_q_or_esc_returns_to_the_menu(self):
        for key in [b"q", b"\x1b"]:
            with self.subTest(key=key):
                session = self.view(rows=15)
                self.expect_screen(session, 14)
                session.type(key)
                self.assertNotIn(b"line 15", session.expect(MENU_PROMPT))
                session.type(b"\r")
                self.assert_exit(session)

    def test_a_line_wider_than_the_window_takes_the_rows_it_wraps_to(self):
        # 70 columns a line in a window 60 wide: two rows each, seven lines on the 14 rows.
        wide = "".join("line %02d %s\n" % (n, "x" * 62) for n in range(1, 41))
        session = self.view(rows=15, columns=60, lines=wide)
        shown = session.expect(PAUSE)
        self.assertIn(b"line 07 ", shown)
        self.assertNotIn(b"line 08", shown)
        self.assertIn(b"line 01", shown)
        session.type(b"q")
        session.expect(MENU_PROMPT)

    def test_any_key_shows_the_next_screen_of_the_resized_window(self):
        session = self.view(rows=15)
        self.expect_screen(session, 14)
        set_rows(session.master, 10)
        session.type(b" ")
        self.assertIn(b"line 15\r\n", self.expect_screen(session, 23))
        session.type(b"\x1b[B")  # Down: any key, not Esc
        self.expect_screen(session, 32)
        session.type(b"x")
        self.assertIn(b"line 40\r\n", session.expect(PAUSE))
        session.type(b"\x1b")  # the last pause: any key
        session.expect(MENU_PROMPT)


class Keys(TerminalTest):
    def test_a_pause_takes_one_key_and_leaves_nothing_in_the_next_line(self):
        for key in [b"x", b" ", b"\x1b[A", b"\x04"]:
            with self.subTest(key=key):
                session = self.start_menu()
                session.type(b"5\rmissing.txt\r")
                session.expect(b" Cannot open missing.txt")
                session.expect(PAUSE)
                session.type(key)
                session.expect(MENU_PROMPT)
                session.type(b"\r")
                self.assert_exit(session)

    def test_a_key_typed_ahead_is_the_pause_key_and_what_follows_it_is_kept(self):
        # Each key, then the Enter that ends the menu, typed before the pause shows.
        for key in [b"x", b"\r", b"\x1b[A", b"\x1bOH", b"\x1b[3~", "é".encode()]:
            with self.subTest(key=key):
                session = self.start_menu()
                session.type(b"5\rmissing.txt\r" + key + b"\r")
                session.expect(PAUSE)
                self.assert_exit(session)

    def test_a_stop_gives_the_terminal_back_until_the_resume(self):
        places = [
            ("pause", b"5\rmissing.txt\r", PAUSE, b"x", MENU_PROMPT),
            ("menu", b"", MENU_PROMPT, b"1\r", WORD_PROMPT),
        ]
        for where, steps, waiting, key, next_prompt in places:
            with self.subTest(where=where):
                session = self.start_menu()
                session.type(steps)
                if steps:
                    session.expect(waiting)
                session.settle()
                session.type(b"\x1a")
                self.assertEqual(session.event(), "stopped")
                self.assertEqual(session.mode(), session.mode_before)
                os.kill(session.pid, signal.SIGCONT)
                self.assertEqual(session.event(), "continued")
                session.type(key)
                session.expect(next_prompt)
                session.type(b"\r\r")
                self.assert_exit(session)

    def test_the_terminal_is_left_as_it_was_found_however_the_program_ends(self):
        at_menu = [b""]
        at_pause = [b"5\rmissing.txt\r", PAUSE]
        endings = [
            ("Enter", lambda s: s.type(b"\r"), "exit 0"),
            ("Ctrl-D", lambda s: s.type(b"\x04"), "exit 0"),
            ("Ctrl-C", lambda s: s.type(b"\x03"), "signal %d" % signal.SIGINT),
            ("SIGTERM", lambda s: os.kill(s.pid, signal.SIGTERM), "signal %d" % signal.SIGTERM),
            ("SIGHUP", lambda s: os.kill(s.pid, signal.SIGHUP), "signal %d" % signal.SIGHUP),
        ]
        for where, steps in [("menu", at_menu), ("pause", at_pause)]:
            for name, end, status in endings:
                if where == "pause" and name in ("Enter", "Ctrl-D"):
                    continue  # a key there continues
                with self.subTest(where=where, ending=name):
                    session = self.start_menu()
                    session.type(steps[0])
                    if len(steps) > 1:
                        session.expect(steps[1])
                    session.settle()
                    end(session)
                    self.assert_exit(session, status)


class Colour(TerminalTest):
    NOUN = b"\x1b[32mN\x1b[0m: \x1b[32mpuq\x1b[0m: "

    def test_result_lines_are_coloured_at_a_terminal_unless_turned_off(self):
        cases = [
            ({"NO_COLOR": None}, [], True),
            ({"NO_COLOR": "1"}, [], False),
            ({"NO_COLOR": ""}, [], False),
            ({"NO_COLOR": None, "TERM": "dumb"}, [], False),
            ({"NO_COLOR": None}, ["--color=never"], False),
            ({"NO_COLOR": "1"}, ["--color=always"], True),
        ]
        for env, options, coloured in cases:
            with self.subTest(env=env, options=options):
                session = self.start(options + ["-k", "puq"], **env)
                self.assertEqual(session.event(), "exit 0")
                session.settle()
                self.assertEqual(self.NOUN in session.screen, coloured)
                self.assertEqual(b" N: puq: " in session.screen, not coloured)

    def test_the_menu_colours_and_a_pipe_never_gets_colour(self):
        session = self.start_menu(NO_COLOR=None)
        session.type(b"1\rpuq\r")
        session.expect(self.NOUN)
        # The keyboard is a terminal, the output a pipe: no colour.
        with tempfile.TemporaryFile() as output:
            piped = self.start(["-k", "puq"], stdout=output, NO_COLOR=None)
            self.assertEqual(piped.event(), "exit 0")
            output.seek(0)
            self.assertIn(b" N: puq: ", output.read())


    def test_colour_sequences_stay_whole_where_a_texts_control_bytes_are_shown(self):
        self.write_file("escape.txt", "Sop q\x1bcux\n")
        session = self.start(["--color=always", "-a", "escape.txt"], NO_COLOR=None)
        self.assertEqual(session.event(), "exit 0")
        session.settle()
        self.assertIn(b" \x1b[36mV\x1b[0m: \x1b[36mSop\x1b[0m: ", session.screen)
        self.assertIn(b" \x1b[31mX\x1b[0m: \x1b[31mq^[cux\x1b[0m: ", session.screen)


class Saving(TerminalTest):
    QUESTION = b" 1 word was added and not saved. Save it to zev.lex? (y/n) "

    def add_word(self, session):
        session.type(b"6\r")
        session.expect(b"Category (0-8): ")
        session.type(b"2\rQong\rsleep\r")
        session.expect(b"added!")
        session.expect(MENU_PROMPT)

    def saved_entry(self):
        with open(os.path.join(self.folder, "zev.lex")) as lexicon:
            return lexicon.read().endswith('"Qong", "sleep", 2\n')

    def test_leaving_the_menu_with_a_word_added_asks_to_save_it(self):
        for answer, saved in [(b"y", True), (b"n", False)]:
            with self.subTest(answer=answer):
                shutil.copy(LEXICON, os.path.join(self.folder, "zev.lex"))
                session = self.start_menu()
                self.add_word(session)
                session.type(b"\r")
                session.expect(self.QUESTION)
                session.type(answer + b"\r")
                told = session.expect(b" Qapla'!")
                self.assertEqual(re.search(rb" Saved \d+ entries to zev\.lex\.", told) is not None, saved)
                self.assert_exit(session)
                self.assertEqual(self.saved_entry(), saved)

    def test_a_save_at_a_terminal_says_so_and_leaves_nothing_to_ask(self):
        session = self.start_menu()
        self.add_word(session)
        session.type(b"7\r")
        self.assertRegex(session.expect(b" entries to zev.lex."), rb" Saved \d+$")
        session.expect(MENU_PROMPT)
        session.type(b"\r")
        self.assertNotIn(b"(y/n)", session.expect(b" Qapla'!"))
        self.assert_exit(session)
        self.assertTrue(self.saved_entry())


class Completion(TerminalTest):
    def test_tab_completes_the_lexicons_words_at_choice_1_and_in_the_dialog_of_k(self):
        for args in [(), ("-k", "*NONE*")]:
            with self.subTest(args=args):
                session = self.start(args)
                if not args:
                    session.expect(MENU_PROMPT)
                    session.type(b"1\r")
                session.expect(WORD_PROMPT)
                # Qapla' and QaplaStep: Tab adds the a both share, then lists
                # them under the line, which is drawn again, and completes the
                # sole one left.
                session.type(b"Qapl\t")
                session.settle()
                session.type(b"\t")
                self.assertIn(b"Qapla'", session.expect(b"QaplaStep"))
                session.expect(WORD_PROMPT.strip() + b" Qapla")
                session.type(b"'\t\r")
                session.expect(b" N: Qapla':  success")
                session.expect(WORD_PROMPT)
                session.type(b"\r")
                if not args:
                    session.expect(MENU_PROMPT)
                    session.type(b"\r")
                self.assert_exit(session)

    def test_tab_completes_file_names_at_the_file_prompts(self):
        os.mkdir(os.path.join(self.folder, "notes"))
        self.write_file(os.path.join("notes", "inner.txt"), "the inner text\n")
        session = self.start_menu()
        session.type(b"5\r")
        session.expect(VIEW_PROMPT)
        session.type(b"no\t")
        session.settle()
        session.type(b"\t\r")
        session.expect(b"the inner text")
        session.expect(PAUSE)
        session.type(b"x")
        session.expect(MENU_PROMPT)
        session.type(b"\r")
        self.assert_exit(session)


class Prompts(TerminalTest):
    def test_the_add_word_dialog_asks_on_lines_of_its_own(self):
        cases = [
            (b"2\rQong\r\r", b"\r\n A definition cannot be empty: nothing added.\r\n"),
            (b"2\rQong\r  \r", b"\r\n A definition cannot be empty: nothing added.\r\n"),
            (b"2\r \r", b"\r\n A word cannot be empty: nothing added.\r\n"),
            (b"9\r", b"never mind!\r\n"),
            (b"2\rQong\rsleep\r", b"added!\r\n"),
        ]
        session = self.start_menu()
        for answers, outcome in cases:
            with self.subTest(answers=answers):
                session.type(b"6\r")
                session.expect(b" 0 never mind\r\n\r\n\r\nCategory (0-8): ")
                session.type(answers)
                session.expect(outcome)
                session.expect(MENU_PROMPT)
        with open(os.path.join(self.folder, "temp.lex")) as snapshot:
            self.assertTrue(snapshot.read().endswith('"Qong", "sleep", 2\n'))
        self.assertIn(b"Word: ", session.screen)
        self.assertIn(b"Definition: ", session.screen)

    def test_a_chart_is_followed_by_the_prompt_that_takes_the_next_choice(self):
        session = self.start_menu()
        session.type(b"4\r")
        session.expect(CHARTS_PROMPT)
        session.type(b"1\r")
        session.expect(b"NOUN SUFFIXES")
        session.expect(b"+\r\n\r\n" + CHARTS_PROMPT)
        session.type(b"2\r")
        session.expect(b"VERB PREFIXES")
        session.expect(CHARTS_PROMPT)
        session.type(b"\r")
        session.expect(MENU_PROMPT)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--launch":
        launch(int(sys.argv[2]), sys.argv[3:])
        sys.exit(0)
    PROGRAM, LEXICON = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
