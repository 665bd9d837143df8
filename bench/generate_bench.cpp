// Words generated per second: the best reading of every word of a text, as
// segments and as lemma and labels, handed to one Generator again and
// again; the best of several rounds. Usage: generate_bench LEXICON TEXT
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/generator.h"
#include "analysis/reading_labels.h"
#include "analysis/word_grammar.h"
#include "lexicon/lexicon.h"
#include "lexicon/load_result.h"
#include "text/word_splitter.h"

namespace {

using namespace dralvex;

// The fastest of `rounds` passes over `lines`, in words per second; false
// when a line gave no word.
bool words_per_second(Generator& generator, const std::vector<std::string>& lines, double& rate) {
  constexpr int ROUNDS = 5;
  double best = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t formed = 0;
    for (const std::string& line : lines) formed += generator.generate(line).formed ? 1 : 0;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (formed != lines.size()) return false;
    best = std::max(best, static_cast<double>(lines.size()) / took.count());
  }
  rate = best;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: generate_bench LEXICON TEXT\n");
    return 2;
  }
  Lexicon lexicon;
  if (!load_lexicon_file(lexicon, argv[1])) {
    std::fprintf(stderr, "generate_bench: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ifstream in(argv[2], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();

  Analyzer analyzer(lexicon);
  WordGrammar grammar;
  std::vector<std::string> segments, labels;
  WordSplitter splitter(WordSplitter::Source::File);
  auto take = [&](std::string_view word) {
    grammar.clear();
    analyzer.analyze(word, grammar);
    grammar.finish(&lexicon);
    if (grammar.ranked().empty()) return;
    const std::size_t best = grammar.ranked().front();
    segments.emplace_back(grammar.grammar(best).segments);
    labels.push_back(reading_labels_line(grammar, best));
  };
  splitter.feed(text.str(), take);
  splitter.finish(take);

  Generator generator(lexicon);
  double by_segments = 0, by_labels = 0;
  if (!words_per_second(generator, segments, by_segments) || !words_per_second(generator, labels, by_labels)) {
    std::fprintf(stderr, "generate_bench: a best reading gave no word\n");
    return 1;
  }
  std::printf("  from segments:        %10.0f words/s  (%zu analyses)\n", by_segments, segments.size());
  std::printf("  from lemma and labels: %9.0f words/s\n", by_labels);
  return 0;
}
