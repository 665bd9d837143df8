// The Python module dralvex: an Analyzer over the built-in words and an
// optional lexicon file, giving the whole analysis of each word (its
// readings in rank order with every field, its suggestions), the tokens of
// running text as the formats see them, and generation.
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "dralvex/analysis/analyzer.h"
#include "dralvex/analysis/generator.h"
#include "dralvex/analysis/reading_labels.h"
#include "dralvex/analysis/suggestions.h"
#include "dralvex/analysis/word_analysis.h"
#include "dralvex/io/file_system.h"
#include "dralvex/io/utf8.h"
#include "dralvex/lexicon/lexicon.h"
#include "dralvex/lexicon/lexicon_grammar.h"
#include "dralvex/lexicon/load_result.h"
#include "dralvex/text/running_text.h"

namespace py = pybind11;

namespace dralvex {
namespace {

// Texts are UTF-8 where they are valid UTF-8; any other byte becomes a lone
// surrogate, so no byte of a word or gloss is lost or refused.
py::str text_of(std::string_view bytes) {
  PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "surrogateescape");
  if (text == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(text);
}

// Turns the encoder's error about `text` into a ValueError that names the
// character and where it is; any other error is passed on.
[[noreturn]] void throw_lone_surrogate(const py::handle& text, const char* what) {
  if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) throw py::error_already_set();
  py::error_already_set error;
  Py_ssize_t start = 0;
  if (PyUnicodeEncodeError_GetStart(error.value().ptr(), &start) != 0) throw py::error_already_set();
  char code[8];
  std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(PyUnicode_ReadChar(text.ptr(), start)));
  throw py::value_error(std::string(what) + " holds the lone surrogate U+" + code + " at index " +
                        std::to_string(start) + ", which stands for no byte");
}

// The bytes a str stands for (UTF-8, each lone surrogate back to the byte
// it came from, so a word this module gave is taken back as it was), or
// those of a bytes object.
// A lone surrogate outside U+DC80-U+DCFF stands for no byte: ValueError.
std::string bytes_of(const py::handle& value, const char* what) {
  if (PyUnicode_Check(value.ptr())) {
    PyObject* encoded = PyUnicode_AsEncodedString(value.ptr(), "utf-8", "surrogateescape");
    if (encoded == nullptr) throw_lone_surrogate(value, what);
    return std::string(py::reinterpret_steal<py::bytes>(encoded));
  }
  if (PyBytes_Check(value.ptr())) return std::string(py::reinterpret_borrow<py::bytes>(value));
  throw py::type_error(std::string(what) + " must be str or bytes");
}

// One piece of a reading, copied out of the analysis.
struct MorphemeData {
  std::string form, role, gloss, object, label;
  int type;
  int category;

  auto fields() const { return std::tie(form, role, gloss, object, label, type, category); }
  bool operator==(const MorphemeData& other) const { return fields() == other.fields(); }
};

struct WarningData {
  std::string code, text;

  bool operator==(const WarningData& other) const { return code == other.code && text == other.text; }
};

// A reading with every field the formats show, copied out of the analysis.
struct ReadingData {
  int kind;
  std::string tag, word, written, english;
  bool warning;  // the suffix-ordering warning
  std::string lemma, pos, upos, segments, gloss, readable;
  std::vector<std::string> labels;  // as the lemma-and-labels form lists them
  int rank;
  double score;
  bool compound, added;
  std::vector<WarningData> warnings;
  std::vector<MorphemeData> morphemes;

  auto fields() const {
    return std::tie(kind, tag, word, written, english, warning, lemma, pos, upos, segments, gloss, readable, labels,
                    rank, score, compound, added, warnings, morphemes);
  }
  bool operator==(const ReadingData& other) const { return fields() == other.fields(); }
};

