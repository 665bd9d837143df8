"""One reader of running text: -j, -f tsv, -f conllu, -f gloss, -f html
and analyze_text find the same words in the same order; -a and -f records
keep the menus' rule for words."""
import html
import json
import os
import re
import subprocess

import pytest

import dralvex

PROGRAM = os.environ["DRALVEX_PROGRAM"]
LEXICON = os.path.join(os.environ["DRALVEX_DATA"], "lexicon.lex")

PIQAD_LETTERS = ["a", "b", "ch", "D", "e", "gh", "H", "I", "j", "l", "m", "n", "ng",
                 "o", "p", "q", "Q", "r", "S", "t", "tlh", "u", "v", "w", "y", "'"]
TYPOGRAPHIC_APOSTROPHES = "\u2019\u2018\u02bc"


def piqad(latin):
    """A text of Klingon letters written in pIqaD."""
    out, i = "", 0
    while i < len(latin):
        for letter in sorted(PIQAD_LETTERS, key=len, reverse=True):
            if latin.startswith(letter, i) and not (letter == "ng" and latin[i + 2:i + 3] == "h"):
                out += chr(0xF8D0 + PIQAD_LETTERS.index(letter))
                i += len(letter)
                break
        else:
            out += latin[i]
            i += 1
    return out


def latin(written):
    """A word as the page shows it (as written), read as Latin letters."""
    out = ""
    for c in written:
        if 0xF8D0 <= ord(c) < 0xF8D0 + len(PIQAD_LETTERS):
            out += PIQAD_LETTERS[ord(c) - 0xF8D0]
        elif c in TYPOGRAPHIC_APOSTROPHES:
            out += "'"
        else:
            out += c
    return out


def run(args, text):
    result = subprocess.run([PROGRAM, "-l", LEXICON] + args, input=text, capture_output=True, check=True)
    return result.stdout.decode("utf-8")


def json_words(text):
    return [json.loads(line)["word"] for line in run(["-j"], text).splitlines()]


def tsv_words(text):
    words, open_word = [], False
    for line in run(["-f", "tsv"], text).split("\n")[:-1]:
        if not line:
            open_word = False
        elif not open_word:
            words.append(line.split("\t")[0])
            open_word = True
    return words


def conllu_words(text):
    """The tokens that are words: a tag in XPOS, or X without a lemma."""
    words = []
    for line in run(["-f", "conllu"], text).splitlines():
        if not line or line.startswith("#"):
            continue
        token = line.split("\t")
        if token[4] != "_" or (token[3] == "X" and token[2] == "_"):
            words.append(token[1])
    return words


def gloss_words(text):
    """The top pieces of the glosses, without a warning's "!", the marks
    after a word and the hyphens between segments; a column of marks alone
    is no word."""
    lines = run(["-f", "gloss"], text).split("\n")
    words, i = [], 0
    while i < len(lines):
        if not lines[i]:
            i += 1
            continue
        for piece in re.split(r" {2,}", lines[i].strip()):
            word = piece[1:] if piece.startswith("!") and len(piece) > 1 and piece[1] not in ".?!,;:" else piece
            word = word.rstrip(".?!,;:").replace("-", "")
            if word:
                words.append(word)
        i += 2
    return words


def page_words(text):
    spans = re.findall(r'<span class="w [a-z]+" tabindex="0" role="button">(.*?)<span class="tip"',
                       run(["-f", "html"], text))
    # A word in pIqaD is its pIqaD form, then its Latin letters for the page's switch.
    written = [re.sub(r'<span class="pq">(.*?)</span><span class="lt">.*?</span>', r"\1", span) for span in spans]
    return [latin(html.unescape(span)) for span in written]


def module_words(text):
    return [t.analysis.word for t in dralvex.Analyzer(LEXICON).analyze_text(text) if t.is_word]


READERS = {"-j": json_words, "tsv": tsv_words, "conllu": conllu_words, "gloss": gloss_words,
           "html": page_words, "analyze_text": module_words}


def split_words(text, args):
    """The words of -a's records (or -f records): the menus' rule. A word's
    readings follow each other, so a run of records of one word is one
    word (the texts below repeat no word)."""
    words = []
    for line in run(args, text).split("\n"):
        if line[:1] == " " and line[2:4] == ": ":
            word = line[4:].split(": ")[0]
            if not words or words[-1] != word:
                words.append(word)
    return words


HOSTILE = ("\ufeffwej,loS Sop-Qa' *Kirk* 600vIH Qapla'!\r\n"
           + piqad("vISop") + "\uf8fd" + piqad("Qapla'") + "\uf8fe\uf8f4\uf8f2 "
           + "law\u2019 vIlo\u2018choHQo\u02bc\x01Sop\x1b[31mQaH\x7fjIH\x00paq "
           + "caf\u00e9 \u200bnuq \ufffd").encode("utf-8") + b"\xffghaH\xe2\x80tlhIngan\xef\xa3Hol\xef\xa3\xaaDaq\n"


def test_one_hostile_text_gives_every_reader_the_same_words_in_the_same_order():
    expected = module_words(HOSTILE)
    assert len(expected) > 20 and "law'" in expected and "vIlo'choHQo'" in expected and "vISop" in expected
    for name, words_of in READERS.items():
        assert words_of(HOSTILE) == expected, name


# Texts with their words as the readers of running text see them, and as
# -a (the menus' rule: white space and the full stop end a word, other
# punctuation joins the letters around it, a one-letter word is dropped).
TEXTS = [
    ("wej,loS", ["wej", "loS"], ["wejloS"]),
    ("Sop-Qa' (jIH)", ["Sop", "Qa'", "jIH"], ["SopQa'", "jIH"]),
    ("*Kirk* 600vIH", ["Kirk", "vIH"], ["Kirk", "600vIH"]),
    ("a Sop. b", ["a", "Sop", "b"], ["Sop"]),
    ("law\u2019 vIlo\u2019choHQo\u2019", ["law'", "vIlo'choHQo'"], ["law'", "vIlo'choHQo'"]),
    ("Qapla\u02bc ghaH\u2018", ["Qapla'", "ghaH'"], ["Qapla'", "ghaH'"]),
    (piqad("vISop") + "\uf8fd" + piqad("QaH"), ["vISop", "QaH"], ["vISopQaH"]),
    (piqad("wej") + "\uf8f3", ["wej"], ["wej3"]),
    ("caf\u00e9 t\u00e9", ["caf", "t"], ["caf\u00e9", "t\u00e9"]),
]


@pytest.mark.parametrize("text, running, split", TEXTS)
def test_the_words_of_each_text_in_each_format(text, running, split):
    data = text.encode("utf-8")
    for name, words_of in READERS.items():
        assert words_of(data) == running, name
    for args in (["-a"], ["-f", "records"]):
        assert split_words(data, args) == split, args
