"""Checks -f apertium and -f cg with the field's own tools, which no one
here wrote: Debian's python3-streamparser parses the Apertium stream and
Debian's cg3 (vislcg3) runs a rule file over the CG stream.

    stream_formats_check.py PROGRAM LEXICON TEXT RULES

For TEXT and for a hostile text: the lexical units that streamparser finds
are the words of -j, in order, each with the lemmas, parts of speech and
tags of -j's readings (a word without one marked unknown), and the text
between them, unescaped, is the rest of the text; the cohorts that vislcg3
reads are those words and the punctuation, and the readings that RULES
(REMOVE (v) IF (-1 (v))) removes are exactly those the rule names.
"""
import json
import re
import subprocess
import sys

import streamparser

HOSTILE = (b"nuqneH, jIH! vI'Sop*Qapla'* 1994 [^$/<>@*\\] \x01\x1b[31m \xff\xfe\n"
           b"law\xe2\x80\x99 vIlo\xe2\x80\x99choHQo\xe2\x80\x99 \xef\xa3\x9d\xef\xa3\xa9 wej,loS \"tlhIngan\" Hol.\n"
           b"jIH jIH Sop Sop. puqwIjHom? paq-Daq\n")

POS_TAGS = {"noun": "n", "verb": "v", "pronoun": "prn", "adverb": "adv", "number": "num", "conjunction": "cnj",
            "exclamation": "ij", "question": "itg", "name": "np", "other": "x"}


class CheckError(Exception):
    pass


