"""The Python module: words in, readings out, as the program gives them."""
import errno
import json
import os
import shutil
import subprocess

import pytest

import dralvex

DATA = os.environ["DRALVEX_DATA"]
PROGRAM = os.environ["DRALVEX_PROGRAM"]
WHICH = "one/thing which is/does"


def shape(readings):
    """Readings as plain data: tag, English, warning, and each morpheme's
    form, role, gloss, type and category."""
    return [
        (r.tag, r.english, r.warning, [(m.form, m.role, m.gloss, m.type, m.category) for m in r.morphemes])
        for r in readings
    ]


@pytest.mark.parametrize(
    "word, expected",
    [
        ("paq", [("N", " book", False, [("paq", "stem", "book", 0, 1)])]),
        (
            "paqDaqmey",
            [("N", "(pl)in book", True,
              [("paq", "stem", "book", 0, 1), ("Daq", "noun suffix", "in", 5, 0), ("mey", "noun suffix", "(pl)", 2, 0)])],
        ),
        (
            "QaHwI'",  # in rank order
            [
                ("V", f" {WHICH} help, aid ", False,
                 [("QaH", "stem", "help, aid", 0, 2), ("wI'", "nominalizer", WHICH, 9, 0)]),
                ("N", "my help", False, [("QaH", "stem", "help", 0, 1), ("wI'", "noun suffix", "my", 4, 0)]),
            ],
        ),
        (
            "puchpa'",  # a single stem before a compound
            [
                ("N", " bathroom", False, [("puchpa'", "stem", "bathroom", 0, 1)]),
                ("C", "toilet |  room", False, [("puch", "stem", "toilet", 0, 1), ("pa'", "stem", "room", 0, 1)]),
            ],
        ),
        (
            "cha'maHvatlhleS",
            [("#", "twenty hundred days from now", False,
              [("cha'", "stem", "two", 0, 5), ("maH", "tens", "ten", 0, 0),
               ("vatlh", "multiplier", "hundred", 0, 0), ("leS", "closing", "days from now", 0, 0)])],
        ),
        ("Qapla'", []),  # no reading: an empty list
    ],
)
def test_analyze(word, expected):
    assert shape(dralvex.Analyzer().analyze(word)) == expected


def test_a_prefix_carries_its_object():
    (reading,) = dralvex.Analyzer().analyze("vISop")
    prefix = reading.morphemes[0]
    assert (prefix.form, prefix.role, prefix.gloss, prefix.object) == ("vI", "prefix", "I", "him/her/it/them ")


def test_a_lexicon_file_adds_its_entries(tmp_path):
    lexicon = tmp_path / "words.lex"
    lexicon.write_text('"tlhob", "ask", 2\nnot an entry\n')
    analyzer = dralvex.Analyzer(lexicon=lexicon)
    assert shape(analyzer.analyze("vItlhob")) == [
        ("V", "I  ask him/her/it/them ", False, [("vI", "prefix", "I", 0, 0), ("tlhob", "stem", "ask", 0, 2)])
    ]
    assert shape(dralvex.Analyzer().analyze("vItlhob")) == []
    assert dralvex.Analyzer(str(lexicon)).analyze("paq")  # the built-in words come first


def test_a_lexicon_that_cannot_be_loaded_raises(tmp_path):
    missing = tmp_path / "missing.lex"
    with pytest.raises(FileNotFoundError) as raised:
        dralvex.Analyzer(lexicon=missing)
    assert (raised.value.errno, raised.value.filename) == (errno.ENOENT, str(missing))
    with pytest.raises(IsADirectoryError):
        dralvex.Analyzer(lexicon=tmp_path)
    fifo = tmp_path / "fifo.lex"
    os.mkfifo(fifo)
    with pytest.raises(OSError, match="not a regular file"):
        dralvex.Analyzer(lexicon=fifo)


def test_analyze_text_reads_running_text_as_the_formats_do():
    text = "Sop. QaH\r\nx jI!H wej,loS \uf8e2\uf8dd\uf8de law\u2019\n" + "paq " * 100000
    tokens = dralvex.Analyzer().analyze_text(text)
    assert iter(tokens) is tokens
    first = [next(tokens) for _ in range(13)]
    # Every character but a letter or an apostrophe ends a word; pIqaD and
    # a typographic apostrophe are read as Latin letters; the marks are
    # tokens of their own, white space is none.
    assert [t.text for t in first] == ["Sop", ".", "QaH", "x", "jI", "!", "H", "wej", ",", "loS",
                                       "\uf8e2\uf8dd\uf8de", "law\u2019", "paq"]
    assert [t.analysis.word for t in first if t.is_word] == ["Sop", "QaH", "x", "jI", "H", "wej", "loS", "Sop",
                                                             "law'", "paq"]
    assert [t.is_punctuation for t in first if not t.is_word] == [True, True, True]
    assert shape(first[0].analysis.readings) == [("V", "  eat ", False, [("Sop", "stem", "eat", 0, 2)])]
    assert sum(1 for _ in tokens) == 100000 - 1
    with pytest.raises(StopIteration):
        next(tokens)


