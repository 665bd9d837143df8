// The Python module dralvex: an Analyzer over the built-in words and an
// optional lexicon file, giving each word's readings as Python objects.
#include <pybind11/pybind11.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "dralvex/analysis/analyzer.h"
#include "dralvex/lexicon/lexicon.h"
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

// A word's readings as Python objects; a word that has none gives [].
py::list readings_of(const std::vector<ReadingCopy>& readings) {
  py::list list;
  for (const ReadingCopy& reading : readings)
    if (reading.kind != NotFound) list.append(py::cast(reading));
  return list;
}

// The lexicon and the analyzer over it, which refers to it.
class PythonAnalyzer {
 public:
  explicit PythonAnalyzer(const py::object& lexicon_file) {
    if (lexicon_file.is_none()) return;
    // A str, bytes or path-like name, as open() takes it; the system would
    // cut it at a NUL and open another file, so that is refused as open() does.
    const py::object name = py::module_::import("os").attr("fspath")(lexicon_file);
    const std::string path = bytes_of(py::module_::import("os").attr("fsencode")(name), "lexicon");
    if (path.find('\0') != std::string::npos) throw py::value_error("embedded null byte");
    const LoadResult loaded = load_lexicon_file(*lexicon_, path);
    const py::object os_error = py::module_::import("builtins").attr("OSError");
    // OSError(errno, text, file) is FileNotFoundError for ENOENT, and so on.
    if (!loaded && loaded.error > 0) throw_python(os_error(loaded.error, loaded.reason(), name));
    const py::str shown = text_of(path);
    if (!loaded) throw_python(os_error(py::str("{}: {}").format(shown, loaded.reason())));
    if (loaded.overflowed) {
      const py::object warn = py::module_::import("warnings").attr("warn");
      warn(py::str("the lexicon is full: the rest of {} was not loaded").format(shown),
           py::handle(PyExc_RuntimeWarning), 1);
    }
  }

  py::list analyze(std::string_view word) { return readings_of(analyzer_.analyze(word)); }

 private:
  [[noreturn]] static void throw_python(const py::object& error) {
    PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(error.ptr())), error.ptr());
    throw py::error_already_set();
  }

  std::unique_ptr<Lexicon> lexicon_ = std::make_unique<Lexicon>();
  Analyzer analyzer_{*lexicon_};
};

// Yields (word, readings) for each word of a text as the running text is
// read (the reader of every format of running text), a piece at a time,
// so a long text is not analysed all at once. A word is given as read:
// pIqaD in Latin letters, a typographic apostrophe as '.
class TextWords {
 public:
  TextWords(py::object analyzer, std::string text) : analyzer_(std::move(analyzer)), text_(std::move(text)) {}

  py::tuple next() {
    Words words{analyzer_.cast<PythonAnalyzer&>(), pending_};
    while (pending_.empty() && !finished_) {
      if (at_ < text_.size()) {
        const std::string_view piece = std::string_view(text_).substr(at_, PIECE);
        at_ += piece.size();
        reader_.feed(piece, words);
      } else {
        reader_.finish(words);
        finished_ = true;
      }
    }
    if (pending_.empty()) throw py::stop_iteration();
    py::tuple word = std::move(pending_.front());
    pending_.pop_front();
    return word;
  }

 private:
  static constexpr std::size_t PIECE = 65536;

  // The words of the running text, analysed; what stands between them is
  // passed over.
  struct Words {
    PythonAnalyzer& analyzer;
    std::deque<py::tuple>& pending;
    void word(std::string_view latin, std::string_view) {
      pending.push_back(py::make_tuple(text_of(latin), analyzer.analyze(latin)));
    }
    void mark(std::string_view, std::string_view) {}
    void other(std::string_view, std::string_view) {}
    void cut(std::string_view) {}
  };

  py::object analyzer_;
  std::string text_;
  std::size_t at_ = 0;
  bool finished_ = false;
  RunningText reader_;
  std::deque<py::tuple> pending_;
};

}  // namespace
}  // namespace dralvex

