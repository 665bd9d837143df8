// The readable English of a reading: English a person would write, made
// from the morphemes by a small grammar of English whose facts are the
// tables of english_tables.h.
//
//   verb     subject, verb, object in that order; the subject and object
//            from the prefix ("I ... him/her/it/them"; without one the
//            subject is "it" and no object is said); -lu' makes the subject
//            "someone" and the prefix the object; -'egh the object the
//            subject's -self, -chuq "each other". Each suffix from the stem
//            outwards wraps the phrase ("start using", "refuse to start
//            using", "has eaten", "is willing to eat", "can eat"); -be'
//            negates with "do not", "cannot", "is not"; an imperative has no
//            subject and ends in "!" (-Qo' there "don't"), -'a' asks with
//            "do"/"does" or the auxiliary first and "?"; a type-9 suffix puts
//            its word before the clause ("if", "while", "which", "in order
//            (for someone) to", "may").
//   noun     a preposition (type 5), "the" where no determiner stands with
//            it, the determiner (type 4), adjectives (types 3 and 1), the
//            noun in the plural for type 2: "for the warriors", "your
//            children". A verb with -wI' is "one who ...", with -ghach its
//            action ("eating", "love").
//   pronoun  itself; after a preposition or as "to be" its object form
//            ("for me", "is it you?").
//   other    a stem's first sense; a number its English.
// A stem's gloss is its first sense (english_words.h). A bare verb stem is
// its sense alone, as a dictionary lists it.
#ifndef DRALVEX_ANALYSIS_READABLE_ENGLISH_H_
#define DRALVEX_ANALYSIS_READABLE_ENGLISH_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/english_tables.h"
#include "analysis/entry_texts.h"
#include "analysis/reading_sink.h"
#include "io/text_buffer.h"

namespace dralvex {

class ReadableEnglish {
 public:
  // Appends to `out` the readable English of a reading of `kind` whose
  // morphemes are `morphemes` and whose result-line English is `english`
  // (which a number's text is taken from). Single blanks, no blank at the
  // ends; nothing for NotFound and a kind outside 1 to 10.
  void write(std::int32_t kind, MorphemeList morphemes, std::string_view english, TextBuffer& out);
  // Appends to `out` the readable English of a verb of quality that stands
  // as the adjective of a noun: its sense without "be", after the word of
  // -qu' ("really big").
  void write_adjective(MorphemeList morphemes, TextBuffer& out);

 private:
  struct Half;
  struct Clause;

  // A stem's first sense (english_words.h), made once per entry.
  std::string_view first_sense(const Morpheme& stem);
  std::string_view sense_of(const Morpheme& stem);
  void half(const Half& h, TextBuffer& out);
  void noun_phrase(const Half& h, std::string_view head, std::string_view after, bool bare, TextBuffer& out);
  void verb_half(const Half& h, std::string_view head, TextBuffer& out);
  void build_clause(const Half& h, Clause& c);
  void wrap(const VerbSuffixEnglish& row, Clause& c);
  void say_statement(const Clause& c, std::string_view subject, Agreement agreement, TextBuffer& out);
  void say_relative(const Clause& c, TextBuffer& out);
  void say_clause(const Clause& c, TextBuffer& out);

  EntryTexts senses_;
  // Scratch, reused from reading to reading; a text is never appended to
  // itself.
  TextBuffer head_;     // two nouns' senses
  TextBuffer phrase_;   // the verb phrase being built
  TextBuffer inner_;
  TextBuffer adverbs_;  // of type 6, said after the subject
  TextBuffer words_;
  TextBuffer text_;
  std::string sense_;  // of a stem without an entry
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_READABLE_ENGLISH_H_
