// A keyboard that types what a test gives it, so the dialogs a person sees
// at a terminal run on strings.
#ifndef DRALVEX_TESTS_SUPPORT_SCRIPTED_KEYBOARD_H_
#define DRALVEX_TESTS_SUPPORT_SCRIPTED_KEYBOARD_H_

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "io/completion.h"
#include "io/keyboard.h"

namespace dralvex::testing {

class ScriptedKeyboard : public Keyboard {
 public:
  // `lines` answer read_line in turn and `keys` read_key; then both end.
  // Each call of rows() takes the next of `rows`, and the last one after;
  // the screen is `columns` wide.
  ScriptedKeyboard(std::deque<std::string> lines, std::deque<int> keys, std::vector<int> rows = {24},
                   int columns = 80)
      : lines_(std::move(lines)), keys_(std::move(keys)), rows_(std::move(rows)), columns_(columns) {}

  // A tab in a line is Tab pressed there: with a completion, what
  // press_tab inserts takes its place, and what it lists is kept in
  // `listed`; without one it is typed as it is.
  bool read_line(const std::string& prompt, LineHistory history, Completion* completion,
                 std::string& line) override {
    prompts.push_back(prompt);
    histories.push_back(history);
    line.clear();
    if (lines_.empty()) return false;
    for (const char c : lines_.front()) {
      if (c != '\t' || completion == nullptr) {
        line += c;
        continue;
      }
      TabAction action = press_tab(*completion, line);
      line += action.insert;
      listed.push_back(std::move(action.listed));
    }
    lines_.pop_front();
    return true;
  }
  int read_key() override {
    if (keys_.empty()) return -1;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }
  int rows() override {
    const int rows = rows_[std::min(rows_asked_, rows_.size() - 1)];
    ++rows_asked_;
    return rows;
  }
  int columns() override { return columns_; }

  std::vector<std::string> prompts;  // shown by each read_line
  std::vector<LineHistory> histories;
  std::vector<std::vector<std::string>> listed;  // by each Tab pressed with a completion

 private:
  std::deque<std::string> lines_;
  std::deque<int> keys_;
  std::vector<int> rows_;
  std::size_t rows_asked_ = 0;
  int columns_;
};

}  // namespace dralvex::testing

#endif  // DRALVEX_TESTS_SUPPORT_SCRIPTED_KEYBOARD_H_
