#include "render/conllu_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "analysis/affix_labels.h"
#include "render/json_lines.h"
#include "render/result_output.h"
#include "io/text.h"
#include "io/utf8.h"

namespace dralvex {

namespace {

struct AbbreviationFeature {
  std::string_view abbreviation;
  std::string_view name;
  std::string_view value;
};

constexpr AbbreviationFeature ABBREVIATION_FEATURES[] = {
    {"IMP", "Mood", "Imp"},       {"NEG", "Polarity", "Neg"}, {"PFV", "Aspect", "Perf"},
    {"ACCOMPL", "Aspect", "Perf"}, {"CONT", "Aspect", "Prog"}, {"PROG", "Aspect", "Prog"},
    {"PL", "Number", "Plur"},     {"LOC", "Case", "Loc"},     {"ABL", "Case", "Abl"},
    {"BEN", "Case", "Ben"},       {"POSS", "Poss", "Yes"},    {"PROX", "PronType", "Dem"},
    {"DIST", "PronType", "Dem"},  {"ORD", "NumType", "Ord"},
};

// Person and number of the subject, the object and the possessor.
enum Layer { Subject, Object, Possessor };
constexpr std::string_view PERSON_NAMES[] = {"Person", "Person[obj]", "Person[psor]"};
constexpr std::string_view NUMBER_NAMES[] = {"Number", "Number[obj]", "Number[psor]"};
constexpr std::string_view PERSON_VALUES[] = {"", "1", "2", "3"};

struct Feature {
  std::string_view name;
  std::string_view value;
};

// The features of one reading; a reading has far fewer than CAPACITY.
class Features {
 public:
  void add(std::string_view name, std::string_view value) {
    if (count_ < CAPACITY) features_[count_++] = {name, value};
  }

  void add_side(const LabelSide& side, Layer layer) {
    const bool possessive = std::any_of(side.begin(), side.end(), [](const LabelElement& e) { return e.text == "POSS"; });
    if (possessive) layer = Possessor;
    for (const LabelElement& e : side) {
      if (e.kind == LabelElement::Kind::Person) {
        add(PERSON_NAMES[layer], PERSON_VALUES[e.person]);
        if (e.number != GrammaticalNumber::None)
          add(NUMBER_NAMES[layer], e.number == GrammaticalNumber::Singular ? "Sing" : "Plur");
      } else if (e.kind == LabelElement::Kind::Abbreviation) {
        for (const AbbreviationFeature& f : ABBREVIATION_FEATURES)
          if (f.abbreviation == e.text) add(f.name, f.value);
      }
    }
  }

  void add_label(std::string_view label) {
    ParsedLabel parsed;
    if (label.empty() || !parse_label(label, parsed)) return;
    add_side(parsed.subject, Subject);
    if (parsed.has_object) add_side(parsed.object, Object);
  }

  // Name=Value pairs joined by "|", sorted by name without regard to case,
  // the values of one name joined by "," in order.
  void append(std::string& out) {
    if (count_ == 0) {
      out += '_';
      return;
    }
    auto lower_less = [](std::string_view a, std::string_view b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return lower(x) < lower(y); });
    };
    std::sort(features_, features_ + count_, [&](const Feature& a, const Feature& b) {
      if (a.name != b.name) return lower_less(a.name, b.name);
      return a.value < b.value;
    });
    for (std::size_t i = 0; i < count_; ++i) {
      const Feature& f = features_[i];
      const bool same_name = i > 0 && features_[i - 1].name == f.name;
      if (same_name && features_[i - 1].value == f.value) continue;
      if (same_name) {
        out += ',';
      } else {
        if (i > 0) out += '|';
        out += f.name;
        out += '=';
      }
      out += f.value;
    }
  }

 private:
  static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
  static constexpr std::size_t CAPACITY = 32;
  Feature features_[CAPACITY];
  std::size_t count_ = 0;
};

// White space as the text line and SpaceAfter see it.
bool is_space(char c) { return is_white_space(static_cast<unsigned char>(c)); }

bool ends_sentence(std::string_view punctuation) {
  return punctuation == "." || punctuation == "?" || punctuation == "!";
}

// A MISC value: a backslash and a bar escaped as CoNLL-U tools read them.
void append_misc_value(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '|') {
      out += "\\p";
    } else {
      out += c;
    }
  }
}