def test_bytes_that_are_no_utf8_are_kept(tmp_path):
    lexicon = tmp_path / "odd.lex"
    lexicon.write_bytes(b'"q\xffH", "odd", 1\n')
    analyzer = dralvex.Analyzer(bytes(lexicon))
    readings = analyzer.analyze(b"q\xffH")
    assert shape(readings) == [("N", " odd", False, [("q\udcffH", "stem", "odd", 0, 1)])]
    assert readings[0].word == "q\udcffH"
    # The word given back, as str or as bytes, is the same word.
    assert analyzer.analyze(readings[0].word) == readings
    with pytest.raises(TypeError):
        analyzer.analyze(1)


def test_a_lone_surrogate_that_stands_for_no_byte_is_refused_with_its_place():
    analyzer = dralvex.Analyzer()
    cases = [
        (analyzer.analyze, "\ud800", "word holds the lone surrogate U+D800 at index 0, which stands for no byte"),
        (analyzer.analyze, "Sop\udfff", "word holds the lone surrogate U+DFFF at index 3, which stands for no byte"),
        (analyzer.analyze_text, "Sop \udc7f", "text holds the lone surrogate U+DC7F at index 4, which stands for no byte"),
    ]
    for call, text, message in cases:
        with pytest.raises(ValueError) as raised:
            call(text)
        assert str(raised.value) == message
    assert analyzer.analyze("Sop\udcff") == analyzer.analyze(b"Sop\xff")  # an escaped byte is that byte


def test_a_second_init_raises_and_the_analyzer_keeps_its_lexicon(tmp_path):
    lexicon = tmp_path / "words.lex"
    lexicon.write_text('"tlhob", "ask", 2\n')
    analyzer = dralvex.Analyzer(lexicon)
    for again in (lambda: analyzer.__init__(), lambda: dralvex.Analyzer.__init__(analyzer, lexicon=lexicon)):
        with pytest.raises(TypeError, match="made already"):
            again()
    assert analyzer.analyze("vItlhob")
    # A first __init__ that failed leaves the object to be made again.
    fresh = dralvex.Analyzer.__new__(dralvex.Analyzer)
    with pytest.raises(FileNotFoundError):
        fresh.__init__(tmp_path / "missing.lex")
    fresh.__init__(lexicon)
    assert fresh.analyze("vItlhob")


def test_a_lexicon_name_with_a_nul_is_refused_as_open_refuses_it(tmp_path):
    (tmp_path / "a.lex").write_text('"tlhob", "ask", 2\n')
    for name in (str(tmp_path / "a.lex") + "\0b", bytes(tmp_path / "a.lex") + b"\0b"):
        with pytest.raises(ValueError, match="embedded null byte"):
            dralvex.Analyzer(lexicon=name)


def json_shape(reading):
    return (reading["tag"], reading["english"], reading["warning"], reading["lemma"], reading["pos"],
            reading["segments"], reading["gloss"], reading["readable"], reading["rank"], bool(reading.get("added")),
            ["order"] * reading["warning"] + [w["code"] for w in reading.get("warnings", [])],
            [(m["form"], m["role"], m["gloss"], m.get("label")) for m in reading["morphemes"]])


def python_shape(reading):
    return (reading.tag, reading.english, reading.warning, reading.lemma, reading.pos, reading.segments,
            reading.gloss, reading.readable, reading.rank, reading.added, [w.code for w in reading.warnings],
            [(m.form, m.role, m.gloss, m.label) for m in reading.morphemes])


def test_analyze_text_gives_what_the_program_gives(tmp_path):
    """Word for word, every reading with every field -j shows, in rank order."""
    lexicon = os.path.join(DATA, "lexicon.lex")
    data = os.path.join(DATA, "lexicon-grammar.tsv")
    text_file = os.path.join(DATA, "text.txt")
    program = tmp_path / "bin" / "dralvex"
    # The program beside the dictionary data, as installed, so both see the word classes.
    (tmp_path / "share" / "dralvex").mkdir(parents=True)
    (tmp_path / "bin").mkdir()
    os.symlink(data, tmp_path / "share" / "dralvex" / "lexicon-grammar.tsv")
    shutil.copy(PROGRAM, program)
    lines = subprocess.run([str(program), "-l", lexicon, "-j", text_file], cwd=tmp_path, check=True,
                           capture_output=True).stdout.decode("utf-8").splitlines()
    with open(text_file, "rb") as text:
        words = [t for t in dralvex.Analyzer(lexicon, data=data).analyze_text(text.read()) if t.is_word]
    assert len(words) == len(lines) > 4000
    found = 0
    for token, line in zip(words, lines):
        expected = json.loads(line)
        assert token.analysis.word == expected["word"]
        ranked = sorted(expected["readings"], key=lambda r: r["rank"])  # stable: analysis order within a rank
        assert [python_shape(r) for r in token.analysis.readings] == [json_shape(r) for r in ranked], token.text
        if not ranked:
            assert token.analysis.suggestions == expected.get("suggestions", []), token.text
        found += bool(ranked)
    assert found > len(words) / 2  # the comparison means something only if most words have readings
