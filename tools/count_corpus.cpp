// Counts, for the build, how often each lemma with its part of speech is
// the only reading of a word of the corpus, and writes the table as C++
// (corpus_counts.h). A word is a run of Latin letters and apostrophes; a
// word whose readings name more than one lemma or part of speech, or none,
// counts for nothing. A lemma seen once is left out, as good as unseen: one
// sighting in a small corpus is as likely chance as use, and the words of
// grammar (pronouns, question words), whose bare forms are ambiguous, are
// never seen alone to outweigh it.
//
//   count_corpus LEXICON WORD-CLASSES CORPUS OUTPUT
//
// WORD-CLASSES is the dictionary data the program reads beside its lexicon
// (lexicon_grammar.h), so that a part of speech is named as the program
// names it.
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/analyzer.h"
#include "analysis/word_grammar.h"
#include "io/console_io.h"
#include "io/file_system.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_grammar.h"
#include "lexicon/load_result.h"

namespace {

using namespace dralvex;

bool is_word_byte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\''; }

// `text` as the body of a C++ string literal.
std::string literal(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

using Counts = std::map<std::pair<std::string, std::string>, unsigned>;

constexpr unsigned MIN_COUNT = 2;

void count_word(Analyzer& analyzer, WordGrammar& grammar, std::string_view word, Counts& counts) {
  grammar.clear();
  analyzer.analyze(word, grammar);
  grammar.finish(&analyzer.lexicon());
  if (grammar.ranked().empty()) return;
  const ReadingGrammar& first = grammar.grammar(grammar.ranked().front());
  for (const std::size_t i : grammar.ranked()) {
    const ReadingGrammar& g = grammar.grammar(i);
    if (g.lemma != first.lemma || g.pos() != first.pos()) return;
  }
  ++counts[{std::string(first.lemma), std::string(first.pos())}];
}

std::string table_source(const Counts& counts) {
  unsigned words = 0;
  std::size_t size = 0;
  std::string rows;
  for (const auto& [key, count] : counts) {
    if (count < MIN_COUNT) continue;
    ++size;
    rows += "    {\"" + literal(key.first) + "\", \"" + literal(key.second) + "\", " + std::to_string(count) + "},\n";
    words += count;
  }
  return "// Made by tools/count_corpus.cpp from data/corpus.txt; not to be edited.\n"
         "#include \"analysis/corpus_counts.h\"\n\n"
         "namespace dralvex {\n\nnamespace {\n\n"
         "constexpr LemmaCount ROWS[] = {\n" +
         rows +
         "};\n\n}  // namespace\n\n"
         "CorpusCounts corpus_counts() { return {ROWS, " +
         std::to_string(size) + ", " + std::to_string(words) + "}; }\n\n}  // namespace dralvex\n";
}

}  // namespace

int main(int argc, char** argv) {
  Console console(std::cin, std::cout, std::cerr);
  if (argc != 5) {
    console.write_error("usage: count_corpus LEXICON WORD-CLASSES CORPUS OUTPUT\n");
    return 2;
  }
  Lexicon lexicon;
  const LoadResult loaded = load_lexicon_file(lexicon, argv[1]);
  if (!loaded) {
    console.write_error(std::string(argv[1]) + ": " + loaded.reason() + "\n");
    return 1;
  }
  PosixFileSystem fs;
  std::unique_ptr<LexiconGrammar> classes;
  const LoadResult classes_loaded = load_lexicon_grammar(fs, argv[2], classes);
  if (!classes_loaded) {
    console.write_error(std::string(argv[2]) + ": " + classes_loaded.reason() + "\n");
    return 1;
  }
  lexicon.attach_grammar(std::move(classes));
  std::string corpus;
  if (!read_whole_file(fs, argv[3], corpus)) {
    console.write_error(std::string(argv[3]) + ": cannot be read\n");
    return 1;
  }
  Analyzer analyzer(lexicon);
  WordGrammar grammar;
  Counts counts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= corpus.size(); ++i) {
    if (i < corpus.size() && is_word_byte(corpus[i])) continue;
    if (i > start) count_word(analyzer, grammar, std::string_view(corpus).substr(start, i - start), counts);
    start = i + 1;
  }
  const std::string source = table_source(counts);
  std::string old;
  if (read_whole_file(fs, argv[4], old) && old == source) return 0;
  if (!fs.replace_atomically(argv[4], source)) {
    console.write_error(std::string(argv[4]) + ": cannot be written\n");
    return 1;
  }
  return 0;
}