def run(args, data):
    done = subprocess.run(args, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        raise CheckError("%s exited with %d: %s" % (args[0], done.returncode, done.stderr.decode(errors="replace")))
    return done.stdout.decode("utf-8", "surrogateescape")


def json_words(program, lexicon, data):
    return [json.loads(line) for line in run([program, "-l", lexicon, "-j"], data).splitlines()]


def unescape(text):
    return re.sub(r"\\(.)", r"\1", text, flags=re.S)


def label_tags(label):
    return [part.lower() for part in re.split(r"[>.]", label) if part]


def expected_tags(reading):
    """The tags of a reading of one stem that is no number: its part of
    speech, then its prefix's label parts, then those of its suffixes."""
    morphemes = reading["morphemes"]
    roles = [m["role"] for m in morphemes]
    if roles.count("stem") != 1 or any(r in ("tens", "multiplier") for r in roles):
        return None
    labels = reading["gloss"].split("-")
    if len(labels) != len(morphemes):
        return None
    tags = [POS_TAGS.get(reading["pos"], reading["pos"])]
    for role, label in sorted(zip(roles, labels), key=lambda pair: pair[0] != "prefix"):
        if role != "stem":
            tags += label_tags(label)
    return tags


def check_apertium(program, lexicon, data, words):
    stream = run([program, "-l", lexicon, "-f", "apertium"], data)
    units = list(streamparser.parse(stream, with_text=True))
    if len(units) != len(words):
        raise CheckError("apertium: %d lexical units for %d words" % (len(units), len(words)))
    for (blank, unit), word in zip(units, words):
        if unescape(unit.wordform) != word["word"]:
            raise CheckError("apertium: %r stands where -j has %r" % (unit.wordform, word["word"]))
        if not word["readings"]:
            if unit.knownness is not streamparser.unknown or unescape(unit.readings[0][0].baseform) != "*" + word["word"]:
                raise CheckError("apertium: %r is not marked unknown" % word["word"])
            continue
        found = [("+".join(unescape(s.baseform) for s in reading), reading[-1].tags) for reading in unit.readings]
        # Readings that share a rank (the same segments and gloss) are one
        # analysis: the stream has one of them.
        by_rank = {}
        for reading in word["readings"]:
            by_rank.setdefault(reading["rank"], []).append(reading)
        options = {rank: {(r["lemma"], POS_TAGS.get(r["pos"], r["pos"])) for r in group}
                   for rank, group in by_rank.items()}
        if (found[0][0], found[0][1][0]) not in options[min(options)]:
            raise CheckError("apertium: %r starts with %r, not a reading of rank 1" % (word["word"], found[0]))
        for rank in sorted(options):
            if not any((lemma, tags[0]) in options[rank] for lemma, tags in found):
                raise CheckError("apertium: %r lacks its reading of rank %d: %r" % (word["word"], rank, found))
        every = set().union(*options.values())
        if any((lemma, tags[0]) not in every for lemma, tags in found):
            raise CheckError("apertium: %r has readings -j has not: %r" % (word["word"], found))
        for group in by_rank.values():
            tags = expected_tags(group[0]) if len(group) == 1 else None
            if tags is not None and (group[0]["lemma"], tags) not in found:
                raise CheckError("apertium: %r lacks %s%r" % (word["word"], group[0]["lemma"], tags))
    # What stands between the units is the text around the words.
    rest = unescape("".join(blank for blank, _ in units) + stream[stream.rfind("$") + 1:])
    text = data.decode("utf-8", "surrogateescape")
    for word in words:
        written = word.get("written", word["word"])
        at = text.find(written)
        if at < 0:
            raise CheckError("apertium: %r is not in the text" % written)
        text = text[:at] + text[at + len(written):]
    if rest != text:
        raise CheckError("apertium: the text between the words is %r, not %r" % (rest[:200], text[:200]))
    return len(units)


def cohorts_of(stream):
    """The cohorts of a CG stream: [word form, [reading line, ...]], the
    lines vislcg3 marks as removed with a leading ";"."""
    cohorts = []
    for line in stream.splitlines():
        if line.startswith('"<'):
            cohorts.append([line[2:-2], []])
        elif line.startswith("\t") or line.startswith(";\t"):
            cohorts[-1][1].append(line)
    return cohorts


def has_tag(line, tag):
    return tag in line.split('"')[-1].split()


def check_cg(program, lexicon, data, words, rules):
    stream = run([program, "-l", lexicon, "-f", "cg"], data)
    cohorts = cohorts_of(stream)
    forms = [form for form, readings in cohorts if not any(has_tag(r, "punct") or has_tag(r, "sym") for r in readings)]
    if forms != [word["word"] for word in words]:
        raise CheckError("cg: the word cohorts are not the words of -j")
    # What the rule removes: in a window (up to . ! ?), every reading with
    # the tag v of a cohort after one that has such a reading, unless that
    # would leave the cohort none.
    wanted = set()
    previous = []
    for index, (form, readings) in enumerate(cohorts):
        kept = [r for r in readings if not r.startswith("\t\t")]
        verbs = [r for r in kept if has_tag(r, "v")]
        if any(has_tag(r, "v") for r in previous) and verbs and len(verbs) < len(kept):
            wanted |= {(index, r) for r in verbs}
            kept = [r for r in kept if not has_tag(r, "v")]
        previous = [] if form in (".", "!", "?") else kept
    traced = run(["vislcg3", "-g", rules, "--trace"], stream.encode("utf-8", "surrogateescape"))
    removed = set()
    for index, (form, readings) in enumerate(cohorts_of(traced)):
        for line in readings:
            if line.startswith(";") and not line.startswith(";\t\t"):  # a sub-reading goes with its reading
                removed.add((index, re.sub(r" REMOVE:\d+$", "", line[1:])))
    if removed != wanted:
        raise CheckError("cg: vislcg3 removed %r, the rule names %r" % (sorted(removed - wanted)[:5],
                                                                       sorted(wanted - removed)[:5]))
    return len(removed)


def main():
    program, lexicon, text, rules = sys.argv[1:5]
    with open(text, "rb") as f:
        texts = {"the text": f.read(), "a hostile text": HOSTILE}
    removed = 0
    for name, data in texts.items():
        words = json_words(program, lexicon, data)
        try:
            units = check_apertium(program, lexicon, data, words)
            removed += check_cg(program, lexicon, data, words, rules)
        except CheckError as error:
            raise CheckError("%s: %s" % (name, error)) from None
        print("%s: %d lexical units and cohorts checked" % (name, units))
    if removed == 0:
        raise CheckError("the rule removed no reading: the test tried nothing")
    print("%d readings removed as the rule names" % removed)


if __name__ == "__main__":
    try:
        main()
    except CheckError as error:
        print("FAIL: %s" % error)
        sys.exit(1)