PYBIND11_MODULE(dralvex, m) {
  using namespace dralvex;
  m.doc() = "Klingon words analysed into morphemes and glossed in English.";
  m.attr("__version__") = DRALVEX_VERSION;

  py::class_<MorphemeCopy>(m, "Morpheme", "One piece of a reading's word, in word order.")
      .def_property_readonly("form", [](const MorphemeCopy& p) { return text_of(p.form); })
      .def_property_readonly("role", [](const MorphemeCopy& p) { return text_of(morpheme_role_name(p.role)); })
      .def_property_readonly("gloss", [](const MorphemeCopy& p) { return text_of(p.gloss); })
      .def_property_readonly("object", [](const MorphemeCopy& p) { return text_of(p.object_gloss); })
      .def_readonly("type", &MorphemeCopy::type)
      .def_readonly("category", &MorphemeCopy::category)
      .def("__eq__", [](const MorphemeCopy& a, const MorphemeCopy& b) { return a == b; })
      .def("__repr__", [](const MorphemeCopy& p) {
        return py::str("Morpheme(form={!r}, role={!r}, gloss={!r})")
            .format(text_of(p.form), text_of(morpheme_role_name(p.role)), text_of(p.gloss));
      });

  py::class_<ReadingCopy>(m, "Reading", "One reading of a word.")
      .def_property_readonly("tag", [](const ReadingCopy& r) { return text_of(result_tag(r.kind)); })
      .def_readonly("kind", &ReadingCopy::kind)
      .def_property_readonly("word", [](const ReadingCopy& r) { return text_of(r.word); })
      .def_property_readonly("english", [](const ReadingCopy& r) { return text_of(r.english); })
      .def_readonly("warning", &ReadingCopy::warning)
      .def_property_readonly("morphemes",
                             [](const ReadingCopy& r) {
                               py::list pieces;
                               for (const MorphemeCopy& p : r.morphemes) pieces.append(py::cast(p));
                               return pieces;
                             })
      .def("__eq__", [](const ReadingCopy& a, const ReadingCopy& b) { return a == b; })
      .def("__repr__", [](const ReadingCopy& r) {
        return py::str("Reading(tag={!r}, english={!r}, warning={!r})")
            .format(text_of(result_tag(r.kind)), text_of(r.english), r.warning);
      });

  py::class_<TextWords>(m, "TextWords", "The (word, readings) of each word of a text.")
      .def("__iter__", [](py::object self) { return self; })
      .def("__next__", &TextWords::next);

  py::class_<PythonAnalyzer> analyzer(
      m, "Analyzer", "Analyses words with the built-in words and, when given, the entries of a lexicon file.");
  analyzer.def(py::init<const py::object&>(), py::arg("lexicon") = py::none())
      .def(
          "analyze", [](PythonAnalyzer& self, const py::object& word) { return self.analyze(bytes_of(word, "word")); },
          py::arg("word"),
           "The readings of `word`: a list, empty when the word has none.")
      .def(
          "analyze_text",
          [](py::object self, const py::object& text) { return TextWords(std::move(self), bytes_of(text, "text")); },
          py::arg("text"), "Yields (word, readings) for every word of `text`, read as running text: the words that -j, tsv, conllu, gloss and html find.");
  // pybind11 lets a second __init__ of one object pass silently, and the
  // analyzer would keep its old lexicon: a second one raises instead. (A
  // function named "__init__" would be taken for a constructor and skipped
  // the same way, hence its own name.)
  const py::object made_by = analyzer.attr("__init__");
  analyzer.attr("__init__") = py::cpp_function(
      [made_by](py::handle self, const py::object& lexicon) {
        auto* instance = reinterpret_cast<py::detail::instance*>(self.ptr());
        if (instance->get_value_and_holder().holder_constructed())
          throw py::type_error("Analyzer.__init__ called on an analyzer made already; make a new Analyzer instead");
        made_by(self, lexicon);
      },
      py::name("make_analyzer"), py::is_method(analyzer), py::arg("lexicon") = py::none(),
      "Reads the lexicon file `lexicon` (a name as open() takes it) after the built-in words; once per object.");
}
