"""Checks the reading page as HTML5 with a strict parser: the doctype
first, only the elements and attributes the page uses, every element closed
in order, the style and the script those the content security policy names,
one word element per word, and the text, readings and Latin letters aside,
exactly the text given (what HTML cannot hold as U+FFFD, line ends as line
feeds); for a text in pIqaD, the Latin letters in place of the pIqaD the
same text in Latin letters. The title names the input.

    page_check.py PROGRAM LEXICON TEXT

runs PROGRAM -f html on TEXT, on it in pIqaD, on a hostile text with a
lexicon of hostile glosses and on a run of letters longer than a word may
be, and checks the pages.
"""
import base64
import hashlib
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

VOID = {"meta", "input"}
ATTRIBUTES = {
    "html": {"lang"}, "head": set(), "meta": {"charset", "name", "content", "http-equiv"}, "title": set(),
    "style": set(), "body": set(), "header": set(), "h1": set(), "h2": {"id"}, "ul": {"class", "aria-label"},
    "li": {"class"}, "main": set(), "div": {"class", "lang", "role", "aria-label", "id", "tabindex", "hidden",
                                            "aria-live"},
    "span": {"class", "tabindex", "role", "lang", "id"}, "script": set(), "label": set(),
    "input": {"type", "id", "lang", "autocomplete", "spellcheck"}, "p": {"class", "id", "hidden"},
    "button": {"type", "id", "class", "aria-pressed", "aria-label", "hidden", "data-sort"},
    "section": {"class", "aria-labelledby"}, "table": set(), "thead": set(), "tbody": set(),
    "tr": {"data-order", "data-alpha", "data-count"}, "th": {"scope", "class"}, "td": {"class", "lang"},
    "a": {"class", "href", "lang", "aria-expanded"},
}
KLINGON_LETTERS = ["a", "b", "ch", "D", "e", "gh", "H", "I", "j", "l", "m", "n", "ng", "o", "p", "q", "Q", "r",
                   "S", "t", "tlh", "u", "v", "w", "y", "'"]
WORD_KINDS = {"noun", "verb", "pronoun", "adverb", "number", "conjunction", "exclamation", "question",
              "compound", "unknown"}


class PageError(Exception):
    pass


