// The fuzz targets' bodies, shared by the libFuzzer programs and by the
// test that replays the kept inputs in every test run. Each returns normally
// or aborts the process on a fault.
#ifndef DRALVEX_FUZZ_FUZZ_TARGETS_H_
#define DRALVEX_FUZZ_FUZZ_TARGETS_H_

#include <cstddef>
#include <cstdint>

namespace dralvex::fuzz {

// The first two bytes (little-endian) give the length of a lexicon-file
// part; the rest is a text. Loads the part as zev.lex, analyses the text
// as one translated line with the indexed and with the plain walk: the two
// must find the same readings, and each reading's morphemes must spell its
// word with stems that are the entries they name.
void analyze_text(const std::uint8_t* data, std::size_t size);

// The same layout as analyze_text; the text is read by -j from standard
// input. Every line written must parse as JSON, one for each word of the
// running text in order,
// with the word, tags, English, warnings and morphemes of its readings,
// each text as the reading holds it: valid UTF-8 kept, other bytes U+00XX;
// a word without a reading has the suggester's spellings, each with one.
// Its cache of finished output is small, so words come from it and from the
// analysis alike.
void json_lines(const std::uint8_t* data, std::size_t size);

// The same layout as analyze_text; the text, fed in two pieces cut where
// its first byte says, is rendered by every format in both scripts through
// the driver, with a cache small enough to be emptied often. Each format
// must count the words its reader finds; -j's lines must parse as JSON,
// one a word; tsv must write a group of lines a word; CoNLL-U, the page
// and -j must be valid UTF-8, CoNLL-U without a control character but tab
// and line feed.
void render_formats(const std::uint8_t* data, std::size_t size);

// Loads the bytes as zev.lex, saves, loads the saved file: both loads give
// the same entries and keep the same lines, and saving again writes the
// same bytes.
void lexicon_round_trip(const std::uint8_t* data, std::size_t size);

// A whole menu session with the bytes as its keyboard, in the current
// folder, files confined to it; it must end.
void menu_session(const std::uint8_t* data, std::size_t size);

}  // namespace dralvex::fuzz

#endif  // DRALVEX_FUZZ_FUZZ_TARGETS_H_
