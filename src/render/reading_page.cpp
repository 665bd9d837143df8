#include "render/reading_page.h"

#include <array>

#include "analysis/klingon_letters.h"
#include "analysis/result_kinds.h"
#include "io/utf8.h"
#include "render/page_assets.h"

namespace dralvex {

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

// The bytes that stand for themselves in HTML text: printable ASCII but the
// markup characters, the tab and the form feed. A line feed does too, but
// not after a carriage return, which is one line break with it.
constexpr std::array<bool, 256> plain_bytes() {
  std::array<bool, 256> table{};
  for (int c = 0x20; c < 0x7F; ++c) table[c] = true;
  for (const char c : {'&', '<', '>', '"', '\''}) table[static_cast<unsigned char>(c)] = false;
  table['\t'] = table['\f'] = true;
  return table;
}
constexpr std::array<bool, 256> PLAIN_BYTES = plain_bytes();

void escape(TextBuffer& out, std::string_view text, bool& after_cr) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Most text is plain: a run of it is appended at once.
    std::size_t run = i;
    while (run < text.size() && PLAIN_BYTES[static_cast<unsigned char>(text[run])]) ++run;
    if (run > i) {
      out.append(text.data() + i, run - i);
      after_cr = false;
      i = run;
      if (i == text.size()) return;
    }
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

void append_html_text(TextBuffer& out, std::string_view text) {
  bool after_cr = false;
  escape(out, text, after_cr);
}

void ReadingPage::begin(std::string_view title) {
  const PageAssets assets = page_assets();
  out_ += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'sha256-";
  out_ += assets.style_sha256;
  out_ += "'; script-src 'sha256-";
  out_ += assets.script_sha256;
  out_ += "'\">\n<title>";
  append_html_text(out_, title);
  out_ += "</title>\n<style>";
  out_ += assets.style;
  out_ += "</style>\n</head>\n<body>\n<header>\n<h1>";
  script_ = assets.script;
  append_html_text(out_, title);
  out_ += "</h1>\n<ul class=\"legend\" aria-label=\"The colours of the words\">\n";
  for (const KindRow& row : KINDS) {
    if (row.legend.empty()) continue;  // a nominalized verb is shown as a noun
    out_ += "<li class=\"";
    out_ += row.page_class;
    out_ += "\">";
    out_ += row.legend;
    out_ += "</li>\n";
  }
  out_ += "</ul>\n<div class=\"tools\"><label>Find a word <input type=\"search\" id=\"find\" lang=\"tlh\" "
          "autocomplete=\"off\" spellcheck=\"false\"></label> <span id=\"found\" role=\"status\"></span> "
          "<button type=\"button\" id=\"script-switch\" aria-pressed=\"false\" hidden>Latin letters</button></div>\n"
          "<p class=\"note\" id=\"font-note\" hidden>No font for pIqaD was found on this device, so the text is "
          "shown in Latin letters.</p>\n</header>\n<main>\n";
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

namespace {

// How many bytes at the end of `text` are held back for the next piece: a
// last character of more than one byte, which may go on there.
std::size_t held_back(std::string_view text) {
  const std::size_t end = text.size();
  std::size_t start = end;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  return start > 0 && static_cast<unsigned char>(text[start - 1]) >= 0xC0 ? end - start + 1 : 0;
}

}  // namespace

void ReadingPage::escape_between(std::string_view bytes) {
  // Written at once, all but a character that may go on in the next piece,
  // so a pipe has the text before the program waits for more.
  if (between_.empty() && bytes.size() == 1 && PLAIN_BYTES[static_cast<unsigned char>(bytes[0])]) {
    // The blank between two words, most often.
    out_ += bytes[0];
    after_cr_ = false;
    return;
  }
  if (between_.empty()) {
    // Nothing held back: the piece is escaped where it is.
    const std::size_t end = bytes.size() - held_back(bytes);
    escape(out_, bytes.substr(0, end), after_cr_);
    if (end < bytes.size()) between_.assign(bytes.data() + end, bytes.size() - end);
    return;
  }
  between_ += bytes;
  write_between(false);
}

void ReadingPage::write_between(bool all) {
  const std::size_t end = between_.size() - (all ? 0 : held_back(between_));
  escape(out_, std::string_view(between_).substr(0, end), after_cr_);
  between_.erase(0, end);
}

void ReadingPage::between_in_piqad(std::string_view written, std::string_view latin) {
  write_between(true);
  out_ += "<span class=\"pq\">";
  append_html_text(out_, written);
  out_ += "</span><span class=\"lt\">";
  append_html_text(out_, latin);
  out_ += "</span>";
  after_cr_ = false;
}

bool has_piqad(std::string_view text) {
  const char lead[] = {static_cast<char>(PIQAD_LEAD_BYTE), static_cast<char>(PIQAD_SECOND_BYTE)};
  return text.find(std::string_view(lead, 2)) != std::string_view::npos;
}

namespace {

// Whether the page shows the word in pIqaD: it was written so, or the
// run's script is pIqaD.
bool in_piqad(const WordAnalysis& analysis, const Output& out) {
  return out.script() == Script::Piqad || has_piqad(analysis.written());
}

// The word as the text shows it: as written, or in pIqaD with its Latin
// letters for the switch.
void append_shown_word(TextBuffer& page, const WordAnalysis& analysis, bool piqad) {
  if (!piqad) return append_html_text(page, analysis.written());
  page += "<span class=\"pq\">";
  if (has_piqad(analysis.written())) {
    append_html_text(page, analysis.written());
  } else {
    std::string written;
    append_piqad(written, analysis.word());
    append_html_text(page, written);
  }
  page += "</span><span class=\"lt\">";
  append_html_text(page, analysis.word());
  page += "</span>";
}

// A Klingon text of the readings: in Latin letters, or in pIqaD with them
// beside it.
void append_klingon(TextBuffer& page, std::string_view latin, bool piqad) {
  if (!piqad) return append_html_text(page, latin);
  std::string written;
  append_piqad(written, latin);
  page += "<span class=\"pq\">";
  append_html_text(page, written);
  page += "</span> <span class=\"beside\">(";
  append_html_text(page, latin);
  page += ")</span>";
}

// A reading's part of speech in words, in the colour of its kind.
void append_part_of_speech(TextBuffer& page, const WordAnalysis& analysis, std::size_t i) {
  const ReadingGrammar& g = analysis.grammar(i);
  page += "<span class=\"pos ";
  page += kind_row(analysis.reading(i).kind).page_class;
  page += "\">";
  if (g.compound) page += "compound ";
  page += g.pos();
  page += "</span>";
}

void append_readings(TextBuffer& page, const WordAnalysis& analysis, bool piqad) {
  for (const std::size_t i : analysis.ranked()) {
    const ReadingGrammar& g = analysis.grammar(i);
    page += "<span class=\"reading\">";
    append_part_of_speech(page, analysis, i);
    page += "<span class=\"segments\" lang=\"tlh\">";
    append_klingon(page, g.segments, piqad);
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
}

// A word without a reading: its suggestions as links, then each one's
// readings, which following its link shows.
void append_not_found(TextBuffer& page, const WordAnalysis& analysis, bool piqad) {
  page += "<span class=\"reading\"><span class=\"pos unknown\">not found</span>";
  const std::vector<std::string>& suggestions = analysis.suggestions();
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    page += i == 0 ? "; did you mean: " : ", ";
    page += "<a class=\"suggestion\" href=\"#\" lang=\"tlh\" aria-expanded=\"false\">";
    append_klingon(page, suggestions[i], piqad);
    page += "</a>";
    if (i + 1 == suggestions.size()) page += "?";
  }
  page += "</span>";
  for (std::size_t i = 0; i < analysis.suggested_count(); ++i) {
    page += "<span class=\"suggested\"><span class=\"panel-word\" lang=\"tlh\">";
    append_klingon(page, suggestions[i], piqad);
    page += "</span>";
    append_readings(page, analysis.suggested(i), piqad);
    page += "</span>";
  }
}

std::int32_t best_kind(const WordAnalysis& analysis) {
  return analysis.found() ? analysis.reading(analysis.ranked().front()).kind : NotFound;
}

}  // namespace

void append_page_word(const WordAnalysis& analysis, Output& out) {
  TextBuffer& page = out.buffer();
  const bool piqad = in_piqad(analysis, out);
  page += "<span class=\"w ";
  page += kind_row(best_kind(analysis)).page_class;
  page += "\" tabindex=\"0\" role=\"button\">";
  append_shown_word(page, analysis, piqad);
  page += "<span class=\"tip\" lang=\"en\">";
  if (analysis.found()) {
    append_readings(page, analysis, piqad);
  } else {
    append_not_found(page, analysis, piqad);
  }
  page += "</span></span>";
}

void append_word_list_cells(const WordAnalysis& analysis, Output& out) {
  TextBuffer& page = out.buffer();
  const bool piqad = in_piqad(analysis, out);
  page += "<td class=\"word ";
  page += kind_row(best_kind(analysis)).page_class;
  page += "\" lang=\"tlh\"><button type=\"button\" class=\"find-word\">";
  if (piqad) {
    append_klingon(page, analysis.word(), true);
  } else {
    append_html_text(page, analysis.written());
  }
  page += "</button></td><td class=\"best\">";
  if (analysis.found()) {
    const std::size_t best = analysis.ranked().front();
    const ReadingGrammar& g = analysis.grammar(best);
    append_part_of_speech(page, analysis, best);
    page += " <span class=\"segments\" lang=\"tlh\">";
    append_klingon(page, g.segments, piqad);
    page += "</span> <span class=\"readable\">";
    append_html_text(page, g.readable);
    page += "</span>";
  } else {
    page += "<span class=\"pos unknown\">not found</span>";
  }
  page += "</td>";
}

void ReadingPage::end_text() {
  write_between(true);
  out_ += "</div>\n";
}

void ReadingPage::end() {
  out_ += "</main>\n<div class=\"panel\" id=\"readings\" role=\"region\" aria-label=\"Readings\" tabindex=\"-1\" hidden>"
          "<button type=\"button\" class=\"close\" aria-label=\"Close the readings\">\xC3\x97</button>"
          "<div class=\"panel-body\" aria-live=\"polite\"></div></div>\n<script>";
  out_ += script_;
  out_ += "</script>\n</body>\n</html>\n";
}

}  // namespace dralvex
