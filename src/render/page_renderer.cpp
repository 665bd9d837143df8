#include "render/page_renderer.h"

#include <cstdint>

#include "io/word_hash.h"

namespace dralvex {

namespace {

constexpr std::string_view STANDARD_INPUT = "standard input";

// More cells than this waiting for their word's place is a word that never
// came to be placed: the oldest are dropped.
constexpr std::size_t MAX_PENDING_CELLS = 8;

}  // namespace

std::string page_title(const std::vector<std::string>& files) {
  std::string title;
  for (const std::string& name : files) {
    if (!title.empty()) title += ", ";
    // The file's name without its folders; a name ending in "/" is kept whole.
    const std::size_t slash = name.find_last_of('/');
    const bool folders = slash != std::string::npos && slash + 1 < name.size();
    title += name == "-" ? STANDARD_INPUT : std::string_view(name).substr(folders ? slash + 1 : 0);
  }
  return files.empty() ? std::string(STANDARD_INPUT) : title;
}

ReadingPage& PageRenderer::page(Output& out) {
  if (!page_) {
    page_.emplace(out.buffer());
    page_->begin(title_);
  }
  return *page_;
}

void PageRenderer::begin_input(std::string_view name, Output& out) { page(out).begin_text(name); }

void PageRenderer::word(const WordAnalysis& analysis, Output& out) {
  append_page_word(analysis, out);
  const std::string_view latin = analysis.word();
  if (!list_.needs_cells(latin, word_hash(latin))) return;
  for (const PendingCells& pending : pending_)
    if (pending.latin == latin) return;
  if (pending_.size() == MAX_PENDING_CELLS) pending_.erase(pending_.begin());
  cells_.clear();
  Output cells(cells_, out.script());
  append_word_list_cells(analysis, cells);
  pending_.push_back({std::string(latin), std::string(cells_.view())});
}

void PageRenderer::place(const PlacedWord& word, std::string_view element, Output& out) {
  page(out).place_word(element, word.bytes_last, out);
  // Where the word stands in the list is kept with its element in the
  // cache, so a word that comes again is counted without a lookup.
  if (const std::uint32_t listed = word.note.get(); listed != 0) return list_.count_again(listed);
  const std::uint32_t hash = word_hash(word.latin);
  std::string_view cells;
  // Cells wait only for a word seen for the first time, seldom.
  auto pending = pending_.begin();
  while (pending != pending_.end() && pending->latin != word.latin) ++pending;
  if (pending != pending_.end()) cells = pending->cells;
  word.note.set(list_.count(word.latin, hash, cells));
  if (pending != pending_.end()) pending_.erase(pending);
}

void PageRenderer::mark(const Mark& mark, Output& out) {
  // A mark read as written comes as one text twice: nothing to compare.
  if (mark.written.data() == mark.latin.data() && mark.written.size() == mark.latin.size()) {
    page(out).between(mark.written);
    return;
  }
  if (mark.written != mark.latin && has_piqad(mark.written)) {
    page(out).between_in_piqad(mark.written, mark.latin);
  } else {
    page(out).between(mark.written);
  }
}

void PageRenderer::end_run(std::uint64_t, Output& out) {
  ReadingPage& reading_page = page(out);
  list_.append_section(out);
  reading_page.end();
}

}  // namespace dralvex
