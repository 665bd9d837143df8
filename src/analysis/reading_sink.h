// Readings as data: what the analysis found for a word, handed to a sink
// that the caller chose. The analysis decides nothing about where a reading
// goes or how it looks.
#ifndef DRALVEX_ANALYSIS_READING_SINK_H_
#define DRALVEX_ANALYSIS_READING_SINK_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dralvex {

// The kind of a reading. 1 to 8 are the word categories; the others exist
// only as result kinds.
enum ResultKind : std::int32_t {
  KindNoun = 1,
  KindVerb = 2,
  KindPronoun = 3,
  KindAdverb = 4,
  KindNumber = 5,
  KindConjunction = 6,
  KindExclamation = 7,
  KindQuestionWord = 8,
  Compound = 9,
  NominalizedVerb = 10,
  NotFound = 11,
};

// One reading of current_word, or the verdict that it has none (NotFound).
// The texts are views that stay valid only during the call of take().
struct Reading {
  std::int32_t kind;         // a ResultKind; any other number has an empty line
  std::string_view word;     // the word as analysed
  std::string_view english;  // what follows "word: " in its line, blanks and all
                             // ("*** NOT FOUND ***" for NotFound; empty for
                             // a kind outside 1 to 11)
  bool warning;              // the suffix-ordering warning comes first
};

class ReadingSink {
 public:
  virtual ~ReadingSink() = default;
  // Receives the readings one by one, in the order of their lines.
  virtual void take(const Reading& reading) = 0;
};

// A reading copied out, so it can be looked at after its word is gone.
struct ReadingCopy {
  std::int32_t kind;
  std::string word;
  std::string english;
  bool warning;

  bool operator==(const ReadingCopy& other) const;
};

// Keeps a copy of every reading it receives, for tests and fuzz targets.
class CollectingSink : public ReadingSink {
 public:
  void take(const Reading& reading) override;

  std::vector<ReadingCopy> readings;
};

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_READING_SINK_H_