// The readings of a finished analysis, every one (those merged into a
// better one too), in rank order and, within a rank, in analysis order.
std::vector<ReadingData> readings_of(const WordAnalysis& analysis) {
  std::vector<std::size_t> order(analysis.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return analysis.grammar(a).rank < analysis.grammar(b).rank; });
  std::vector<ReadingData> readings;
  std::vector<std::string_view> labels;
  for (const std::size_t i : order) {
    const Reading reading = analysis.reading(i);
    const ReadingGrammar& g = analysis.grammar(i);
    ReadingData r{reading.kind,
                  std::string(result_tag(reading.kind)),
                  std::string(analysis.word()),
                  std::string(analysis.written()),
                  std::string(reading.english),
                  reading.warning,
                  std::string(g.lemma),
                  std::string(g.pos()),
                  std::string(g.upos()),
                  std::string(g.segments),
                  std::string(g.gloss),
                  std::string(g.readable),
                  {},
                  g.rank,
                  g.score,
                  g.compound,
                  g.added,
                  {},
                  {}};
    reading_labels(reading.morphemes, g.gloss, labels);
    r.labels.assign(labels.begin(), labels.end());
    for (const Warning* w : analysis.warnings(i)) r.warnings.push_back({std::string(w->code), std::string(w->text)});
    for (std::size_t m = 0; m < reading.morphemes.count; ++m) {
      const Morpheme& piece = reading.morphemes.first[m];
      r.morphemes.push_back({std::string(piece.form), std::string(morpheme_role_name(piece.role)),
                             std::string(piece.gloss), std::string(piece.object_gloss),
                             std::string(analysis.label(i, m)), piece.type, piece.category});
    }
    readings.push_back(std::move(r));
  }
  return readings;
}

py::list list_of(const std::vector<ReadingData>& readings) {
  py::list list;
  for (const ReadingData& r : readings) list.append(py::cast(r));
  return list;
}

[[noreturn]] void throw_python(const py::object& error) {
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(error.ptr())), error.ptr());
  throw py::error_already_set();
}

// The name of a file as open() takes one (str, bytes or path-like), as the
// bytes the system gets; one that the system would cut at a NUL is refused.
std::string file_name(const py::object& name, py::object& shown) {
  shown = py::module_::import("os").attr("fspath")(name);
  const std::string path = bytes_of(py::module_::import("os").attr("fsencode")(shown), "file name");
  if (path.find('\0') != std::string::npos) throw py::value_error("embedded null byte");
  return path;
}

// A failed load as the OSError open() would raise: FileNotFoundError for
// ENOENT, and so on.
[[noreturn]] void throw_load_error(const LoadResult& loaded, const py::object& name, const std::string& path) {
  const py::object os_error = py::module_::import("builtins").attr("OSError");
  if (loaded.error > 0) throw_python(os_error(loaded.error, loaded.reason(), name));
  throw_python(os_error(py::str("{}: {}").format(text_of(path), loaded.reason())));
}

// The dictionary data installed with the module, when it is there.
std::string installed_data() {
  const std::string module = bytes_of(py::module_::import("os").attr("fsencode")(
                                          py::module_::import("dralvex").attr("__file__")),
                                      "module");
  const std::size_t slash = module.rfind('/');
  return (slash == std::string::npos ? std::string(".") : module.substr(0, slash)) + "/" DRALVEX_PYTHON_TO_DATA;
}

// The lexicon, its dictionary data, and the analyzer, suggester and
// generator over them.
class PythonAnalyzer {
 public:
  PythonAnalyzer(const py::object& lexicon_file, const std::string& lang, const py::object& data) {
    if (!find_language(lang, language_))
      throw py::value_error("lang must be one of en, de, fr, sv, ru, pt, fi, zh-HK or fa, not '" + lang + "'");
    if (!lexicon_file.is_none()) {
      py::object name;
      const std::string path = file_name(lexicon_file, name);
      const LoadResult loaded = load_lexicon_file(*lexicon_, path);
      if (!loaded) throw_load_error(loaded, name, path);
      if (loaded.overflowed) {
        const py::object warn = py::module_::import("warnings").attr("warn");
        warn(py::str("the lexicon is full: the rest of {} was not loaded").format(text_of(path)),
             py::handle(PyExc_RuntimeWarning), 1);
      }
    }
    // The dictionary data named, else the installed one where it is there.
    PosixFileSystem fs;
    std::unique_ptr<LexiconGrammar> grammar;
    if (!data.is_none()) {
      py::object name;
      const std::string path = file_name(data, name);
      const LoadResult loaded = load_lexicon_grammar(fs, path, grammar);
      if (!loaded) throw_load_error(loaded, name, path);
    } else {
      load_lexicon_grammar(fs, installed_data(), grammar);
    }
    if (grammar) lexicon_->attach_grammar(std::move(grammar));
    if (language_ != ENGLISH && lexicon_->grammar() == nullptr)
      throw py::value_error("lang='" + lang + "' needs the dictionary data: name it with data=");
    analysis_.set_language(*lexicon_, language_);
  }

