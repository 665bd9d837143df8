#include "render/record_renderer.h"

#include "render/result_output.h"

namespace dralvex {

namespace {

// The record's pieces to the output: its colours pass only in a coloured run.
class ToOutput final : public ColouredText {
 public:
  explicit ToOutput(Output& out) : out_(out) {}
  void text(std::string_view bytes) override { out_.text(bytes); }
  void klingon(std::string_view latin) override { out_.klingon(latin); }
  void colour(std::string_view sequence) override { out_.colour(sequence); }

 private:
  Output& out_;
};

}  // namespace

void RecordRenderer::reading(const Reading& reading, Output& out) {
  if (out.coloured()) {
    ToOutput to(out);
    return put_record(reading, to);
  }
  // Built of short pieces, then written at once.
  record_.clear();
  if (append_record_start(reading, record_)) {
    record_.append(out.in_script(reading.word));
    append_record_end(reading, record_);
  }
  out.text(record_.view());
}

void RecordRenderer::end_run(std::uint64_t words, Output& out) {
  if (words != 0) out.text('\n');
}

}  // namespace dralvex
