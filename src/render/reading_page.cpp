#include "render/reading_page.h"

#include "analysis/result_kinds.h"
#include "io/utf8.h"

namespace dralvex {

const std::string_view PAGE_STYLE = R"(
:root { --ink: #1b1b1b; --paper: #fdfcf8; --tip: #ffffff; --line: #c9c4b5;
  --noun: #0b5fa5; --verb: #b34700; --pronoun: #a0357a; --adverb: #00795a; --number: #7a5c00;
  --conjunction: #2f6f8f; --exclamation: #a31621; --question: #6a3fb5; --compound: #2a7a2a; --unknown: #6b6b6b; }
@media (prefers-color-scheme: dark) {
  :root { --ink: #e8e6e0; --paper: #1c1c1e; --tip: #2a2a2d; --line: #55524a;
    --noun: #7ab8f5; --verb: #f5a36b; --pronoun: #e59ccc; --adverb: #5fd3a8; --number: #e3c45a;
    --conjunction: #7cc3e3; --exclamation: #f28b93; --question: #b9a0f0; --compound: #8fd68f; --unknown: #a0a0a0; }
}
body { margin: 2rem auto; max-width: 48rem; padding: 0 1rem; color: var(--ink); background: var(--paper);
  font: 1.125rem/1.8 system-ui, sans-serif; }
h1 { font-size: 1.25rem; margin: 0 0 .5rem; }
h2 { font-size: 1rem; margin: 1.5rem 0 .5rem; }
.legend { display: flex; flex-wrap: wrap; gap: .25rem 1rem; padding: 0; margin: 0 0 1.5rem; list-style: none;
  font-size: .9rem; }
.legend li::before { content: ""; display: inline-block; width: .8em; height: .8em; margin-right: .35em;
  border-radius: 50%; background: currentColor; vertical-align: -.05em; }
.text { white-space: pre-wrap; overflow-wrap: anywhere; }
.w { position: relative; cursor: help; border-bottom: 2px solid currentColor; outline-offset: 2px; }
.w:focus { outline: 2px solid currentColor; }
.noun { color: var(--noun); } .verb { color: var(--verb); } .pronoun { color: var(--pronoun); }
.adverb { color: var(--adverb); } .number { color: var(--number); } .conjunction { color: var(--conjunction); }
.exclamation { color: var(--exclamation); } .question { color: var(--question); }
.compound { color: var(--compound); } .unknown { color: var(--unknown); } .w.unknown { border-bottom-style: dotted; }
.tip { display: none; position: absolute; left: 0; top: 100%; z-index: 1; min-width: 16rem; max-width: 28rem;
  margin-top: .25rem; padding: .5rem .75rem; white-space: normal; color: var(--ink); background: var(--tip);
  border: 1px solid var(--line); border-radius: .4rem; box-shadow: 0 .2rem .6rem rgba(0, 0, 0, .2);
  font-size: .95rem; line-height: 1.4; pointer-events: none; }
.w:hover > .tip, .w:focus > .tip, .w.open > .tip { display: block; }
.reading { display: block; }
.reading + .reading { margin-top: .4rem; padding-top: .4rem; border-top: 1px solid var(--line); }
.segments { display: block; font-weight: 600; }
.gloss { display: block; font-family: ui-monospace, monospace; font-size: .85rem; }
.readable { display: block; font-style: italic; }
.warning { display: block; font-weight: 600; color: var(--exclamation); }
)";

const std::string_view PAGE_SCRIPT = R"(
"use strict";
// A tap or a click keeps a word's readings open until the next one; Escape
// closes them.
document.addEventListener("click", function (event) {
  var word = event.target.closest(".w");
  document.querySelectorAll(".w.open").forEach(function (open) {
    if (open !== word) open.classList.remove("open");
  });
  if (word) word.classList.toggle("open");
});
document.addEventListener("keydown", function (event) {
  if (event.key !== "Escape") return;
  document.querySelectorAll(".w.open").forEach(function (open) { open.classList.remove("open"); });
  if (document.activeElement && document.activeElement.classList.contains("w")) document.activeElement.blur();
});
)";

// Made anew whenever the style or the script changes; the page test checks
// them and names the right ones.
const std::string_view PAGE_STYLE_SHA256 = "DD5RhcBtkRoJir42goGgbVzgi6vuRgCjROgzmhDVa2w=";
const std::string_view PAGE_SCRIPT_SHA256 = "ZsifeChy2X7pku/QykfttC5T1/CsxeJepnMTarS/7C8=";

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD


// Whether HTML text may hold the code point: no controls but the white
// space, no noncharacters.
bool allowed_in_html(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\f';
  if (c >= 0x7F && c <= 0x9F) return false;
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;
  return (c & 0xFFFE) != 0xFFFE;
}

void escape(std::string& out, std::string_view text, bool& after_cr) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool was_cr = after_cr;
    after_cr = c == '\r';
    switch (c) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '"': out += "&quot;"; ++i; continue;
      case '\'': out += "&#39;"; ++i; continue;
      case '\r': out += '\n'; ++i; continue;
      case '\n':
        if (!was_cr) out += '\n';
        ++i;
        continue;
      default:
        break;
    }
    const std::size_t length = c < 0x80 ? 1 : utf8_sequence(text.substr(i));
    if (length == 0 || !allowed_in_html(utf8_code_point(text.substr(i), length))) {
      out += REPLACEMENT;
      i += length == 0 ? 1 : length;
      continue;
    }
    out.append(text.data() + i, length);
    i += length;
  }
}

}  // namespace