  // The analysis of one word, kept until the next call.
  const WordAnalysis& analysis(std::string_view word, std::string_view written) {
    analysis_.analyze(analyzer_, word, written);
    return analysis_;
  }
  // The same between two neighbours in running text (context_rules.h).
  const WordAnalysis& analysis_in_context(std::string_view word, std::string_view written, Neighbour previous,
                                          Neighbour next) {
    analysis_.analyze(analyzer_, word, written);
    analysis_.apply_context(previous, next);
    return analysis_;
  }
  py::list analyze(std::string_view word) { return list_of(readings_of(analysis(word, word))); }
  py::list suggest(std::string_view word) {
    py::list list;
    for (const std::string& spelling : suggester_.suggest(word)) list.append(text_of(spelling));
    return list;
  }
  py::object generate(std::string_view line) {
    const GeneratedWord& word = generator_.generate(line);
    if (!word.formed) return py::none();
    return text_of(word.word);
  }

 private:
  std::unique_ptr<Lexicon> lexicon_ = std::make_unique<Lexicon>();
  int language_ = ENGLISH;
  Analyzer analyzer_{*lexicon_};
  WordAnalysis analysis_;
  Suggester suggester_{*lexicon_};
  Generator generator_{*lexicon_};
};

// A word's analysis as Python sees it: the word as read and as written,
// its readings, and its suggestions, worked out when first asked for.
struct AnalysisData {
  py::object analyzer;
  std::string word, written;
  std::vector<ReadingData> readings;
  bool suggested = false;
  py::list suggestions;
};

py::list suggestions_of(AnalysisData& a) {
  if (!a.suggested) {
    a.suggestions = a.readings.empty() ? a.analyzer.cast<PythonAnalyzer&>().suggest(a.word) : py::list();
    a.suggested = true;
  }
  return a.suggestions;
}

// A token of running text: a word, a punctuation mark, or another
// character that is no white space, with where it stands in the text.
struct TokenData {
  std::string text;  // as written
  Py_ssize_t start, end;
  bool is_word, is_punctuation;
  py::object analysis;  // an AnalysisData for a word, else None
};

// Is `text` (one character) white space, which stands between tokens and
// is none?
bool is_white_space(std::string_view text) {
  static constexpr char32_t SPACES[] = {0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                        0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029,
                                        0x202F, 0x205F, 0x3000};
  if (text.size() == 1) {
    const char c = text[0];
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= 0x1C && c <= 0x1F);
  }
  const std::size_t length = utf8_sequence(text);
  if (length != text.size()) return false;
  const char32_t code_point = utf8_code_point(text, length);
  return std::find(std::begin(SPACES), std::end(SPACES), code_point) != std::end(SPACES);
}

// Yields the tokens of a text as the reader of running text cuts it, a
// piece at a time, so a long text is not analysed all at once. Offsets are
// indexes of the str given (of the bytes, for bytes).
class TextTokens {
 public:
  TextTokens(py::object analyzer, std::string text, bool characters)
      : analyzer_(std::move(analyzer)), text_(std::move(text)), characters_(characters) {}

  py::object next() {
    Reader reader{*this};
    // A word waits until its next neighbour is known.
    while ((pending_.empty() || (pending_.front().cast<TokenData&>().is_word && !contexts_.front().next_known)) &&
           !finished_) {
      if (at_ < text_.size()) {
        const std::string_view piece = std::string_view(text_).substr(at_, PIECE);
        at_ += piece.size();
        reader_.feed(piece, reader);
      } else {
        reader_.finish(reader);
        end_word();
        end_other();
        next_is(Neighbour::Boundary);
        finished_ = true;
      }
    }
    if (pending_.empty()) throw py::stop_iteration();
    py::object token = std::move(pending_.front());
    pending_.pop_front();
    TokenData& data = token.cast<TokenData&>();
    if (data.is_word) {
      const WordContext context = contexts_.front();
      contexts_.pop_front();
      if (context.reads) {
        AnalysisData& a = data.analysis.cast<AnalysisData&>();
        a.readings = readings_of(
            analyzer_.cast<PythonAnalyzer&>().analysis_in_context(a.word, a.written, context.before, context.next));
      }
    }
    return token;
  }

