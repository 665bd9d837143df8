#!/usr/bin/env python3
"""Writes data/text.txt, the text that the tests and `make bench` analyse.

The words are built from data/lexicon.lex and the affix tables of
src/analysis/affix_tables.h: bare stems, verbs with prefixes and suffix
chains (some out of order), nouns with suffix chains, nominalized verbs,
number and time words, compounds of two stems and made-up words, with the
punctuation, tabs and CR LF line ends of real text. The output depends only
on the inputs and the fixed seed, so running it again gives the same file.

    python3 data/make_text.py            # rewrites data/text.txt
"""
import os
import random
import re

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINES = 600


def read_lexicon():
    entries = []
    with open(os.path.join(TOP, "data", "lexicon.lex"), encoding="latin-1") as f:
        for line in f:
            m = re.match(r'^"([^"]*)", "([^"]*)", (-?\d+)$', line.rstrip("\n"))
            if m:
                entries.append((m.group(1), int(m.group(3))))
    return entries


def read_table(header, name):
    """The rows of one constexpr table as tuples of their quoted fields."""
    body = header.split(name + "[] = {", 1)[1].split("};", 1)[0]
    # An empty field written {} would end its row early.
    body = body.replace("{}", '""')
    rows = []
    for row in re.findall(r"\{([^{}]*)\}", body):
        rows.append(tuple(re.findall(r'"((?:[^"\\]|\\.)*)"|(-?\d+)', row)))
    return [tuple(a or b for a, b in row) for row in rows]


def word_maker(rng):
    """A function that returns one word of the text's kinds, drawn with `rng`."""
    with open(os.path.join(TOP, "src", "analysis", "affix_tables.h")) as f:
        header = f.read()
    noun_suffixes = [(r[0], int(r[2])) for r in read_table(header, "NOUN_SUFFIXES")]
    verb_suffixes = [(r[0], int(r[2])) for r in read_table(header, "VERB_SUFFIXES")]
    prefixes = [r[0] for r in read_table(header, "VERB_PREFIXES")]
    lexicon = read_lexicon()
    nouns = [w for w, c in lexicon if c == 1 and len(w) > 1]
    verbs = [w for w, c in lexicon if c == 2 and len(w) > 1]
    others = [w for w, c in lexicon if c in (3, 4, 6, 7, 8)]
    digits = ["wa'", "cha'", "wej", "loS", "vagh", "jav", "Soch", "chorgh", "Hut"]
    multipliers = ["", "", "vatlh", "SaD", "SanID", "bIp", "'uy'"]
    closings = ["", "", "leS", "Hu'", "nem", "ben", "DIch", "logh"]

    def chain(suffixes, most, in_order):
        picked = rng.sample(suffixes, rng.randint(1, most))
        if in_order:
            picked.sort(key=lambda s: s[1] if s[1] else rng.randint(1, 9))
        return "".join(s for s, _ in picked)

    def verb():
        word = rng.choice(verbs)
        if rng.random() < 0.6:
            word = rng.choice(prefixes) + word
        if rng.random() < 0.8:
            word += chain(verb_suffixes, 3, rng.random() < 0.9)
        return word

    def noun():
        word = rng.choice(nouns)
        if rng.random() < 0.7:
            word += chain(noun_suffixes, 2, rng.random() < 0.9)
        return word

    def nominalized():
        return rng.choice(verbs) + rng.choice(["wI'", "ghach"]) + rng.choice(["", "pu'", "mey", "Daq", "vaD", "wIj"])

    def number():
        word = rng.choice(digits)
        if rng.random() < 0.4:
            word += "maH"
        return word + rng.choice(multipliers) + rng.choice(closings)

    def compound():
        return rng.choice(nouns) + rng.choice(["", rng.choice(noun_suffixes)[0]]) + rng.choice(nouns)

    def unknown():
        letters = "abchDeHIjlmnopqQrStuvwy'"
        return "".join(rng.choice(letters) for _ in range(rng.randint(2, 9)))

    makers = [(verb, 30), (noun, 25), (lambda: rng.choice(others), 10), (nominalized, 8), (number, 10),
              (compound, 7), (unknown, 6), (lambda: rng.choice(verbs + nouns), 4)]
    choices = [m for m, weight in makers for _ in range(weight)]
    return lambda: rng.choice(choices)()


def main():
    rng = random.Random(20261222)
    make_word = word_maker(rng)
    lines = []
    for _ in range(LINES):
        words = []
        for _ in range(rng.randint(3, 12)):
            word = make_word()
            mark = rng.random()
            if mark < 0.06:
                word += ","
            elif mark < 0.08:
                word = '"' + word + '"'
            elif mark < 0.09:
                word = "(" + word + ")"
            words.append(word)
        separators = [" "] * (len(words) - 1)
        for i in range(len(separators)):
            if rng.random() < 0.03:
                separators[i] = "\t"
            elif rng.random() < 0.02:
                separators[i] = "  "
        line = words[0] + "".join(s + w for s, w in zip(separators, words[1:]))
        line += rng.choice([".", ".", ".", "!", "?", "", " -"])
        lines.append(line + ("\r\n" if rng.random() < 0.05 else "\n"))
    with open(os.path.join(TOP, "data", "text.txt"), "w", encoding="latin-1", newline="") as f:
        f.write("".join(lines))


if __name__ == "__main__":
    main()
