// One word's analysis as it goes, shared by the analyzer and the compound
// search: the word, what is known of its places, the pieces of the reading
// being handed on, and where each finished reading goes.
#ifndef DRALVEX_ANALYSIS_WORD_WALK_H_
#define DRALVEX_ANALYSIS_WORD_WALK_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/affix_tables.h"
#include "analysis/english.h"
#include "analysis/lexicon_walk.h"
#include "analysis/reading_sink.h"
#include "analysis/stem_candidates.h"
#include "analysis/word_places.h"
#include "io/text.h"
#include "io/text_buffer.h"
#include "lexicon/lexicon.h"

namespace dralvex {

struct WordWalk {
  const Lexicon& lexicon;
  LexiconWalk walk;
  std::string_view word;
  WordPlaces& places;             // of `word`, started
  std::vector<Morpheme>& pieces;  // in word order; callers cut it back between tries
  TextBuffer& english;
  ReadingSink& sink;
  bool morphemes = true;  // the sink wants the readings' morphemes
  bool found = false;     // a reading has been handed on

  // The stems that can begin at `at`, `prefix` being the verb prefix there.
  StemCandidates candidates(std::size_t at, const PrefixEntry* prefix) {
    if (walk == LexiconWalk::Plain)
      return StemCandidates(lexicon, walk, tail_from(word, at), prefix ? prefix->prefix.size() : 0);
    return StemCandidates(lexicon, places.entries(at),
                          prefix ? places.entries(at + prefix->prefix.size()) : Lexicon::EntryList{});
  }

  // Hands on the reading of `kind` that `stem` and then, for a compound,
  // `second` make: with its pieces, or, for a sink that wants none, with
  // its English read from the places alone.
  void emit(std::int32_t kind, bool warning, const StemPlaces& stem, const StemPlaces* second = nullptr) {
    if (!morphemes) {
      found = true;
      english.clear();
      if (sink.reads_english()) places.append_english(kind, stem, second, english);
      sink.take(Reading{kind, word, english.view(), warning, {}});
      return;
    }
    pieces.clear();
    places.append(stem, pieces);
    if (second) places.append(*second, pieces);
    emit(kind, warning);
  }

  // Hands on the reading of `kind` that `pieces` make, its English rendered
  // from them. The pieces stay as they are.
  void emit(std::int32_t kind, bool warning) {
    found = true;
    const MorphemeList list{pieces.data(), pieces.size()};
    english.clear();
    if (sink.reads_english()) render_english(kind, word, list, english);
    sink.take(Reading{kind, word, english.view(), warning, list});
  }

  // The piece of the word at `position` that entry `entry_index` stands for.
  void add_stem(int entry_index, std::size_t position) {
    const LexiconEntry& entry = lexicon[entry_index];
    pieces.push_back({word.substr(position, entry.word.size()), entry.gloss, {}, MorphemeRole::Stem, 0, entry_index,
                      entry.category, lexicon.classes(entry_index)});
  }

  void add_prefix(const PrefixEntry& prefix, std::size_t position) {
    pieces.push_back({word.substr(position, prefix.prefix.size()), prefix.subject_gloss, prefix.object_gloss,
                      MorphemeRole::Prefix, 0, -1, 0});
  }
};

// A piece of `word` with no lexicon entry: a suffix or a number element.
inline Morpheme affix_piece(std::string_view word, MorphemeRole role, std::size_t position, std::size_t length,
                            std::string_view gloss, int type = 0) {
  return {word.substr(position, length), gloss, {}, role, static_cast<std::int8_t>(type), -1, 0};
}

}  // namespace dralvex

#endif  // DRALVEX_ANALYSIS_WORD_WALK_H_
