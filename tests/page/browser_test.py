"""The reading page in a real browser: headless Chromium opens the page of
a text at 1280 x 900 and at 390 x 844 (a phone, with touch) and checks what
a reader meets: every word's readings open inside the window (below 600 px
in a panel at the bottom, the word above it), one word's at a time whether
pointed at, focused or tapped, closed by Escape and by a tap elsewhere; no
sideways scrolling; parts of speech in words; suggestions that open their
readings; serif Klingon text; the search, the word list and its orders;
the print layout; legible colours in light and dark mode; and a page made
from pIqaD with its switch to Latin letters. Screenshots are kept.

    browser_test.py PROGRAM LEXICON TEXT OUTPUT_FOLDER

Exits with 77 (skipped) where Chromium, its driver or Selenium is missing.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


def skip(why):
    print("skipped: " + why)
    sys.exit(SKIPPED)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    skip("Selenium for Python is missing (Debian: python3-selenium)")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402

SIZES = [("1280x900", 1280, 900, False), ("390x844", 390, 844, True)]
PARTS_OF_SPEECH = {"noun", "verb", "pronoun", "adverb", "number", "conjunction", "exclamation", "question",
                   "other", "name", "adjective", "not found"}
SANS = ("sans-serif", "system-ui", "dejavu sans,", "arial", "helvetica", "liberation sans")

# Runs in the page: opens each word's readings by focusing it and returns
# the words whose panel was not inside the window, or (below 600 px) not at
# its bottom with the word above it, and the widest the page scrolled to.
OPEN_EVERY_WORD = """
var words = document.querySelectorAll('.text .w'), panel = document.getElementById('readings');
var narrow = arguments[0], bad = [], widest = 0;
var width = document.documentElement.clientWidth, height = window.innerHeight;
for (var i = 0; i < words.length; i++) {
  words[i].focus();
  var p = panel.getBoundingClientRect(), w = words[i].getBoundingClientRect();
  var fits = !panel.hidden && p.left >= 0 && p.top >= 0 && p.right <= width + 0.5 && p.bottom <= height + 0.5;
  if (narrow) fits = fits && Math.abs(p.bottom - height) < 1 && p.left === 0 && Math.abs(p.right - width) < 1
                          && w.bottom <= p.top + 0.5 && w.top >= 0;
  if (!fits) bad.push([i, words[i].firstChild.textContent, [p.left, p.top, p.right, p.bottom], [w.top, w.bottom]]);
  widest = Math.max(widest, document.documentElement.scrollWidth);
}
document.activeElement.blur();
return [bad, widest, width];
"""


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def find_browser():
    browser = next((shutil.which(name) for name in ("chromium", "chromium-browser") if shutil.which(name)), None)
    driver = shutil.which("chromedriver")
    if browser is None or driver is None:
        skip("Chromium or its driver is missing (Debian: chromium chromium-driver)")
    return browser, driver


def start_browser(browser, driver, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = browser
    for argument in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--window-size=1280,900",
                     "--hide-scrollbars", "--user-data-dir=" + profile):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root inside its sandbox
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    session = webdriver.Chrome(service=Service(executable_path=driver), options=options)
    # Opening each of the text's thousands of words is one script; on a
    # busy machine it takes far longer than the driver's default of 30 s.
    session.set_script_timeout(300)
    return session


def klingon_key(word):
    """A word's place in the Klingon alphabet: letter by letter, a unit
    that is no letter after every letter, by its bytes."""
    key = []
    i = 0
    while i < len(word):
        unit = next((u for u in ("tlh", "ch", "gh", "ng") if word.startswith(u, i)
                     and not (u == "ng" and word.startswith("h", i + 2))), word[i])
        index = page_check.KLINGON_LETTERS.index(unit) if unit in page_check.KLINGON_LETTERS else None
        key.append((0, index, b"") if index is not None else (1, 0, unit.encode("utf-8")))
        i += len(unit)
    return key


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def rgb(css):
    return tuple(int(v) for v in re.findall(r"\d+", css)[:3])


class Page:
    def __init__(self, session, path, width, height, narrow):
        self.session = session
        self.narrow = narrow
        self.width, self.height = width, height
        session.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": narrow})
        session.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": narrow})
        session.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
        session.get("file://" + os.path.abspath(path))
        self.words = session.find_elements(By.CSS_SELECTOR, ".text .w")
        self.panel = session.find_element(By.ID, "readings")

    def js(self, script, *args):
        return self.session.execute_script(script, *args)

    def tap(self, element):
        """A tap at the element's first line, as a finger makes it (below
        600 px), or a click."""
        if not self.narrow:
            ActionChains(self.session).move_to_element(element).click().perform()
            return
        self.js("arguments[0].scrollIntoView({block: 'center'})", element)
        x, y = self.js("var r = arguments[0].getClientRects()[0]; return [r.left + 2, r.top + r.height / 2];", element)
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.session.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def shown(self):
        """The word whose readings the panel shows, as its name there, or None."""
        if not self.panel.is_displayed():
            return None
        return self.js("return document.querySelector('#readings .panel-word').textContent;")

    def open_words(self):
        return self.session.find_elements(By.CSS_SELECTOR, ".w.open")

    def no_sideways_scroll(self, when):
        scroll, client = self.js("return [document.documentElement.scrollWidth, document.documentElement.clientWidth];")
        check(scroll <= client, "%s: the page is %d px wide in a window of %d" % (when, scroll, client))


def check_size(page, size, words, output):
    session = page.session
    check(len(page.words) == len(words), "%d word elements for %d words" % (len(page.words), len(words)))
    check(session.title == page.title_wanted, "the title is %r" % session.title)
    page.no_sideways_scroll("loaded")

    # Every word, wherever it stands, opens inside the window.
    bad, widest, width = page.js(OPEN_EVERY_WORD, page.narrow)
    check(not bad, "%d of %d words open outside the window, the first: %s" % (len(bad), len(words), bad[:3]))
    check(widest <= width, "a word's readings make the page %d px wide" % widest)

    known = session.find_elements(By.CSS_SELECTOR, ".text .w:not(.unknown)")
    first, second = known[0], known[-1]
    first_name = page.js("return arguments[0].firstChild.textContent;", first)

    # A tap opens a word and keeps it; pointing at another keeps it too;
    # one word is open at a time; Escape and a tap elsewhere close it.
    page.tap(first)
    check(page.shown() == first_name, "a tap shows %r, not %r" % (page.shown(), first_name))
    pos = session.find_elements(By.CSS_SELECTOR, "#readings .tip > .reading > .pos")
    check(pos and all(p.text in PARTS_OF_SPEECH or p.text.startswith("compound ") for p in pos),
          "the readings do not name their parts of speech: %s" % [p.text for p in pos])
    check(all(session.find_elements(By.CSS_SELECTOR, "#readings .tip > .reading > " + part)
              for part in (".segments", ".gloss", ".readable")), "a reading lacks segments, gloss or English")
    session.save_screenshot(os.path.join(output, "reading_page_%s.png" % size))
    if not page.narrow:
        ActionChains(session).move_to_element(second).perform()
        check(page.shown() == first_name, "pointing at a word replaces the tapped one")
    check(len(page.open_words()) == 1, "%d words open at once" % len(page.open_words()))
    session.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
    check(page.shown() is None and not page.open_words(), "Escape leaves the readings open")
    page.tap(first)
    page.tap(session.find_element(By.TAG_NAME, "h1"))
    check(page.shown() is None, "a tap elsewhere leaves the readings open")

    # Pointing (where there is a pointer) and focus show one word at a time.
    if not page.narrow:
        ActionChains(session).move_to_element(second).perform()
        check(page.shown() is not None, "pointing at a word shows nothing")
        page.js("arguments[0].focus()", first)
        check(page.shown() == first_name and len(page.open_words()) == 1, "focus and pointing disagree")
        ActionChains(session).move_to_element(session.find_element(By.TAG_NAME, "h1")).perform()
        session.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
    ActionChains(session).send_keys(Keys.ESCAPE).perform()
    page.js("document.getElementById('find').focus()")
    ActionChains(session).send_keys(Keys.TAB).perform()
    check(session.switch_to.active_element == page.words[0], "Tab after the search box does not reach the first word")
    check(page.shown() is not None, "a focused word hides its readings")
    ActionChains(session).send_keys(Keys.ESCAPE).perform()
    check(page.shown() is None and session.switch_to.active_element == page.words[0],
          "Escape does not close the readings and keep the word's focus")
    ActionChains(session).send_keys(Keys.ENTER).perform()
    check(page.shown() is not None and session.switch_to.active_element == page.panel,
          "Enter does not move into the readings")
    ActionChains(session).send_keys(Keys.ESCAPE).perform()
    check(page.shown() is None and session.switch_to.active_element == page.words[0],
          "Escape in the readings does not return to the word")

    # A suggestion is a link to that word's readings.
    unknown = page.js("return Array.prototype.find.call(document.querySelectorAll('.text .w'),"
                      " function (w) { return w.querySelector('.suggestion'); });")
    page.tap(unknown)
    check(page.shown() == page.js("return arguments[0].firstChild.textContent;", unknown)
          and "not found" in page.panel.text, "an unknown word's readings: %r" % page.panel.text)
    link = page.panel.find_element(By.CLASS_NAME, "suggestion")
    link.click()
    opened = page.panel.find_elements(By.CSS_SELECTOR, ".suggested.shown")
    check(len(opened) == 1 and opened[0].find_element(By.CLASS_NAME, "panel-word").text == link.text
          and opened[0].find_element(By.CLASS_NAME, "segments").text, "following a suggestion shows no readings")
    check(page.shown() is not None, "following a suggestion closes the readings")
    rect = page.js("return arguments[0].getBoundingClientRect().toJSON();", page.panel)
    check(rect["bottom"] <= page.js("return window.innerHeight;") + 0.5, "the suggestion's readings leave the window")
    session.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
    page.no_sideways_scroll("after the readings")

    # Other widths, about the 600 px where the panel moves: the longest
    # word open, no sideways scrolling.
    longest = page.js("return Array.prototype.reduce.call(document.querySelectorAll('.text .w'), function (a, w) {"
                      " return w.textContent.length > a.textContent.length ? w : a; });")
    for other in (320, 599, 600, 900):
        session.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": other, "height": 700, "deviceScaleFactor": 1, "mobile": page.narrow})
        page.js("arguments[0].focus();", longest)
        page.no_sideways_scroll("%d px wide, the longest word open" % other)
        bottom = page.js("var r = document.getElementById('readings').getBoundingClientRect();"
                         " return [r.left, r.right, r.bottom, window.innerHeight];")
        check(bottom[0] >= 0 and bottom[1] <= other and bottom[2] <= bottom[3] + 0.5 and
              (other >= 600 or abs(bottom[2] - bottom[3]) < 1), "%d px wide the readings stand at %s" % (other, bottom))
    session.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": page.width, "height": page.height, "deviceScaleFactor": 1, "mobile": page.narrow})
    ActionChains(session).send_keys(Keys.ESCAPE).perform()
    check(page.shown() is None, "Escape leaves the readings open")

    # Klingon text in a serif face, whose I and l differ.
    for selector in (".text", ".words td.word", ".text .tip .segments"):
        family = page.js("return getComputedStyle(document.querySelector(arguments[0])).fontFamily;", selector).lower()
        check(family.rstrip().endswith("serif") and not any(s in family for s in SANS),
              "%s is set in %s" % (selector, family))
    node = session.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
    node = session.execute_cdp_cmd("DOM.querySelector", {"nodeId": node, "selector": ".text .w"})["nodeId"]
    session.execute_cdp_cmd("CSS.enable", {})
    used = [f["familyName"] for f in session.execute_cdp_cmd("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]]
    check(used and all("serif" in f.lower() and "sans" not in f.lower() for f in used), "the words are drawn in %s" % used)

    # The search marks each occurrence of a word.
    wanted = collections.Counter(words).most_common(1)[0]
    page.js("var f = document.getElementById('find'); f.value = arguments[0];"
            "f.dispatchEvent(new Event('input'));", wanted[0])
    marked = session.find_elements(By.CSS_SELECTOR, ".text .w.found")
    check(len(marked) == wanted[1], "the search marks %d of %d places of %s" % (len(marked), wanted[1], wanted[0]))
    check(session.find_element(By.ID, "found").text == "%d places" % wanted[1], "the search does not say how often")

    # The word list: each distinct word once with its count, in three orders.
    counts = collections.Counter(words)
    distinct = list(dict.fromkeys(words))

    def listed():
        rows = page.js("return Array.prototype.map.call(document.querySelectorAll('.words tbody tr'), function (r) {"
                       "  var w = r.querySelector('.word'); var l = w.querySelector('.beside');"
                       "  return [l ? l.textContent.slice(1, -1) : w.textContent, +r.querySelector('.count').textContent];"
                       "});")
        return [(w, n) for w, n in rows]
    check(listed() == [(w, counts[w]) for w in distinct], "the word list is not each word once in the text's order")
    for button, key in (("alpha", lambda wn: klingon_key(wn[0])), ("count", lambda wn: -wn[1])):
        session.find_element(By.CSS_SELECTOR, ".sort button[data-sort=%s]" % button).click()
        rows = listed()
        check(rows == sorted(rows, key=key) and sorted(rows) == sorted((w, counts[w]) for w in distinct),
              "the word list sorted by %s is out of order" % button)
    session.find_element(By.CSS_SELECTOR, ".sort button[data-sort=order]").click()
    # A word of the list finds its places in the text.
    row = session.find_elements(By.CSS_SELECTOR, ".words tbody tr")[1]
    page.js("arguments[0].scrollIntoView({block: 'center'});", row)
    row.find_element(By.CLASS_NAME, "find-word").click()
    check(len(session.find_elements(By.CSS_SELECTOR, ".text .w.found")) == listed()[1][1],
          "a word of the list does not find its places")

    # Printed: no readings, no tools; the text, then the list in the
    # alphabet's order as a glossary.
    page.tap(first)
    session.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print", "features": []})
    page.js("window.dispatchEvent(new Event('beforeprint'));")
    hidden = page.js("return ['#readings', '.tools', '.text .tip'].filter(function (s) {"
                     "  var e = document.querySelector(s); return e && getComputedStyle(e).display !== 'none'; });")
    check(not hidden, "printed, these show: %s" % hidden)
    check(page.js("return getComputedStyle(document.querySelector('.words')).display !== 'none' &&"
                  " document.querySelector('.words').compareDocumentPosition(document.querySelector('.text')) === 2;"),
          "the word list is not printed after the text")
    rows = listed()
    check(rows == sorted(rows, key=lambda wn: klingon_key(wn[0])), "the printed glossary is not in alphabet order")
    page.js("window.dispatchEvent(new Event('afterprint'));")

    # Every kind's colour is legible on the page and in the readings, in
    # light and in dark mode.
    for mode in ("light", "dark"):
        session.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                {"media": "screen", "features": [{"name": "prefers-color-scheme", "value": mode}]})
        pairs = page.js("""
            var out = [], paper = getComputedStyle(document.body).backgroundColor;
            var panel = getComputedStyle(document.getElementById('readings')).backgroundColor;
            document.querySelectorAll('.legend li').forEach(function (li) {
              var c = getComputedStyle(li).color;
              out.push([li.className, c, paper], [li.className, c, panel]);
            });
            var warning = document.createElement('span'); warning.className = 'warning';
            document.getElementById('readings').appendChild(warning);
            out.push(['warning', getComputedStyle(warning).color, panel]);
            out.push(['text', getComputedStyle(document.body).color, paper]);
            warning.remove();
            return out;""")
        for kind, colour, background in pairs:
            ratio = contrast(rgb(colour), rgb(background))
            check(ratio >= 4.5, "%s mode: %s %s on %s has a contrast of %.2f" % (mode, kind, colour, background, ratio))
        session.save_screenshot(os.path.join(output, "reading_page_%s_%s.png" % (size, mode)))
    return len(page.words)


def check_piqad(page, latin_text, output, size):
    session = page.session
    fonts = subprocess.run(["fc-list", ":charset=f8d0"], stdout=subprocess.PIPE, universal_newlines=True).stdout
    latin_words = page_check.running_text_words(latin_text.encode("utf-8"))
    check(len(page.words) == len(latin_words), "%d pIqaD words for %d" % (len(page.words), len(latin_words)))
    note = session.find_element(By.ID, "font-note")
    toggle = session.find_element(By.ID, "script-switch")
    check(toggle.is_displayed(), "a page in pIqaD has no switch to Latin letters")
    check(note.is_displayed() == (fonts.strip() == ""), "the page %s a pIqaD font, fontconfig finds %r" %
          ("misses" if note.is_displayed() else "finds", fonts.strip()))
    if toggle.get_attribute("aria-pressed") == "true":
        toggle.click()
    check(session.find_element(By.CSS_SELECTOR, ".text .pq").is_displayed(), "the switch does not show pIqaD")
    toggle.click()
    shown = page.js("return document.querySelector('.text').innerText;")
    check(shown == page_check.as_page_text(latin_text.encode("utf-8")), "in Latin letters the text is another")
    page.tap(page.words[0])
    beside = page.panel.find_elements(By.CSS_SELECTOR, ".tip .segments .beside")
    check(beside and beside[0].is_displayed() and page.panel.find_element(By.CSS_SELECTOR, ".tip .segments .pq"),
          "the readings of a pIqaD word do not show its Latin letters beside it")
    session.save_screenshot(os.path.join(output, "reading_page_piqad_%s.png" % size))


def run_page(program, lexicon, text_path, data, output, name):
    args = [program, "-l", lexicon, "-f", "html"] + ([text_path] if text_path else [])
    page = subprocess.run(args, input=None if text_path else data, stdout=subprocess.PIPE, check=True).stdout
    path = os.path.join(output, name)
    with open(path, "wb") as f:
        f.write(page)
    return path


def main():
    program, lexicon, text, output = sys.argv[1:5]
    browser, driver = find_browser()
    with open(text, "rb") as f:
        data = f.read()
    words = [w.replace("\u2019", "'") for w in page_check.running_text_words(data)]
    path = run_page(program, lexicon, text, data, output, "reading_page.html")
    latin_text = data.decode("utf-8", "replace")
    piqad_path = run_page(program, lexicon, None, page_check.piqad_text(latin_text).encode("utf-8"), output,
                          "reading_page_piqad.html")

    profile = tempfile.mkdtemp(prefix="dralvex-chromium-")
    session = start_browser(browser, driver, profile)
    try:
        for size, width, height, narrow in SIZES:
            page = Page(session, path, width, height, narrow)
            page.title_wanted = os.path.basename(text)
            check_size(page, size, words, output)
            check_piqad(Page(session, piqad_path, width, height, narrow), latin_text, output, size)
        errors = [entry for entry in session.get_log("browser") if entry["level"] == "SEVERE"]
        check(not errors, "the browser reported: %s" % errors)
    except Failure as failure:
        print("browser test failed: %s" % failure)
        sys.exit(1)
    finally:
        session.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print("%d words at %s: every word's readings inside the window, one at a time; screenshots in %s" %
          (len(words), " and ".join(s[0] for s in SIZES), output))


if __name__ == "__main__":
    main()