class StrictPage(html.parser.HTMLParser):
    """Parses the page and keeps what the checks need."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.seen_doctype = False
        self.seen_element = False
        self.raw = {"style": [], "script": []}
        self.policy = None
        self.words = []       # the text of each word element
        self.kinds = []       # its kind class
        self.text = []        # the text's characters outside the readings, as written
        self.latin = []       # the same with the Latin letters in place of pIqaD
        self.tip_depth = None  # the depth of the open readings
        self.alternate = None  # the depth of the open pIqaD or Latin form, and which
        self.title = []

    def fail(self, what):
        raise PageError("%s (line %d)" % (what, self.getpos()[0]))

    def handle_decl(self, decl):
        if self.seen_element or self.seen_doctype or decl != "DOCTYPE html":
            self.fail("a doctype other than <!DOCTYPE html> first: " + decl)
        self.seen_doctype = True

    def handle_starttag(self, tag, attrs):
        if not self.seen_doctype:
            self.fail("no doctype before <%s>" % tag)
        self.seen_element = True
        names = [name for name, _ in attrs]
        if tag not in ATTRIBUTES:
            self.fail("an element the page never writes: <%s>" % tag)
        if len(set(names)) != len(names) or not set(names) <= ATTRIBUTES[tag]:
            self.fail("attributes the page never writes on <%s>: %s" % (tag, names))
        values = dict(attrs)
        if tag == "meta" and values.get("http-equiv") == "Content-Security-Policy":
            self.policy = values.get("content")
        classes = (values.get("class") or "").split()
        if tag == "span" and "w" in classes:
            kinds = [c for c in classes if c != "w"]
            if len(kinds) != 1 or kinds[0] not in WORD_KINDS:
                self.fail("a word without one kind: %s" % classes)
            self.words.append("")
            self.kinds.append(kinds[0])
        if tag == "span" and "tip" in classes and self.tip_depth is None:
            self.tip_depth = len(self.open)
        if tag == "span" and self.in_text() and ("pq" in classes or "lt" in classes):
            if self.alternate is not None:
                self.fail("a pIqaD or Latin form inside another")
            self.alternate = (len(self.open), "pq" if "pq" in classes else "lt")
        if tag not in VOID:
            self.open.append((tag, "w" in classes, tag == "div" and "text" in classes))

    def handle_startendtag(self, tag, attrs):
        self.fail("a self-closing tag: <%s/>" % tag)

    def handle_endtag(self, tag):
        if not self.open or self.open[-1][0] != tag:
            self.fail("</%s> closes %s" % (tag, self.open[-1][0] if self.open else "nothing"))
        self.open.pop()
        if self.tip_depth is not None and len(self.open) == self.tip_depth:
            self.tip_depth = None
        if self.alternate is not None and len(self.open) == self.alternate[0]:
            self.alternate = None

    def in_text(self):
        return any(is_text for _, _, is_text in self.open) and self.tip_depth is None

    def handle_data(self, data):
        if self.open and self.open[-1][0] in self.raw:
            self.raw[self.open[-1][0]].append(data)
            return
        if self.open and self.open[-1][0] == "title":
            self.title.append(data)
        if self.in_text():
            form = self.alternate[1] if self.alternate else None
            if form != "lt":
                self.text.append(data)
            if form != "pq":
                self.latin.append(data)
            if form != "lt" and any(is_word for _, is_word, _ in self.open):
                self.words[-1] += data

    def handle_comment(self, data):
        self.fail("a comment")

    def handle_pi(self, data):
        self.fail("a processing instruction")

    def unknown_decl(self, data):
        self.fail("a declaration: " + data)


def sha256(text):
    return base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


def check_page(page_bytes):
    """The parsed page, after every check."""
    page = StrictPage()
    page.feed(page_bytes.decode("utf-8"))  # the page itself is valid UTF-8
    page.close()
    if page.open:
        raise PageError("elements left open: %s" % [tag for tag, _ in page.open])
    if len(page.raw["style"]) != 1 or len(page.raw["script"]) != 1:
        raise PageError("not one style sheet and one script")
    wanted = "default-src 'none'; style-src 'sha256-%s'; script-src 'sha256-%s'" % (
        sha256(page.raw["style"][0]), sha256(page.raw["script"][0]))
    if page.policy != wanted:
        raise PageError("the content security policy is %r, the style and script need %r" % (page.policy, wanted))
    return page


def allowed(c):
    o = ord(c)
    if o < 0x20:
        return c in "\t\n\f"
    if 0x7F <= o <= 0x9F or 0xFDD0 <= o <= 0xFDEF:
        return False
    return (o & 0xFFFE) != 0xFFFE


def as_page_text(data):
    """The text as the page must show it."""
    out = []
    i = 0
    while i < len(data):
        b = data[i]
        length = 1 if b < 0x80 else 2 if 0xC2 <= b <= 0xDF else 3 if 0xE0 <= b <= 0xEF else 4 if 0xF0 <= b <= 0xF4 else 0
        try:
            c = data[i:i + length].decode("utf-8") if length else None
        except UnicodeDecodeError:
            c = None
        if c is None or len(c) != 1:
            out.append("\ufffd")
            i += 1
            continue
        out.append(c if allowed(c) or c == "\r" else "\ufffd")
        i += length
    return "".join(out).replace("\r\n", "\n").replace("\r", "\n")


def running_text_words(data):
    """The words of a running text: runs of letters and apostrophes."""
    return re.findall(r"[A-Za-z'\uf8d0-\uf8e9]+", data.decode("utf-8", "replace"))


def page_of(program, lexicon, text_bytes, options=()):
    return subprocess.run([program, "-l", lexicon] + list(options) + ["-f", "html"], input=text_bytes,
                          stdout=subprocess.PIPE, check=True).stdout


def piqad_text(latin):
    """`latin` in pIqaD: each Klingon letter (as the program cuts them),
    digit, comma and full stop."""
    out = []
    i = 0
    while i < len(latin):
        unit = next((u for u in ("tlh", "ch", "gh", "ng") if latin.startswith(u, i)
                     and not (u == "ng" and latin.startswith("h", i + 2))), latin[i])
        if unit in KLINGON_LETTERS:
            out.append(chr(0xF8D0 + KLINGON_LETTERS.index(unit)))
        elif unit.isdigit() and unit.isascii():
            out.append(chr(0xF8F0 + int(unit)))
        else:
            out.append({",": "\uf8fd", ".": "\uf8fe"}.get(unit, unit))
        i += len(unit)
    return "".join(out)

# Glosses that would be markup if the page did not escape them.
HOSTILE_GLOSSES = ['"qoSqoS", "eat <script>alert(1)</script> & </span></span><img src=x onerror=alert(1)> \'x\'", 1',
                   '"qoSqoS", "a \\"quoted\\" gloss\u2028", 2']

HOSTILE = (b"<script>alert(1)</script> Qapla' \"onmouseover=alert(1) x=\" 'y' &amp; &#60; </div></span>\r\n"
           b"<!-- ]]> <![CDATA[ x ]]> vISop\x00\x01\x1b[31m\x7f \xff\xfe \xc2\x85 \xef\xbf\xbe \xed\xa0\x80"
           b"\r<img src=x onerror=alert(1)> \xef\xa3\x9d\xef\xa3\xa9 tlhIngan\n")


# A run of letters longer than a word may be: the page shows all of it, the
# word element its first MAX_WORD_BYTES letters.
MAX_WORD_BYTES = 4096
LONG_RUN = b"Sop " + b"q" * 5000 + b" QaH, " + b"Q" * (3 * 65536) + b"\n"


def check_text(name, page, data, latin=None):
    if "".join(page.text) != as_page_text(data):
        raise PageError("%s: the page shows another text" % name)
    if latin is not None and "".join(page.latin) != as_page_text(latin):
        raise PageError("%s: in Latin letters the page shows another text" % name)
    # The texts' words past the limit are ASCII: cut by characters as by bytes.
    words = [word[:MAX_WORD_BYTES] for word in running_text_words(as_page_text(data).encode("utf-8"))]
    if page.words != words:
        raise PageError("%s: %d word elements for %d words" % (name, len(page.words), len(words)))
    print("%s: valid, %d words, the text kept" % (name, len(page.words)))


def main():
    program, lexicon, text = sys.argv[1:4]
    with open(text, "rb") as f:
        data = f.read()
    named = check_page(subprocess.run([program, "-l", lexicon, "-f", "html", text], stdout=subprocess.PIPE,
                                      check=True).stdout)
    check_text("the text", named, data)
    check_text("a long run of letters", check_page(page_of(program, lexicon, LONG_RUN)), LONG_RUN)
    if "".join(named.title) != os.path.basename(text):
        raise PageError("the title is %r, not the file's name" % "".join(named.title))
    piqad = piqad_text(data.decode("utf-8")).encode("utf-8")
    check_text("the text in pIqaD", check_page(page_of(program, lexicon, piqad)), piqad, data)
    # With --pIqaD the words of a Latin text are shown in pIqaD, the rest as
    # written, and the switch gives back the text.
    latin_words = check_page(page_of(program, lexicon, data, ["--pIqaD"]))
    piqad_words = re.sub(rb"[A-Za-z']+", lambda m: piqad_text(m.group(0).decode()).encode("utf-8"), data)
    check_text("the text with --pIqaD", latin_words, piqad_words, data)

    folder = tempfile.mkdtemp(prefix="dralvex-page-")
    try:
        hostile_lexicon = os.path.join(folder, "hostile.lex")
        with open(hostile_lexicon, "w", encoding="utf-8") as f:
            f.write("\n".join(HOSTILE_GLOSSES) + "\n")
        page_bytes = page_of(program, hostile_lexicon, HOSTILE + b" qoSqoS\n")
        page = check_page(page_bytes)
        check_text("a hostile text", page, HOSTILE + b" qoSqoS\n")
        readings = page_bytes.decode("utf-8").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
        if not all(part in readings for part in ("eat <script>alert", "</span></span><img src=x onerror=alert")):
            raise PageError("a hostile gloss is not shown as text")
        if "".join(page.title) != "standard input":
            raise PageError("the title of the standard input's page is %r" % "".join(page.title))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except PageError as e:
        print("page check failed: %s" % e)
        sys.exit(1)
