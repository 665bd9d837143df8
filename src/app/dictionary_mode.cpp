/*
 * Answers each word with its dictionary entries, looking it up directly first and analysing it
 * only when that finds nothing. One WordGrammar serves all the words, so each analysis clears it,
 * lets the analyzer fill it and finishes it before its ranked readings are used. A word's answer
 * is gathered whole and written once.
 */
#include "app/dictionary_mode.h"

#include <algorithm>

#include "analysis/analyzer.h"
#include "analysis/word_grammar.h"
#include "app/program.h"
#include "render/dictionary_entry.h"

namespace dralvex {

namespace {

// The entries whose word is `word`, in lexicon order.
std::vector<int> entries_of(const Lexicon& lexicon, std::string_view word) {
  std::vector<int> entries;
  if (word.empty()) return entries;
  for (const int entry : lexicon.prefix_entries(word))
    if (lexicon[entry].word == word) entries.push_back(entry);
  return entries;
}

}  // namespace

int run_dictionary(Program& p, const std::vector<std::string>& words) {
  Analyzer analyzer(p.lexicon, p.walk);
  WordGrammar grammar;
  grammar.set_language(p.lexicon, p.language);
  int status = EXIT_OK;
  bool first = true;
  for (const std::string& word : words) {
    std::string text;
    std::vector<int> entries = entries_of(p.lexicon, word);
    if (entries.empty()) {
      // Not an entry: the entries of the stems of its readings.
      grammar.clear();
      analyzer.analyze(word, grammar);
      grammar.finish(&p.lexicon);
      for (const std::size_t i : grammar.ranked()) {
        const ReadingGrammar& g = grammar.grammar(i);
        append_in_script(text, word, p.script);
        text += ": ";
        append_in_script(text, g.segments, p.script);
        text += ' ';
        text += g.gloss;
        text += '\n';
        // Stems are added in the order first met, so two readings that share a stem entry list it
        // once, where the better ranked reading puts it.
        for (const Morpheme& m : grammar.reading(i).morphemes)
          if (m.role == MorphemeRole::Stem && m.entry >= 0 &&
              std::find(entries.begin(), entries.end(), m.entry) == entries.end())
            entries.push_back(m.entry);
      }
    }
    if (entries.empty()) {
      p.console.flush();
      p.console.write_error("dralvex: " + word + " is no entry of the lexicon and has no reading\n");
      status = EXIT_TROUBLE;
      continue;
    }
    for (const int entry : entries) {
      if (!text.empty()) text += '\n';  // an empty line after what came before
      append_dictionary_entry(text, p.lexicon, entry, p.language, p.script);
    }
    // Only a word that was answered clears `first`, so a failed word at the start leaves no empty
    // line.
    p.console.write(first ? text : "\n" + text);
    first = false;
  }
  return status;
}

}  // namespace dralvex