void append_html_text(std::string& out, std::string_view text) {
  bool after_cr = false;
  escape(out, text, after_cr);
}

void ReadingPage::begin() {
  out_ += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'sha256-";
  out_ += PAGE_STYLE_SHA256;
  out_ += "'; script-src 'sha256-";
  out_ += PAGE_SCRIPT_SHA256;
  out_ += "'\">\n<title>Reading page</title>\n<style>";
  out_ += PAGE_STYLE;
  out_ += "</style>\n</head>\n<body>\n<header>\n<h1>Reading page</h1>\n<ul class=\"legend\">\n";
  for (const KindRow& row : KINDS) {
    if (row.legend.empty()) continue;  // a nominalized verb is shown as a noun
    out_ += "<li class=\"";
    out_ += row.page_class;
    out_ += "\">";
    out_ += row.legend;
    out_ += "</li>\n";
  }
  out_ += "</ul>\n</header>\n<main>\n";
}

void ReadingPage::begin_text(std::string_view name) {
  if (!name.empty()) {
    out_ += "<h2>";
    append_html_text(out_, name);
    out_ += "</h2>\n";
  }
  out_ += "<div class=\"text\" lang=\"tlh\">";
  after_cr_ = false;
}

void ReadingPage::between(std::string_view bytes) {
  // Written at once, all but a character that may go on in the next piece,
  // so a pipe has the text before the program waits for more.
  between_ += bytes;
  write_between(false);
}

void ReadingPage::write_between(bool all) {
  std::size_t end = between_.size();
  if (!all) {
    // Back to the start of the last character, which may be incomplete.
    std::size_t start = end;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(between_[start - 1]) & 0xC0) == 0x80) --start;
    if (start > 0 && static_cast<unsigned char>(between_[start - 1]) >= 0xC0) end = start - 1;
  }
  escape(out_, std::string_view(between_).substr(0, end), after_cr_);
  between_.erase(0, end);
}

void ReadingPage::place_word(std::string_view element) {
  write_between(true);
  out_ += element;
  after_cr_ = false;
}

void append_page_word(const WordAnalysis& analysis, Output& out) {
  std::string& page = out.buffer();
  const std::int32_t kind = analysis.found() ? analysis.reading(analysis.ranked().front()).kind : NotFound;
  page += "<span class=\"w ";
  page += kind_row(kind).page_class;
  page += "\" tabindex=\"0\">";
  append_html_text(page, analysis.written());
  page += "<span class=\"tip\" role=\"tooltip\" lang=\"en\">";
  auto append_word = [&](std::string_view latin) { append_html_text(page, out.in_script(latin)); };
  for (const std::size_t i : analysis.ranked()) {
    const ReadingGrammar& g = analysis.grammar(i);
    page += "<span class=\"reading\"><span class=\"segments\" lang=\"tlh\">";
    append_word(g.segments);
    page += "</span><span class=\"gloss\">";
    append_html_text(page, g.gloss);
    page += "</span><span class=\"readable\">";
    append_html_text(page, g.readable);
    page += "</span>";
    for (const Warning* warning : analysis.warnings(i)) {
      page += "<span class=\"warning\">";
      append_html_text(page, warning->text);
      page += "</span>";
    }
    page += "</span>";
  }
  if (!analysis.found()) {
    page += "<span class=\"reading\">not found";
    const std::vector<std::string>& suggestions = analysis.suggestions();
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      page += i == 0 ? "; did you mean: <span lang=\"tlh\">" : "</span>, <span lang=\"tlh\">";
      append_word(suggestions[i]);
      if (i + 1 == suggestions.size()) page += "</span>?";
    }
    page += "</span>";
  }
  page += "</span></span>";
}

void ReadingPage::end_text() {
  write_between(true);
  out_ += "</div>\n";
}

void ReadingPage::end() {
  out_ += "</main>\n<script>";
  out_ += PAGE_SCRIPT;
  out_ += "</script>\n</body>\n</html>\n";
}

}  // namespace dralvex
