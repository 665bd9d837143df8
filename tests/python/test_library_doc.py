"""The Python examples of docs/library.md: each runs in a folder holding the
project's lexicon and dictionary data, and prints the text block after it."""
import contextlib
import io
import os
import re
import shutil

import pytest

DATA = os.environ["DRALVEX_DATA"]
PAGE = os.path.join(os.path.dirname(DATA), "docs", "library.md")


def examples():
    with open(PAGE, encoding="utf-8") as f:
        page = f.read()
    return re.findall(r"```python\n(.*?)```\n\n```text\n(.*?)```", page, re.S)


def test_the_page_has_examples():
    assert len(examples()) >= 3


@pytest.mark.parametrize("code, printed", examples())
def test_each_example_prints_what_the_page_shows(code, printed, tmp_path, monkeypatch):
    for name in ("lexicon.lex", "lexicon-grammar.tsv"):
        shutil.copy(os.path.join(DATA, name), tmp_path / name)
    monkeypatch.chdir(tmp_path)
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        exec(compile(code, PAGE, "exec"), {})
    assert out.getvalue() == printed
