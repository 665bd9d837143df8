#include "app/input_files.h"

#include <memory>

#include "text/word_splitter.h"

namespace dralvex {

namespace {

// Drops a byte-order mark at the start of a file: it names the encoding and
// is no text. Its bytes may come in more than one block; where the file
// starts otherwise, the bytes held back are handed on first.
class StartOfFile {
 public:
  explicit StartOfFile(const InputSteps& steps) : steps_(steps) {}

  void block(std::string_view bytes) {
    while (deciding_ && !bytes.empty()) {
      if (bytes.front() != BYTE_ORDER_MARK[held_]) {
        give_back();
        break;
      }
      bytes.remove_prefix(1);
      if (++held_ == BYTE_ORDER_MARK.size()) deciding_ = false;
    }
    if (!bytes.empty()) steps_.block(bytes);
  }
  // A file shorter than the mark.
  void end() {
    if (deciding_) give_back();
  }

 private:
  void give_back() {
    deciding_ = false;
    if (held_ > 0) steps_.block(BYTE_ORDER_MARK.substr(0, held_));
  }

  const InputSteps& steps_;
  bool deciding_ = true;
  std::size_t held_ = 0;
};

}  // namespace

int read_input_files(Program& p, const std::vector<std::string>& files, const InputSteps& steps) {
  int status = EXIT_OK;
  const std::vector<std::string> names = files.empty() ? std::vector<std::string>{"-"} : files;
  std::string block(INPUT_BLOCK_SIZE, '\0');
  for (const std::string& name : names) {
    std::unique_ptr<InputFile> opened;
    InputFile* file = &p.standard_input;
    if (name != "-") {
      OpenResult<InputFile> result = p.fs.open_for_reading(name);
      if (!result.file) {
        steps.report("cannot open " + name + ": " + error_text(result.error));
        status = EXIT_TROUBLE;
        continue;
      }
      opened = std::move(result.file);
      file = opened.get();
    }
    if (file->is_standard_output()) {
      steps.report("cannot read " + name + ": " + error_text(INPUT_IS_OUTPUT));
      status = EXIT_TROUBLE;
      continue;
    }
    steps.begin(names.size() > 1 ? std::string_view(name) : std::string_view(), *file);
    StartOfFile start(steps);
    for (;;) {
      steps.flush();
      if (p.console.output_failed()) break;
      const std::size_t n = file->read(block.data(), block.size());
      if (n == 0) break;
      start.block(std::string_view(block.data(), n));
    }
    start.end();
    steps.end();
    if (p.console.output_failed()) break;
    if (file->error() != 0) {
      steps.report("cannot read " + name + ": " + error_text(file->error()));
      status = EXIT_TROUBLE;
    }
  }
  return status;
}

}  // namespace dralvex
