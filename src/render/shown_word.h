// What the formats of running text show of a word: its readings best first,
// each as its segments, gloss line and readable English.
#ifndef DRALVEX_RENDER_SHOWN_WORD_H_
#define DRALVEX_RENDER_SHOWN_WORD_H_

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "analysis/reading_sink.h"

namespace dralvex {

struct ShownReading {
  std::string_view segments;  // vI-Sop-be'-pu'
  std::string_view gloss;     // 1SG>3-eat-NEG-PFV
  std::string_view readable;  // I did not eat him/her/it/them
};

struct ShownWord {
  std::int32_t kind = NotFound;  // the ResultKind of the best reading
  std::vector<ShownReading> readings;  // best first; none for a word without a reading
};

// Fills `shown` with the readings of a word given in Latin letters; its
// texts stay valid until the next call.
using ShowWord = std::function<void(std::string_view word, ShownWord& shown)>;

}  // namespace dralvex

#endif  // DRALVEX_RENDER_SHOWN_WORD_H_
