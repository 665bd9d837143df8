// -f html: the reading page (console/reading_page.h) of the inputs, read as
// running text (console/running_text.h): the text as written, each word
// with its readings best first, or its suggestions.
#ifndef DRALVEX_RENDER_PAGE_TEXT_H_
#define DRALVEX_RENDER_PAGE_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/klingon_letters.h"
#include "render/reading_page.h"
#include "text/running_text.h"
#include "render/shown_word.h"

namespace dralvex {

class Suggester;

class PageText {
 public:
  // Appends the page to `out`: its head at once, the texts as they come,
  // its end at finish().
  PageText(std::string& out, Script script, ShowWord show, Suggester& suggester);

  // A new input; `name` heads its text when not empty.
  void begin_input(std::string_view name) { page_.begin_text(name); }
  void feed(std::string_view bytes) { text_.feed(bytes, *this); }
  void end_input();
  void finish() { page_.end(); }
  std::uint64_t words() const { return words_; }

  // What the running text hands on.
  void word(std::string_view latin, std::string_view written);
  void mark(std::string_view, std::string_view written) { page_.between(written); }
  void other(std::string_view, std::string_view written) { page_.between(written); }

 private:
  RunningText text_;
  ReadingPage page_;
  ShowWord show_;
  Suggester& suggester_;
  ShownWord shown_;
  std::uint64_t words_ = 0;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_PAGE_TEXT_H_
