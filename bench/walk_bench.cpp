// Cost of analysing one word of data/text.txt, with lexicons of 88, 1000 and
// 5088 entries, for the indexed and the plain walk, and of the suggestions
// for a word without a reading. The readings go to a sink that drops them.
// After the runs, prints the ratios between them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "analysis/analyzer.h"
#include "analysis/suggestions.h"
#include "render/result_output.h"
#include "text/word_splitter.h"
#include "io/console_io.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"

namespace dralvex {
namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::string read_data(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The words the text-file analysis makes of the text.
std::vector<std::string> text_words() {
  std::vector<std::string> words;
  WordSplitter splitter(WordSplitter::Source::File);
  auto take = [&](std::string_view word) { words.emplace_back(word); };
  splitter.feed(read_data(DRALVEX_TEXT), take);
  splitter.finish(take);
  return words;
}

// A lexicon of the built-in words and the first `file_lines` lines of the
// full lexicon file (whose lines fill it exactly).
std::unique_ptr<Lexicon> make_lexicon(int file_lines) {
  auto lexicon = std::make_unique<Lexicon>();
  const std::string file = read_data(DRALVEX_FULL_LEXICON);
  std::size_t end = 0;
  for (int i = 0; i < file_lines && end != std::string::npos; ++i) end = file.find('\n', end + (i > 0 ? 1 : 0));
  append_lexicon_entries(std::string_view(file).substr(0, end), *lexicon);
  return lexicon;
}

const std::vector<std::string>& words() {
  static const std::vector<std::string> all = text_words();
  return all;
}

const Lexicon& lexicon_of(int entries) {
  static std::map<int, std::unique_ptr<Lexicon>> made;
  auto& lexicon = made[entries];
  if (!lexicon) lexicon = make_lexicon(entries - BUILTIN_WORD_COUNT);
  return *lexicon;
}

void analyse_text(benchmark::State& state, LexiconWalk walk) {
  const Lexicon& lexicon = lexicon_of(static_cast<int>(state.range(0)));
  NullBuffer null;
  std::ostream out(&null);
  std::istringstream in;
  Console console(in, out);
  ConsoleSink printed(console);
  Analyzer analyzer(lexicon, walk);
  for (auto _ : state) {
    for (const std::string& word : words()) analyzer.analyze(word, printed);
  }
  state.counters["entries"] = lexicon.size();
  state.counters["per_word"] = benchmark::Counter(static_cast<double>(words().size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void BM_IndexedWalk(benchmark::State& state) { analyse_text(state, LexiconWalk::Indexed); }
void BM_PlainWalk(benchmark::State& state) { analyse_text(state, LexiconWalk::Plain); }

BENCHMARK(BM_IndexedWalk)->Arg(88)->Arg(1000)->Arg(5088)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PlainWalk)->Arg(88)->Arg(1000)->Arg(5088)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The words of the text that have no reading with the full lexicon, each once.
const std::vector<std::string>& unknown_words() {
  static const std::vector<std::string> unknown = [] {
    std::vector<std::string> found;
    Analyzer analyzer(lexicon_of(LEXICON_CAPACITY));
    for (const std::string& word : words())
      if (analyzer.analyze(word).front().kind == NotFound) found.push_back(word);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }();
  return unknown;
}

// The suggestions for each word without a reading, with the full lexicon.
// A fresh suggester each round: each word is worked out, none remembered.
// Making it, and the tries its walk builds on its first word, is not timed.
void BM_Suggestions(benchmark::State& state) {
  std::size_t suggested = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Suggester suggester(lexicon_of(LEXICON_CAPACITY));
    suggester.suggest("");
    state.ResumeTiming();
    for (const std::string& word : unknown_words()) suggested += suggester.suggest(word).size();
  }
  benchmark::DoNotOptimize(suggested);
  state.counters["words"] = static_cast<double>(unknown_words().size());
  state.counters["per_word"] = benchmark::Counter(static_cast<double>(unknown_words().size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_Suggestions)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps the per-word times to print the ratios after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      per_word_[name.substr(0, name.find("/min_time"))] = run.counters.at("per_word").value;
    }
  }

  void print_ratios() const {
    auto at = [this](const std::string& name) { return per_word_.count(name) ? per_word_.at(name) : 0.0; };
    std::printf("\nPer-word cost (microseconds), corpus of %zu words:\n", words().size());
    std::printf("  %-8s %12s %12s %10s\n", "entries", "indexed", "plain", "plain/idx");
    for (const char* size : {"88", "1000", "5088"}) {
      const double indexed = at(std::string("BM_IndexedWalk/") + size) * 1e6;
      const double plain = at(std::string("BM_PlainWalk/") + size) * 1e6;
      std::printf("  %-8s %12.3f %12.3f %10.1f\n", size, indexed, plain, indexed > 0 ? plain / indexed : 0.0);
    }
    const double small = at("BM_IndexedWalk/88");
    const double large = at("BM_IndexedWalk/5088");
    const double plain_small = at("BM_PlainWalk/88");
    const double plain_large = at("BM_PlainWalk/5088");
    std::printf("  indexed walk, 5088 / 88 entries: %.2f\n", small > 0 ? large / small : 0.0);
    std::printf("  plain walk,   5088 / 88 entries: %.2f\n", plain_small > 0 ? plain_large / plain_small : 0.0);
    std::printf("Suggestions for a word without a reading, 5088 entries (%zu such words): %.3f ms a word\n",
                unknown_words().size(), at("BM_Suggestions") * 1e3);
  }

 private:
  std::map<std::string, double> per_word_;
};

}  // namespace
}  // namespace dralvex

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  dralvex::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
