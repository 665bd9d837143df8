// -f html: the reading page (reading_page.h) of the inputs, read as running
// text: the text as written, each word with its readings best first and
// their warnings, or its suggestions with theirs; an input's name heads its
// text where there are several; then the list of the words of all texts.
// The page's title names the inputs.
#ifndef DRALVEX_RENDER_PAGE_RENDERER_H_
#define DRALVEX_RENDER_PAGE_RENDERER_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/reading_page.h"
#include "render/renderer.h"
#include "render/word_list.h"

namespace dralvex {

class PageRenderer final : public Renderer {
 public:
  // `title` names the page; `list_bytes` bounds the word list's memory.
  explicit PageRenderer(std::string title, std::size_t list_bytes = WORD_LIST_BYTES)
      : title_(std::move(title)), list_(list_bytes) {}

  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.suggestions = true;
    needs.suggestion_readings = true;
    needs.shows_written = true;
    needs.places = true;
    needs.blank_after_word_as_is = true;  // place_word() writes all held back before a word
    needs.held_bytes = list_.capacity();
    return needs;
  }
  void begin_input(std::string_view name, Output& out) override;
  void word(const WordAnalysis& analysis, Output& out) override;
  void place(const PlacedWord& word, std::string_view element, Output& out) override;
  void mark(const Mark& mark, Output& out) override;
  // The page shows every byte of the text: the rest of a long run follows
  // its word as text.
  void cut(std::string_view written, Output& out) override { page(out).between(written); }
  void end_input(Output& out) override { page(out).end_text(); }
  void end_run(std::uint64_t words, Output& out) override;

 private:
  // The page, its head written when it is first asked for.
  ReadingPage& page(Output& out);

  std::string title_;
  std::optional<ReadingPage> page_;
  WordList list_;
  // The word list's cells of words word() was given and place() has not
  // put yet (a word waits there for the one after it where its reading
  // depends on its neighbours): a few at most.
  struct PendingCells {
    std::string latin;
    std::string cells;
  };
  std::vector<PendingCells> pending_;
  TextBuffer cells_;  // a word's cells as they are made
};

// The title of a page of `files`: their names without their folders,
// joined by ", " ("standard input" for none, and for "-").
std::string page_title(const std::vector<std::string>& files);

}  // namespace dralvex

#endif  // DRALVEX_RENDER_PAGE_RENDERER_H_
