"""The whole analysis in the module: every field of a reading, tokens with
their offsets, suggestions, generation, the languages, and the type stubs
beside the module."""
import ast
import os

import pytest

import dralvex

DATA = os.environ["DRALVEX_DATA"]
LEXICON = os.path.join(DATA, "lexicon.lex")
GRAMMAR = os.path.join(DATA, "lexicon-grammar.tsv")


@pytest.fixture(scope="module")
def analyzer():
    return dralvex.Analyzer(LEXICON, data=GRAMMAR)


def test_a_reading_has_every_field_of_the_analysis(analyzer):
    readings = analyzer.analyze("vISoplu'")
    best = readings[0]
    assert (best.lemma, best.pos, best.upos, best.segments, best.gloss) == (
        "Sop", "verb", "VERB", "vI-Sop-lu'", "INDF>1SG-eat-INDF")
    assert (best.labels, best.readable, best.rank, best.compound, best.added) == (
        ["INDF>1SG", "INDF"], "someone eats me", 1, False, False)
    assert (best.tag, best.word, best.written, best.warning, best.warnings) == ("V", "vISoplu'", "vISoplu'", False, [])
    assert [(m.form, m.label) for m in best.morphemes] == [("vI", "INDF>1SG"), ("Sop", "eat"), ("lu'", "INDF")]
    assert [r.rank for r in readings] == sorted(r.rank for r in readings)
    assert isinstance(best.score, float)
    warned = analyzer.analyze("bISoplu'")[0]
    assert [(w.code, w.text) for w in warned.warnings] == [("lu-prefix", "-lu' with a prefix that names the subject.")]
    ordered = analyzer.analyze("puqwIjHom")
    assert all(r.warning and r.warnings[0].code == "order" for r in ordered)


def test_tokens_cover_the_text_at_their_offsets(analyzer):
    text = "nuqneH, jIH! 1994 *Qapla'* —\u00a0law\u2019 \uf8e2\uf8dd\uf8de wej,loS\u3000Sop"
    tokens = list(analyzer.analyze_text(text))
    for token in tokens:
        assert text[token.start:token.end] == token.text
    # Every character is in a token or is white space.
    covered = set()
    for token in tokens:
        covered |= set(range(token.start, token.end))
    assert all(text[i].isspace() for i in range(len(text)) if i not in covered)
    assert [t.text for t in tokens if t.is_punctuation] == [",", "!", ","]
    assert [t.text for t in tokens if not t.is_word and not t.is_punctuation] == ["1", "9", "9", "4", "*", "*", "—"]
    words = [t.analysis for t in tokens if t.is_word]
    assert [w.word for w in words] == ["nuqneH", "jIH", "Qapla'", "law'", "Sop", "wej", "loS", "Sop"]
    assert words[3].written == "law\u2019" and words[4].written == "\uf8e2\uf8dd\uf8de"
    assert all(t.analysis is None for t in tokens if not t.is_word)
    # Offsets of bytes are bytes.
    encoded = text.encode("utf-8")
    for token in analyzer.analyze_text(encoded):
        assert encoded[token.start:token.end].decode("utf-8") == token.text


def test_suggestions_come_when_asked_for(analyzer):
    (token,) = analyzer.analyze_text("Qapla'x")
    assert token.analysis.readings == []
    assert token.analysis.suggestions == ["Qapla'"] == analyzer.suggest("Qapla'x")
    (known,) = analyzer.analyze_text("Qapla'")
    assert known.analysis.suggestions == []


def test_generation_gives_back_the_words_of_the_text(analyzer):
    with open(os.path.join(DATA, "text.txt"), "rb") as f:
        words = [t.analysis for t in analyzer.analyze_text(f.read()) if t.is_word and t.analysis.readings]
    assert len(words) > 2000
    for word in words:
        best = word.readings[0]
        assert analyzer.generate(best.segments) == word.word
        # As lemma and labels the word may come back in another spelling of
        # them (wa''uy' for wa'maHbIp), never as another reading. Alone, a
        # verb of quality its context made an adjective is a verb again.
        generated = analyzer.generate(" ".join([best.lemma] + best.labels) + ("" if best.labels else " "))
        alone = [(r.lemma, r.pos, r.labels) for r in analyzer.analyze(generated)]
        assert (best.lemma, best.pos, best.labels) in alone or (
            best.pos == "adjective" and (best.lemma, "verb", best.labels) in alone), word.word
    assert analyzer.generate("vI-Sop-qoq") is None
    assert analyzer.generate("puq PL") == "puqpu'"


def test_lang_gives_the_stems_glosses_in_that_language():
    for lang, eat in (("en", "eat"), ("de", "essen"), ("zh-HK", "吃"), ("fa", "خوردن")):
        best = dralvex.Analyzer(LEXICON, lang=lang, data=GRAMMAR).analyze("vISoppu'")[0]
        assert (best.gloss, best.labels) == ("1SG>3-%s-PFV" % eat, ["1SG>3", "PFV"])
        assert best.readable == dralvex.Analyzer(LEXICON, data=GRAMMAR).analyze("vISoppu'")[0].readable
    with pytest.raises(ValueError, match="lang must be one of"):
        dralvex.Analyzer(lang="xx")
    with pytest.raises(FileNotFoundError):
        dralvex.Analyzer(lang="de", data=os.path.join(DATA, "missing.tsv"))


def stub_members():
    """The classes of the type stubs beside the module, with their members."""
    with open(os.path.join(os.path.dirname(dralvex.__file__), "dralvex.pyi"), encoding="utf-8") as f:
        tree = ast.parse(f.read())
    return {node.name: {item.name for item in node.body if isinstance(item, ast.FunctionDef)}
            for node in tree.body if isinstance(node, ast.ClassDef)}


def test_the_type_stubs_name_what_the_module_has():
    stubs = stub_members()
    classes = {name for name in dir(dralvex) if isinstance(getattr(dralvex, name), type)}
    assert set(stubs) == classes
    for name, members in stubs.items():
        own = {m for m in vars(getattr(dralvex, name)) if not m.startswith("_") or m in ("__init__", "__iter__", "__next__")}
        assert members - {"__init__"} <= own | {"__init__"}, name
        assert {m for m in own if not m.startswith("_")} <= members, name
