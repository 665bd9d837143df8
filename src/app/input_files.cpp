#include "app/input_files.h"

#include <memory>

namespace dralvex {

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
    for (;;) {
      steps.flush();
      if (p.console.output_failed()) break;
      const std::size_t n = file->read(block.data(), block.size());
      if (n == 0) break;
      steps.block(std::string_view(block.data(), n));
    }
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