 private:
  static constexpr std::size_t PIECE = 65536;

  // What the rules of context read around a word not yet yielded.
  struct WordContext {
    bool reads;
    Neighbour before;
    bool next_known = false;
    Neighbour next = Neighbour::Boundary;
  };
  // The last word's next neighbour, once known.
  void next_is(Neighbour next) {
    if (!contexts_.empty() && !contexts_.back().next_known) {
      contexts_.back().next = next;
      contexts_.back().next_known = true;
    }
    if (next == Neighbour::Boundary) clause_ended_ = true;
  }

  struct Reader {
    TextTokens& tokens;
    void word(std::string_view latin, std::string_view written) { tokens.take_word(latin, written); }
    void mark(std::string_view, std::string_view written) { tokens.take_mark(written); }
    void other(std::string_view, std::string_view written) { tokens.take_other(written); }
    void cut(std::string_view written) {
      tokens.word_end_ += written.size();
      tokens.read_ += written.size();
      tokens.next_is(Neighbour::Other);  // a word too long to be whole: what follows is not known
    }
  };

  // The index in the str of byte `byte` of its UTF-8, counted on from the
  // last one asked: a valid sequence is one character, each other byte one
  // (a lone surrogate).
  Py_ssize_t index_of(std::size_t byte) {
    if (!characters_) return static_cast<Py_ssize_t>(byte);
    while (counted_ < byte) {
      const auto lead = static_cast<unsigned char>(text_[counted_]);
      const std::size_t length = lead < 0x80 ? 1 : utf8_sequence(std::string_view(text_).substr(counted_));
      counted_ += length == 0 ? 1 : length;
      ++index_;
    }
    return index_;
  }

  void add(std::string_view written, std::size_t start, std::size_t end, bool word, bool punctuation,
           py::object analysis) {
    const Py_ssize_t first = index_of(start);
    pending_.push_back(py::cast(TokenData{std::string(written), first, index_of(end), word, punctuation,
                                          std::move(analysis)}));
  }

  void take_word(std::string_view latin, std::string_view written) {
    end_other();
    end_word();
    const WordAnalysis& analysis = analyzer_.cast<PythonAnalyzer&>().analysis(latin, written);
    const Neighbour alone = analysis.neighbour();
    next_is(alone);
    contexts_.push_back({analysis.reads_context(), clause_ended_ || !any_word_ ? Neighbour::Boundary : last_alone_});
    clause_ended_ = false;
    any_word_ = true;
    last_alone_ = alone;
    word_ = AnalysisData{analyzer_, std::string(latin), std::string(written), readings_of(analysis), false, py::list()};
    word_start_ = read_;
    word_end_ = read_ + written.size();
    read_ = word_end_;
    word_open_ = true;
  }
  // A word is a token once what follows it is no more of its run.
  void end_word() {
    if (!word_open_) return;
    word_open_ = false;
    const std::string written = text_.substr(word_start_, word_end_ - word_start_);
    add(written, word_start_, word_end_, true, false, py::cast(std::move(word_)));
  }
  void take_mark(std::string_view written) {
    end_word();
    end_other();
    next_is(Neighbour::Boundary);
    add(written, read_, read_ + written.size(), false, true, py::none());
    read_ += written.size();
  }
  // The bytes of one character come one by one: a token once it is whole.
  void take_other(std::string_view written) {
    end_word();
    if (written.find('\n') != std::string_view::npos) next_is(Neighbour::Boundary);  // a line ends a clause
    if (other_.empty()) other_start_ = read_;
    other_ += written;
    read_ += written.size();
    const auto lead = static_cast<unsigned char>(other_[0]);
    if (lead >= 0x80 && other_.size() < 4 && utf8_prefix(other_) == other_.size() &&
        utf8_sequence(other_) != other_.size())
      return;  // more of the character to come
    end_other();
  }
  void end_other() {
    if (other_.empty()) return;
    if (!is_white_space(other_)) add(other_, other_start_, other_start_ + other_.size(), false, false, py::none());
    other_.clear();
  }

