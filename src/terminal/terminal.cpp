#include "terminal/terminal.h"

#include <histedit.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <vector>

#include "io/completion.h"
#include "terminal/history_file.h"
#include "terminal/screen_text.h"

namespace dralvex {

namespace {

// libedit's own bindings, and what it lacks or binds otherwise (its Ctrl-W
// kills a region, its Ctrl-U is no kill): each editing key of a shell line.
constexpr const char* KEY_BINDINGS[][2] = {
    {"^A", "ed-move-to-beg"},       {"^E", "ed-move-to-end"},      {"^K", "ed-kill-line"},
    {"^U", "vi-kill-line-prev"},    {"^W", "ed-delete-prev-word"}, {"^L", "ed-clear-screen"},
    {"\\e[H", "ed-move-to-beg"},    {"\\e[F", "ed-move-to-end"},   {"\\eOH", "ed-move-to-beg"},
    {"\\eOF", "ed-move-to-end"},    {"\\e[1~", "ed-move-to-beg"},  {"\\e[4~", "ed-move-to-end"},
    {"\\e[7~", "ed-move-to-beg"},   {"\\e[8~", "ed-move-to-end"},  {"\\e[3~", "ed-delete-next-char"},
};

constexpr std::size_t HISTORIES = 5;  // one a LineHistory value

// The signals that end the program while a key is read, and SIGTSTP. A
// signal handler can only reach plain data, so the one key read at a time
// keeps the two terminal modes and the actions it replaced here.
constexpr int KEY_READ_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};
constexpr std::size_t SIGNAL_COUNT = sizeof KEY_READ_SIGNALS / sizeof KEY_READ_SIGNALS[0];
struct KeyReadState {
  termios found;  // the terminal as the key read found it
  termios keys;   // one key at a time, no echo
  struct sigaction replaced[SIGNAL_COUNT];
  bool installed[SIGNAL_COUNT];
};
KeyReadState key_read;

std::size_t signal_slot(int signal_number) {
  std::size_t slot = 0;
  while (slot + 1 < SIGNAL_COUNT && KEY_READ_SIGNALS[slot] != signal_number) ++slot;
  return slot;
}

void end_on_signal(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSANOW, &key_read.found);
  sigaction(signal_number, &key_read.replaced[signal_slot(signal_number)], nullptr);
  raise(signal_number);  // blocked in here: taken, with the action replaced, on return
}

void stop_on_signal(int signal_number) {
  const int saved_errno = errno;
  tcsetattr(STDIN_FILENO, TCSANOW, &key_read.found);
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigaction(signal_number, &stop, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);  // stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &only, nullptr);
  stop.sa_handler = stop_on_signal;
  sigaction(signal_number, &stop, nullptr);
  tcsetattr(STDIN_FILENO, TCSANOW, &key_read.keys);
  errno = saved_errno;
}

// The terminal in single-key mode for its lifetime, with the handlers that
// give the found mode back on every signal that ends or stops the program.
// A signal the program ignores (as under nohup) stays ignored.
class KeyMode {
 public:
  KeyMode() : saved_(tcgetattr(STDIN_FILENO, &key_read.found) == 0) {
    if (!saved_) return;
    key_read.keys = key_read.found;
    key_read.keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    key_read.keys.c_cc[VMIN] = 1;
    key_read.keys.c_cc[VTIME] = 0;
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i) {
      struct sigaction action {};
      action.sa_handler = KEY_READ_SIGNALS[i] == SIGTSTP ? stop_on_signal : end_on_signal;
      sigemptyset(&action.sa_mask);
      key_read.installed[i] = sigaction(KEY_READ_SIGNALS[i], nullptr, &key_read.replaced[i]) == 0 &&
                              key_read.replaced[i].sa_handler != SIG_IGN &&
                              sigaction(KEY_READ_SIGNALS[i], &action, nullptr) == 0;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &key_read.keys);
  }
  ~KeyMode() {
    if (!saved_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &key_read.found);
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
      if (key_read.installed[i]) sigaction(KEY_READ_SIGNALS[i], &key_read.replaced[i], nullptr);
  }
  KeyMode(const KeyMode&) = delete;
  KeyMode& operator=(const KeyMode&) = delete;

 private:
  const bool saved_;
};

// True when a byte can be read within `milliseconds`.
bool byte_waiting(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, milliseconds) > 0 && (input.revents & POLLIN) != 0;
}

bool read_byte(unsigned char& byte) {
  ssize_t got;
  do {
    got = read(STDIN_FILENO, &byte, 1);
  } while (got < 0 && errno == EINTR);
  return got == 1;
}

// The next byte of a key that is already being read, when it comes at once.
bool next_byte(unsigned char& byte) { return byte_waiting(30) && read_byte(byte); }

