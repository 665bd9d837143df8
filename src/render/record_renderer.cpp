#include "render/record_renderer.h"

#include <cstring>

#include "render/result_output.h"

namespace dralvex {

namespace {

constexpr std::size_t LABEL_BYTES = 4;
static_assert(labels_show_their_tags() && kind_row(KindNoun).label.size() == LABEL_BYTES);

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

void RecordRenderer::Records::take(const Reading& reading) {
  Output& out = *this->out;
  if (out.coloured() || reading.warning || reading.kind < KindNoun || reading.kind > NotFound)
    return take_other(reading);
  // Most records: a line feed, the label, the word, ": " and the English,
  // laid out in room taken once.
  const std::string_view word = out.in_script(reading.word);
  const std::string_view label = kind_row(reading.kind).label;
  const bool not_found = reading.kind == NotFound;
  const std::size_t size = 1 + LABEL_BYTES + word.size() + 2 + reading.english.size() + (not_found ? 1 : 0);
  char* at = out.room(size);
  *at++ = '\n';
  // Every label is four bytes (result_kinds.h).
  std::memcpy(at, label.data(), LABEL_BYTES);
  at += LABEL_BYTES;
  at = TextBuffer::put(at, word);
  *at++ = ':';
  *at++ = ' ';
  at = TextBuffer::put(at, reading.english);
  if (not_found) *at = '\n';
  out.advance(size);
}

void RecordRenderer::Records::take_other(const Reading& reading) {
  Output& out = *this->out;
  if (out.coloured()) {
    ToOutput to(out);
    return put_record(reading, to);
  }
  TextBuffer& records = out.buffer();
  if (append_record_start(reading, records)) {
    records.append(out.in_script(reading.word));
    append_record_end(reading, records);
  }
}

void RecordRenderer::end_run(std::uint64_t words, Output& out) {
  if (words != 0) out.text('\n');
}

}  // namespace dralvex