  py::object analyzer_;
  std::string text_;
  bool characters_;
  std::size_t at_ = 0;       // of the text fed to the reader
  std::size_t read_ = 0;     // of the text handed on by the reader
  std::size_t counted_ = 0;  // bytes counted as characters so far
  Py_ssize_t index_ = 0;     // the characters they make
  bool finished_ = false;
  RunningText reader_;
  AnalysisData word_;
  bool word_open_ = false;
  std::size_t word_start_ = 0, word_end_ = 0;
  std::string other_;
  std::size_t other_start_ = 0;
  std::deque<py::object> pending_;
  std::deque<WordContext> contexts_;  // of the words in pending_, in order
  bool clause_ended_ = false;         // since the last word
  bool any_word_ = false;
  Neighbour last_alone_ = Neighbour::Other;
};

}  // namespace
}  // namespace dralvex

PYBIND11_MODULE(dralvex, m) {
  using namespace dralvex;
  m.doc() = "Klingon words analysed into morphemes, glossed, and generated again.";
  m.attr("__version__") = DRALVEX_VERSION;

  py::class_<MorphemeData>(m, "Morpheme", "One piece of a reading's word, in word order.")
      .def_property_readonly("form", [](const MorphemeData& p) { return text_of(p.form); })
      .def_property_readonly("role", [](const MorphemeData& p) { return text_of(p.role); })
      .def_property_readonly("gloss", [](const MorphemeData& p) { return text_of(p.gloss); })
      .def_property_readonly("object", [](const MorphemeData& p) { return text_of(p.object); })
      .def_property_readonly("label", [](const MorphemeData& p) { return text_of(p.label); })
      .def_readonly("type", &MorphemeData::type)
      .def_readonly("category", &MorphemeData::category)
      .def("__eq__", [](const MorphemeData& a, const MorphemeData& b) { return a == b; })
      .def("__repr__", [](const MorphemeData& p) {
        return py::str("Morpheme(form={!r}, role={!r}, label={!r})").format(text_of(p.form), text_of(p.role),
                                                                           text_of(p.label));
      });

  py::class_<WarningData>(m, "ReadingWarning", "A rule a reading breaks, or its suffix ordering: a code and a text.")
      .def_property_readonly("code", [](const WarningData& w) { return text_of(w.code); })
      .def_property_readonly("text", [](const WarningData& w) { return text_of(w.text); })
      .def("__eq__", [](const WarningData& a, const WarningData& b) { return a == b; })
      .def("__repr__",
           [](const WarningData& w) { return py::str("ReadingWarning(code={!r})").format(text_of(w.code)); });

  auto texts = [](const std::vector<std::string>& items) {
    py::list list;
    for (const std::string& item : items) list.append(text_of(item));
    return list;
  };
  py::class_<ReadingData>(m, "Reading", "One reading of a word, with its grammar.")
      .def_readonly("kind", &ReadingData::kind)
      .def_property_readonly("tag", [](const ReadingData& r) { return text_of(r.tag); })
      .def_property_readonly("word", [](const ReadingData& r) { return text_of(r.word); })
      .def_property_readonly("written", [](const ReadingData& r) { return text_of(r.written); })
      .def_property_readonly("english", [](const ReadingData& r) { return text_of(r.english); })
      .def_readonly("warning", &ReadingData::warning)
      .def_property_readonly("lemma", [](const ReadingData& r) { return text_of(r.lemma); })
      .def_property_readonly("pos", [](const ReadingData& r) { return text_of(r.pos); })
      .def_property_readonly("upos", [](const ReadingData& r) { return text_of(r.upos); })
      .def_property_readonly("segments", [](const ReadingData& r) { return text_of(r.segments); })
      .def_property_readonly("gloss", [](const ReadingData& r) { return text_of(r.gloss); })
      .def_property_readonly("labels", [texts](const ReadingData& r) { return texts(r.labels); })
      .def_property_readonly("readable", [](const ReadingData& r) { return text_of(r.readable); })
      .def_readonly("rank", &ReadingData::rank)
      .def_readonly("score", &ReadingData::score)
      .def_readonly("compound", &ReadingData::compound)
      .def_readonly("added", &ReadingData::added)
      .def_property_readonly("warnings",
                             [](const ReadingData& r) {
                               py::list list;
                               for (const WarningData& w : r.warnings) list.append(py::cast(w));
                               return list;
                             })
      .def_property_readonly("morphemes",
                             [](const ReadingData& r) {
                               py::list list;
                               for (const MorphemeData& p : r.morphemes) list.append(py::cast(p));
                               return list;
                             })
      .def("__eq__", [](const ReadingData& a, const ReadingData& b) { return a == b; })
      .def("__repr__", [](const ReadingData& r) {
        return py::str("Reading(lemma={!r}, pos={!r}, segments={!r}, gloss={!r}, rank={})")
            .format(text_of(r.lemma), text_of(r.pos), text_of(r.segments), text_of(r.gloss), r.rank);
      });

  py::class_<AnalysisData>(m, "Analysis", "A word's analysis: the word, its readings, its suggestions.")
      .def_property_readonly("word", [](const AnalysisData& a) { return text_of(a.word); })
      .def_property_readonly("written", [](const AnalysisData& a) { return text_of(a.written); })
      .def_property_readonly("readings", [](const AnalysisData& a) { return list_of(a.readings); })
      .def_property_readonly("suggestions", &suggestions_of)
      .def("__repr__", [](const AnalysisData& a) {
        return py::str("Analysis(word={!r}, readings={})").format(text_of(a.word), a.readings.size());
      });

  py::class_<TokenData>(m, "Token", "A word, punctuation mark or other character of running text.")
      .def_property_readonly("text", [](const TokenData& t) { return text_of(t.text); })
      .def_readonly("start", &TokenData::start)
      .def_readonly("end", &TokenData::end)
      .def_readonly("is_word", &TokenData::is_word)
      .def_readonly("is_punctuation", &TokenData::is_punctuation)
      .def_readonly("analysis", &TokenData::analysis)
      .def("__repr__", [](const TokenData& t) {
        return py::str("Token({!r}, {}, {}, is_word={})").format(text_of(t.text), t.start, t.end, t.is_word);
      });

  py::class_<TextTokens>(m, "TextTokens", "The tokens of a text, one after another.")
      .def("__iter__", [](py::object self) { return self; })
      .def("__next__", &TextTokens::next);

  py::class_<PythonAnalyzer> analyzer(
      m, "Analyzer",
      "Analyses words with the built-in words and, when given, the entries of a lexicon file; lang gives the "
      "stems' glosses in one of the dictionary data's languages.");
  analyzer
      .def(py::init<const py::object&, const std::string&, const py::object&>(), py::arg("lexicon") = py::none(),
           py::arg("lang") = "en", py::arg("data") = py::none())
      .def(
          "analyze", [](PythonAnalyzer& self, const py::object& word) { return self.analyze(bytes_of(word, "word")); },
          py::arg("word"), "The readings of `word` in rank order: a list, empty when the word has none.")
      .def(
          "suggest", [](PythonAnalyzer& self, const py::object& word) { return self.suggest(bytes_of(word, "word")); },
          py::arg("word"), "The spellings suggested for a word without a reading, best first.")
      .def(
          "generate",
          [](PythonAnalyzer& self, const py::object& analysis) { return self.generate(bytes_of(analysis, "analysis")); },
          py::arg("analysis"),
          "The word of an analysis (segments \"vI-Sop-pu'\" or lemma and labels \"Sop 1SG>3 PFV\"), or None.")
      .def(
          "analyze_text",
          [](py::object self, const py::object& text) {
            const bool characters = PyUnicode_Check(text.ptr());
            return TextTokens(std::move(self), bytes_of(text, "text"), characters);
          },
          py::arg("text"),
          "Yields the tokens of `text` as the formats of running text see them: words with their analysis, "
          "punctuation marks and other characters, white space left out.");
  // pybind11 lets a second __init__ of one object pass silently, and the
  // analyzer would keep its old lexicon: a second one raises instead. (A
  // function named "__init__" would be taken for a constructor and skipped
  // the same way, hence its own name.)
  const py::object made_by = analyzer.attr("__init__");
  analyzer.attr("__init__") = py::cpp_function(
      [made_by](py::handle self, const py::object& lexicon, const py::object& lang, const py::object& data) {
        auto* instance = reinterpret_cast<py::detail::instance*>(self.ptr());
        if (instance->get_value_and_holder().holder_constructed())
          throw py::type_error("Analyzer.__init__ called on an analyzer made already; make a new Analyzer instead");
        made_by(self, lexicon, lang, data);
      },
      py::name("make_analyzer"), py::is_method(analyzer), py::arg("lexicon") = py::none(), py::arg("lang") = "en",
      py::arg("data") = py::none(),
      "Reads the lexicon file `lexicon` (a name as open() takes it) after the built-in words, and the dictionary "
      "data `data` (else the installed one); once per object.");
}