// The screen's size now; 0 rows and columns when unknown.
winsize screen_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return winsize{};
  return size;
}

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(const std::string& history_path) : history_path_(history_path) {
    for (::History*& history : histories_) {
      history = history_init();
      HistEvent event;
      ::history(history, &event, H_SETSIZE, static_cast<int>(HISTORY_LINES));
      ::history(history, &event, H_SETUNIQUE, 1);
    }
    if (!history_path_.empty())
      for (const HistoryEntry& entry : load_history(history_path_)) enter(entry.history, entry.text);
    editor_ = el_init("dralvex", stdin, stdout, stderr);
    if (editor_ == nullptr) return;
    el_set(editor_, EL_CLIENTDATA, this);
    el_set(editor_, EL_PROMPT, &TerminalKeyboard::prompt_of);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_SIGNAL, 1);  // libedit gives the terminal back on signals during a line
    for (const auto& binding : KEY_BINDINGS) el_set(editor_, EL_BIND, binding[0], binding[1], nullptr);
    // The wide form keeps these constant texts as they are; the narrow one
    // copies them and never frees the copies.
    el_wset(editor_, EL_ADDFN, L"dralvex-complete", L"Complete the word before the cursor", &TerminalKeyboard::tab);
    el_set(editor_, EL_BIND, "^I", "dralvex-complete", nullptr);
    el_source(editor_, nullptr);  // the user's own ~/.editrc
  }
  ~TerminalKeyboard() override {
    if (editor_ != nullptr) el_end(editor_);
    for (::History* history : histories_) history_end(history);
  }
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  bool usable() const { return editor_ != nullptr; }

  bool read_line(const std::string& prompt, LineHistory history, Completion* completion,
                 std::string& line) override {
    line.clear();
    prompt_ = prompt;
    completion_ = completion;
    el_set(editor_, EL_HIST, ::history, histories_[static_cast<std::size_t>(history)]);
    int count = 0;
    const char* text = el_gets(editor_, &count);
    if (text == nullptr || count <= 0) return false;
    line.assign(text, static_cast<std::size_t>(count));
    if (line.back() == '\n') line.pop_back();
    remember(history, line);
    return true;
  }

  int read_key() override {
    const KeyMode mode;
    unsigned char byte = 0;
    if (!read_byte(byte)) return -1;
    // Only the bytes of this one key are taken: keys typed ahead stay
    // for the reads that follow.
    if (byte >= 0xC0) {  // the lead byte of a UTF-8 character
      for (int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1; more > 0; --more)
        if (!next_byte(byte)) break;
      return KEY_SEQUENCE;
    }
    if (byte != KEY_ESCAPE) return byte;
    // The rest of a sequence arrives at once; a lone Esc has nothing after it.
    if (!next_byte(byte)) return KEY_ESCAPE;
    if (byte == '[') {  // CSI: parameters and intermediates, then a final byte
      while (next_byte(byte) && !(byte >= 0x40 && byte <= 0x7E)) {
      }
    } else if (byte == 'O') {  // SS3: one more byte
      next_byte(byte);
    }
    return KEY_SEQUENCE;
  }

  int rows() override { return screen_size().ws_row; }
  int columns() override { return screen_size().ws_col; }

 private:
  static TerminalKeyboard& of(EditLine* editor) {
    void* data = nullptr;
    el_get(editor, EL_CLIENTDATA, &data);
    return *static_cast<TerminalKeyboard*>(data);
  }

  static char* prompt_of(EditLine* editor) { return const_cast<char*>(of(editor).prompt_.c_str()); }

  // Tab: completes the word before the cursor, or lists what it may be
  // under the line, which is then drawn again. Without a completion a tab
  // is typed.
  static unsigned char tab(EditLine* editor, int) {
    Completion* completion = of(editor).completion_;
    if (completion == nullptr) return el_insertstr(editor, "\t") == 0 ? CC_REFRESH : CC_ERROR;
    const LineInfo* line = el_line(editor);
    const TabAction action =
        press_tab(*completion, std::string_view(line->buffer, static_cast<std::size_t>(line->cursor - line->buffer)));
    if (!action.insert.empty()) return el_insertstr(editor, action.insert.c_str()) == 0 ? CC_REFRESH : CC_REFRESH_BEEP;
    if (action.listed.empty()) return CC_REFRESH_BEEP;
    // The list takes at most the rows above the line's own.
    const winsize size = screen_size();
    const int columns = size.ws_col > 0 ? size.ws_col : 80;
    const int rows = size.ws_row > 2 ? size.ws_row - 2 : 1;
    const std::string list = "\r\n" + list_in_columns(action.listed, columns, rows);
    std::fwrite(list.data(), 1, list.size(), stdout);
    std::fflush(stdout);
    return CC_REDISPLAY;
  }

  void enter(LineHistory history, const std::string& text) {
    HistEvent event;
    ::history(histories_[static_cast<std::size_t>(history)], &event, H_ENTER, text.c_str());
  }

  // Keeps a line for recall, now and in later runs; a line the file cannot
  // hold (longer than an entry may be) is not kept at all, so memory stays
  // bounded too. The same line twice in a row in a dialog is kept once.
  void remember(LineHistory history, const std::string& line) {
    if (!storable_history_line(history, line)) return;
    HistEvent event;
    ::History* lines = histories_[static_cast<std::size_t>(history)];
    if (::history(lines, &event, H_FIRST) == 0 && line == event.str) return;
    enter(history, line);
    if (!history_path_.empty()) append_history(history_path_, {history, line});
  }

  std::string history_path_;
  ::History* histories_[HISTORIES] = {};
  EditLine* editor_ = nullptr;
  std::string prompt_;
  Completion* completion_ = nullptr;  // of the line being read
};

}  // namespace

std::unique_ptr<Keyboard> open_terminal_keyboard(const std::string& history_path) {
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) return nullptr;
  std::setlocale(LC_CTYPE, "");  // libedit edits multibyte characters by it
  auto keyboard = std::make_unique<TerminalKeyboard>(history_path);
  if (!keyboard->usable()) return nullptr;
  return keyboard;
}

bool colour_wanted(ColourChoice choice, bool at_terminal, const char* no_color, const char* term) {
  switch (choice) {
    case ColourChoice::Always: return true;
    case ColourChoice::Never: return false;
    case ColourChoice::Auto: break;
  }
  return at_terminal && no_color == nullptr && !(term != nullptr && std::strcmp(term, "dumb") == 0);
}

}  // namespace dralvex
