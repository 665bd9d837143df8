#!/usr/bin/env python3
"""Writes the texts `make bench` times, into FOLDER:

    vocabulary.txt  WORDS words drawn from a vocabulary of 8,000 distinct
                    words of data/text.txt's kinds, about the vocabulary of
                    a play, each used again and again (a few words often,
                    most rarely, as in real text), twelve words a line
    distinct.txt    WORDS distinct made-up word forms of the same kinds,
                    one a line
    letters.txt     WORDS made-up words of random Klingon letters, one a
                    line: the bench keeps those without a reading

    python3 bench/make_texts.py FOLDER [WORDS]

The output depends only on the inputs and fixed seeds.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data"))
import make_text  # noqa: E402

VOCABULARY = 8000
LETTERS = ["a", "b", "ch", "D", "e", "gh", "H", "I", "j", "l", "m", "n", "ng", "o", "p", "q", "Q", "r", "S",
           "t", "tlh", "u", "v", "w", "y", "'"]


def distinct_words(rng, count):
    make_word = make_text.word_maker(rng)
    seen = set()
    words = []
    while len(words) < count:
        word = make_word()
        if word in seen:
            # Made distinct by a noun suffix chain or a letter at the end.
            word += rng.choice(["Hom", "pu'", "mey", "Daq", "vaD", "'e'", rng.choice(LETTERS)])
            if word in seen:
                continue
        seen.add(word)
        words.append(word)
    return words


def write_lines(path, words, per_line):
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        for i in range(0, len(words), per_line):
            f.write(" ".join(words[i:i + per_line]) + "\n")


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000
    vocabulary = distinct_words(random.Random(31), VOCABULARY)
    rng = random.Random(8000)
    # Zipf's law: the word of rank r comes about 1/r as often as the first.
    weights = [1.0 / (rank + 1) for rank in range(VOCABULARY)]
    # Every word of the vocabulary comes at least once.
    text = vocabulary + rng.choices(vocabulary, weights, k=max(0, count - VOCABULARY))
    rng.shuffle(text)
    write_lines(os.path.join(folder, "vocabulary.txt"), text, 12)
    write_lines(os.path.join(folder, "distinct.txt"), distinct_words(random.Random(1), count), 1)
    rng = random.Random(2)
    letters = ["".join(rng.choice(LETTERS) for _ in range(rng.randint(3, 10))) for _ in range(count)]
    write_lines(os.path.join(folder, "letters.txt"), letters, 1)


if __name__ == "__main__":
    main()