void append_number(std::string& out, std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

void append_features(std::string& out, const WordGrammar& grammar, std::size_t reading) {
  Features features;
  const Reading r = grammar.reading(reading);
  for (std::size_t i = 0; i < r.morphemes.count; ++i) {
    const MorphemeRole role = r.morphemes.first[i].role;
    if (role != MorphemeRole::Stem && role != MorphemeRole::Tens && role != MorphemeRole::Multiplier)
      features.add_label(grammar.label(reading, i));
  }
  const ReadingGrammar& g = grammar.grammar(reading);
  // A verb made a noun has no subject of its own to agree with.
  if (g.verbal_noun) {
    features.add("VerbForm", "Vnoun");
  } else {
    features.add_label(g.agreement);
  }
  if (g.pronoun) {
    features.add("PronType", "Prs");
    features.add(PERSON_NAMES[Subject], PERSON_VALUES[g.pronoun->person]);
    features.add(NUMBER_NAMES[Subject], g.pronoun->plural ? "Plur" : "Sing");
  }
  if (g.category == KindQuestionWord) features.add("PronType", "Int");
  features.append(out);
}

void ConlluText::word(std::string_view latin, std::string_view) {
  if (open_token_) end_token(latin.front(), false);
  blank_line_ = false;
  add_token(latin, false);
}

void ConlluText::mark(std::string_view latin, std::string_view) {
  if (open_token_) end_token(latin.front(), false);
  blank_line_ = false;
  add_token(latin, true);
}

void ConlluText::other(std::string_view latin, std::string_view) {
  for (const char c : latin) {
    if (open_token_) end_token(c, false);
    if (c == '\n') {
      if (blank_line_) end_sentence();
      blank_line_ = true;
    } else if (!is_space(c)) {
      blank_line_ = false;
    }
    add_gap(c);
  }
}

void ConlluText::end_input() {
  reader_.finish(*this);
  if (open_token_) end_token('\0', true);
  end_sentence();
  blank_line_ = false;
}

std::string_view ConlluText::spelled(std::string_view latin, std::string& buffer) const {
  if (script_ == Script::Latin) return latin;
  buffer.clear();
  append_piqad(buffer, latin);
  return buffer;
}

void ConlluText::add_gap(char c) {
  if (tokens_ == 0 || gap_.size() >= SENTENCE_TEXT_LIMIT) return;
  // A control byte is white space to the text line, and white space one blank.
  const bool blank = is_space(c) || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  if (!blank) {
    gap_ += c;
  } else if (gap_.empty() || gap_.back() != ' ') {
    gap_ += ' ';
  }
}

void ConlluText::end_token(char next, bool at_end) {
  open_token_ = false;
  if (!at_end && !is_space(next)) {
    lines_ += misc_empty_ ? "SpaceAfter=No" : "|SpaceAfter=No";
  } else if (misc_empty_) {
    lines_ += '_';
  }
  lines_ += '\n';
}

void ConlluText::add_token(std::string_view form, bool punctuation) {
  const bool final_punctuation = punctuation && ends_sentence(form);
  if (closing_ && !final_punctuation) end_sentence();
  if (tokens_ > 0 && text_.size() + gap_.size() + form.size() > SENTENCE_TEXT_LIMIT) end_sentence();
  closing_ = final_punctuation;
  if (tokens_ > 0) {
    // The text line is valid UTF-8: a byte that starts no valid sequence
    // becomes U+FFFD.
    for (std::size_t i = 0; i < gap_.size();) {
      const auto c = static_cast<unsigned char>(gap_[i]);
      const std::size_t sequence = c < 0x80 ? 1 : utf8_sequence(std::string_view(gap_).substr(i));
      if (sequence == 0) {
        text_ += "\xEF\xBF\xBD";
        ++i;
      } else {
        text_.append(gap_, i, sequence);
        i += sequence;
      }
    }
  }
  gap_.clear();
  const std::string_view shown = spelled(form, spelled_form_);
  text_ += shown;
  ++tokens_;

  append_number(lines_, tokens_);
  lines_ += '\t';
  lines_ += shown;
  lines_ += '\t';
  if (punctuation) {
    lines_ += form;
    lines_ += "\tPUNCT\t_\t_\t_\t_\t_\t";
    misc_empty_ = true;
    open_token_ = true;
    return;
  }
  ++words_;
  open_token_ = true;
  const OutputCache::Found found = cache_.find(form);
  if (found) {
    lines_ += found.first;
    misc_empty_ = !found.second.empty();
    return;
  }
  const std::size_t start = lines_.size();
  add_word_columns(form);
  cache_.store(found, form, std::string_view(lines_).substr(start), misc_empty_ ? "_" : "");
}

void ConlluText::add_word_columns(std::string_view form) {
  grammar_.clear();
  analyze_(form, grammar_);
  if (grammar_.ranked().empty()) {
    lines_ += "_\tX\t_\t_\t_\t_\t_\t";
    misc_empty_ = true;
    return;
  }
  const std::size_t best = grammar_.ranked().front();
  const ReadingGrammar& g = grammar_.grammar(best);
  lines_ += spelled(g.lemma, spelled_part_);
  lines_ += '\t';
  lines_ += g.upos();
  lines_ += '\t';
  const std::string_view tag = result_tag(grammar_.reading(best).kind);
  lines_ += tag.empty() ? std::string_view("_") : tag;
  lines_ += '\t';
  append_features(lines_, grammar_, best);
  lines_ += "\t_\t_\t_\tGloss=";
  append_misc_value(lines_, g.gloss);
  lines_ += "|Segm=";
  append_misc_value(lines_, spelled(g.segments, spelled_part_));
  misc_empty_ = false;
}

void ConlluText::end_sentence() {
  closing_ = false;
  gap_.clear();
  if (tokens_ == 0) return;
  out_ += "# sent_id = ";
  append_number(out_, ++sentences_);
  out_ += "\n# text = ";
  out_ += text_;
  out_ += '\n';
  out_ += lines_;
  out_ += '\n';
  text_.clear();
  lines_.clear();
  tokens_ = 0;
}

}  // namespace dralvex
