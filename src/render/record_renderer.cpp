#include "render/record_renderer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "render/result_output.h"

namespace dralvex {

namespace {

constexpr std::size_t LABEL_BYTES = 4;
static_assert(labels_show_their_tags() && kind_row(KindNoun).label.size() == LABEL_BYTES);

// A usual record's start by kind: a line feed and the label, then bytes
// that what follows overwrites, so that one store writes it.
struct RecordStart {
  char bytes[8];
};
constexpr std::size_t START_BYTES = 1 + LABEL_BYTES;
constexpr std::array<RecordStart, NotFound + 1> record_starts() {
  std::array<RecordStart, NotFound + 1> starts{};
  for (std::int32_t kind = KindNoun; kind <= NotFound; ++kind) {
    starts[kind].bytes[0] = '\n';
    for (std::size_t i = 0; i < LABEL_BYTES; ++i) starts[kind].bytes[1 + i] = KINDS[kind].label[i];
  }
  return starts;
}
constexpr std::array<RecordStart, NotFound + 1> RECORD_STARTS = record_starts();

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
  // laid out in room taken once (at least a whole RecordStart of it).
  const std::string_view word = out.in_script(reading.word);
  const bool not_found = reading.kind == NotFound;
  const std::size_t size = START_BYTES + word.size() + 2 + reading.english.size() + (not_found ? 1 : 0);
  char* at = out.room(std::max(size, sizeof(RecordStart)));
  std::memcpy(at, RECORD_STARTS[static_cast<std::size_t>(reading.kind)].bytes, sizeof(RecordStart));
  at = TextBuffer::put(at + START_BYTES, word);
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
