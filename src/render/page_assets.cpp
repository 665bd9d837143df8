/*
 * Builds the two texts the reading page carries inside itself, a style sheet and a script, and the
 * digest of each. page_assets() writes the colours first, as custom properties for light, dark and
 * printed pages, then one rule for each coloured page class, then the fixed STYLE text, which
 * takes its colours from those same properties. The colours come from the rows of KINDS, turned
 * into page shades by page_shade(), and first_of_its_class() decides which rows are written. The
 * script goes in unchanged. Both digests are taken last, from the finished strings, so nothing may
 * be added to a text after its digest. Nothing is kept between calls.
 */
#include "render/page_assets.h"

#include <string_view>

#include "analysis/result_kinds.h"
#include "render/page_colours.h"
#include "render/sha256.h"

namespace dralvex {

namespace {

// Everything but the colours. Klingon text (lang="tlh") is set in serif
// faces, whose I has bars and whose l has a foot, so the two letters never
// look alike; pIqaD (class pq) in the fonts that have it, before those.
// Below 600 px the readings are a panel at the bottom of the screen.
constexpr std::string_view STYLE = R"css(
*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0 auto; max-width: 48rem; padding: 1rem 1rem 3rem; color: var(--ink); background: var(--paper);
  font: 1.125rem/1.8 system-ui, sans-serif; overflow-wrap: anywhere; }
[lang="tlh"] { font-family: "Noto Serif", "DejaVu Serif", "Liberation Serif", "Times New Roman", Georgia, serif; }
.pq { font-family: "pIqaD qolqoS", "Klingon pIqaD HaSta", "Klingon pIqaD Mandel", Constructium, Code2000,
  "Noto Serif", "DejaVu Serif", serif; }
h1 { font-size: 1.4rem; line-height: 1.3; margin: 0 0 .5rem; }
h2 { font-size: 1.1rem; margin: 2rem 0 .5rem; }
.legend { display: flex; flex-wrap: wrap; gap: .1rem 1rem; padding: 0; margin: 0 0 .75rem; list-style: none;
  font-size: .9rem; }
.legend li::before, .pos::before { content: ""; display: inline-block; width: .75em; height: .75em;
  margin-right: .3em; border-radius: 50%; background: currentColor; vertical-align: -.05em; }
.tools, .sort { display: flex; flex-wrap: wrap; gap: .5rem 1rem; align-items: center; margin: 0 0 1rem;
  font-size: 1rem; }
html:not(.js) .tools, html:not(.js) .sort { display: none; }
input, button { font: inherit; color: var(--ink); background: var(--panel); border: 1px solid var(--line);
  border-radius: .3rem; }
input { width: 12rem; max-width: 100%; padding: .15rem .4rem; }
button { padding: .1rem .6rem; cursor: pointer; }
button[aria-pressed="true"] { border-color: var(--ink); font-weight: 700; }
.note { margin: 0 0 1rem; padding: .3rem .6rem; border-left: .25rem solid var(--warning); font-size: 1rem; }
.text { white-space: pre-wrap; }
.w { cursor: pointer; border-bottom: 2px solid currentColor; }
.w.unknown { border-bottom-style: dotted; }
.w:focus { outline: 2px solid currentColor; outline-offset: 2px; }
.w.open { outline: 2px dashed currentColor; outline-offset: 2px; }
.w.found { background: var(--mark); box-shadow: 0 0 0 2px var(--mark); }
.tip, .lt, .suggested { display: none; }
html.latin .pq { display: none; }
html.latin .text .lt { display: inline; }
html:not(.js) .w { position: relative; }
html:not(.js) .w:hover > .tip, html:not(.js) .w:focus > .tip { display: block; position: absolute; left: 0;
  top: 100%; z-index: 2; width: min(24rem, 80vw); }
.tip, .panel { padding: .5rem .75rem; white-space: normal; color: var(--ink); background: var(--panel);
  border: 1px solid var(--line); border-radius: .5rem; box-shadow: 0 .2rem .8rem rgba(0, 0, 0, .3);
  font-size: 1rem; line-height: 1.45; }
.panel { position: fixed; left: .5rem; top: .5rem; z-index: 10; width: min(28rem, calc(100vw - 1rem));
  max-height: calc(100vh - 1rem); overflow-y: auto; overscroll-behavior: contain; }
.panel[hidden] { display: none; }
.panel .tip { display: block; padding: 0; border: 0; box-shadow: none; }
.panel .suggested.shown { display: block; margin-top: .5rem; padding-top: .5rem; border-top: 1px solid var(--line); }
.panel-word { display: block; margin: 0 2.5rem .25rem 0; font-size: 1.15rem; font-weight: 700; }
.close { float: right; margin: 0 0 .25rem .5rem; font-size: 1.2rem; line-height: 1.2; }
.reading, .segments, .gloss, .readable, .warning { display: block; }
.reading + .reading { margin-top: .4rem; padding-top: .4rem; border-top: 1px solid var(--line); }
.pos { font-size: .9rem; font-weight: 700; }
.segments { font-weight: 700; }
.beside { font-weight: 400; }
.gloss { font-family: ui-monospace, "DejaVu Sans Mono", monospace; font-size: .85rem; }
.readable { font-style: italic; }
.warning { font-weight: 700; color: var(--warning); }
.suggestion { color: inherit; font-weight: 700; }
.words table { width: 100%; table-layout: fixed; border-collapse: collapse; font-size: 1rem; line-height: 1.4; }
.words th:first-child { width: 32%; }
.words th.count { width: 4.5rem; }
.words th, .words td { padding: .3rem .4rem; text-align: left; vertical-align: top; border-bottom: 1px solid var(--line); }
.words .count { text-align: right; }
.words .word { font-weight: 700; }
.find-word { padding: 0; color: inherit; background: none; border: 0; font-weight: inherit; text-align: left;
  text-decoration: underline dotted; text-underline-offset: .2em; }
.words .best .segments { display: inline; }
.words .best .readable { display: inline; margin-left: .4rem; }
@media (max-width: 599.98px) {
  body { padding: .75rem .75rem 3rem; font-size: 1.05rem; }
  body.panel-open { padding-bottom: 60vh; }
  .panel { left: 0 !important; right: 0; top: auto !important; bottom: 0; width: auto; max-height: 55vh !important;
    border-width: 1px 0 0; border-radius: .75rem .75rem 0 0; }
  .words thead { display: none; }
  .words tr { display: grid; grid-template-columns: 1fr auto; padding: .3rem 0; border-bottom: 1px solid var(--line); }
  .words td { display: block; padding: .1rem .2rem; border: 0; }
  .words .best { grid-column: 1 / -1; }
}
@media print {
  body { max-width: none; padding: 0; font-size: 11pt; line-height: 1.6; }
  .panel, .tools, .sort, .tip, .note { display: none !important; }
  .w { border-bottom-width: 1px; }
  .w.open, .w:focus { outline: none; }
  .words { break-before: page; }
  .words tr { break-inside: avoid; }
}
)css";

// One word's readings at a time, in one panel: pointing at a word shows
// them (unless a word was tapped), focus shows them, a tap or a click keeps
// them until a tap elsewhere, Escape or the close button; Enter moves into
// them. The panel is kept inside the window; below 600 px the style sheet
// puts it at the bottom and the word is scrolled above it. A suggestion
// shows that word's readings. Then the search box (a word of the list
// finds its places too), the orders of the word list (the alphabet when
// printed), and the switch between pIqaD and Latin letters, on by itself
// where no pIqaD font draws the letters.
constexpr std::string_view SCRIPT = R"js(
"use strict";
(function () {
  var root = document.documentElement;
  root.classList.add("js");
  var panel = document.getElementById("readings");
  var panelBody = panel.querySelector(".panel-body");
  var narrow = window.matchMedia("(max-width: 599.98px)");
  var shown = null;
  var pinned = false;
  var leaving = 0;
  var returning = false;  // focus goes back to a word whose readings were closed
  var MARGIN = 8;

  function wordOf(node) {
    return node && node.closest ? node.closest(".text .w") : null;
  }
  function latinOf(word) {
    var latin = word.querySelector(".lt");
    return (latin ? latin.textContent : word.firstChild.textContent).replace(/[\u2018\u2019\u02bc]/g, "'");
  }
  function clamp(value, low, high) {
    return Math.max(low, Math.min(value, high));
  }

  function place(word) {
    panel.style.maxHeight = "";
    if (narrow.matches) {
      document.body.classList.add("panel-open");
      var rect = word.getBoundingClientRect();
      var free = window.innerHeight - panel.offsetHeight - MARGIN;
      if (rect.bottom > free) window.scrollBy(0, rect.bottom - free);
      else if (rect.top < MARGIN) window.scrollBy(0, rect.top - MARGIN);
      return;
    }
    document.body.classList.remove("panel-open");
    var box = word.getClientRects()[0] || word.getBoundingClientRect();
    var width = document.documentElement.clientWidth;
    var height = window.innerHeight;
    var below = height - box.bottom - 2 * MARGIN;
    var above = box.top - 2 * MARGIN;
    var top;
    if (panel.offsetHeight <= below || below >= above) {
      if (panel.offsetHeight > below) panel.style.maxHeight = Math.max(below, 0) + "px";
      top = box.bottom + MARGIN;
    } else {
      if (panel.offsetHeight > above) panel.style.maxHeight = above + "px";
      top = box.top - MARGIN - panel.offsetHeight;
    }
    panel.style.top = clamp(top, MARGIN, height - MARGIN - panel.offsetHeight) + "px";
    panel.style.left = clamp(box.left, MARGIN, width - MARGIN - panel.offsetWidth) + "px";
  }

  function nameOf(word) {
    var name = document.createElement("span");
    name.className = "panel-word";
    name.lang = "tlh";
    word.childNodes.forEach(function (node) {
      if (!(node.classList && node.classList.contains("tip"))) name.appendChild(node.cloneNode(true));
    });
    var latin = name.querySelector(".lt");
    if (latin) {
      latin.className = "beside";
      name.insertBefore(document.createTextNode(" "), latin);
    }
    return name;
  }

  function show(word, pin) {
    clearTimeout(leaving);
    if (shown !== word) {
      if (shown) {
        shown.classList.remove("open");
        shown.setAttribute("aria-expanded", "false");
      }
      shown = word;
      pinned = false;
      word.classList.add("open");
      word.setAttribute("aria-expanded", "true");
      panelBody.replaceChildren(nameOf(word), word.querySelector(".tip").cloneNode(true));
      panel.hidden = false;
      place(word);
    }
    if (pin) pinned = true;
  }

  function hide() {
    clearTimeout(leaving);
    if (!shown) return;
    shown.classList.remove("open");
    shown.setAttribute("aria-expanded", "false");
    shown = null;
    pinned = false;
    panel.hidden = true;
    document.body.classList.remove("panel-open");
  }

  function returnTo(word) {
    returning = true;
    word.focus({ preventScroll: true });
    returning = false;
  }

  function hideSoon() {
    clearTimeout(leaving);
    if (shown && !pinned) leaving = setTimeout(hide, 300);
  }

  function showSuggested(link) {
    var links = Array.prototype.slice.call(panel.querySelectorAll(".suggestion"));
    var blocks = panel.querySelectorAll(".suggested");
    var chosen = links.indexOf(link);
    links.forEach(function (other, i) {
      other.setAttribute("aria-expanded", String(i === chosen));
      blocks[i].classList.toggle("shown", i === chosen);
    });
    pinned = true;
    if (shown) place(shown);
  }

  document.addEventListener("mouseover", function (event) {
    var word = wordOf(event.target);
    if (word) {
      if (!pinned) show(word, false);
    } else if (panel.contains(event.target)) {
      clearTimeout(leaving);
    } else {
      hideSoon();
    }
  });
  document.addEventListener("mouseout", function (event) {
    if (!event.relatedTarget) hideSoon();
  });
  document.addEventListener("focusin", function (event) {
    var word = wordOf(event.target);
    if (word) {
      if (!returning) show(word, false);
    } else if (!panel.contains(event.target) && !pinned) {
      hide();
    }
  });
  document.addEventListener("click", function (event) {
    var suggestion = event.target.closest(".suggestion");
    if (suggestion) {
      event.preventDefault();
      showSuggested(suggestion);
      return;
    }
    if (event.target.closest(".close")) {
      var closed = shown;
      hide();
      if (closed) returnTo(closed);
      return;
    }
    if (panel.contains(event.target)) return;
    var word = wordOf(event.target);
    if (!word) hide();
    else if (word === shown && pinned) hide();
    else show(word, true);
  });
  document.addEventListener("keydown", function (event) {
    if (event.key === "Escape" && shown) {
      var closed = shown;
      var inside = panel.contains(document.activeElement);
      hide();
      if (inside) returnTo(closed);
      return;
    }
    var word = wordOf(event.target);
    if (word && (event.key === "Enter" || event.key === " ")) {
      event.preventDefault();
      show(word, true);
      panel.focus();
    }
  });
  window.addEventListener("resize", function () {
    if (shown) place(shown);
  });
  window.addEventListener("scroll", function () {
    if (shown && !narrow.matches) place(shown);
  }, { passive: true });

  var words = document.querySelectorAll(".text .w");
  var find = document.getElementById("find");
  var count = document.getElementById("found");
  var found = [];
  var next = 0;
  function search() {
    var wanted = find.value.trim().replace(/[\u2018\u2019\u02bc]/g, "'");
    found.forEach(function (word) { word.classList.remove("found"); });
    found = [];
    next = 0;
    if (wanted) {
      words.forEach(function (word) {
        if (latinOf(word) === wanted || word.firstChild.textContent === wanted) {
          word.classList.add("found");
          found.push(word);
        }
      });
    }
    count.textContent = !wanted ? "" : found.length === 1 ? "1 place" : found.length + " places";
  }
  find.addEventListener("input", search);
  document.addEventListener("click", function (event) {
    var button = event.target.closest(".find-word");
    if (!button) return;
    var latin = button.querySelector(".beside");
    find.value = latin ? latin.textContent.slice(1, -1) : button.textContent;
    search();
    if (found.length) found[0].scrollIntoView({ block: "center" });
  });
  find.addEventListener("keydown", function (event) {
    if (event.key !== "Enter" || found.length === 0) return;
    event.preventDefault();
    found[next].scrollIntoView({ block: "center" });
    next = (next + 1) % found.length;
  });

  var list = document.querySelector(".words tbody");
  var order = "order";
  function sortBy(key) {
    if (!list) return;
    var rows = Array.prototype.slice.call(list.rows);
    rows.sort(function (a, b) {
      var by = key === "count" ? b.dataset.count - a.dataset.count : a.dataset[key] - b.dataset[key];
      return by || a.dataset.order - b.dataset.order;
    });
    rows.forEach(function (row) { list.appendChild(row); });
    document.querySelectorAll(".sort button").forEach(function (button) {
      button.setAttribute("aria-pressed", String(button.dataset.sort === key));
    });
  }
  document.querySelectorAll(".sort button").forEach(function (button) {
    button.addEventListener("click", function () {
      order = button.dataset.sort;
      sortBy(order);
    });
  });
  window.addEventListener("beforeprint", function () {
    hide();
    sortBy("alpha");
  });
  window.addEventListener("afterprint", function () { sortBy(order); });

  var toggle = document.getElementById("script-switch");
  function showLatin(on) {
    root.classList.toggle("latin", on);
    toggle.setAttribute("aria-pressed", String(on));
  }
  function piqadDrawn(family) {
    var canvas = document.createElement("canvas");
    canvas.width = 48;
    canvas.height = 48;
    var context = canvas.getContext("2d");
    if (!context) return true;
    context.font = "40px " + family;
    function drawn(letter) {
      context.clearRect(0, 0, 48, 48);
      context.fillText(letter, 4, 40);
      return Array.prototype.join.call(context.getImageData(0, 0, 48, 48).data);
    }
    return drawn("\uf8d0") !== drawn("\uf8d1");
  }
  var piqad = document.querySelector(".text .pq");
  if (piqad) {
    toggle.hidden = false;
    toggle.addEventListener("click", function () { showLatin(!root.classList.contains("latin")); });
    if (!piqadDrawn(getComputedStyle(piqad).fontFamily)) {
      document.getElementById("font-note").hidden = false;
      showLatin(true);
    }
  }
})();
)js";

// Whether the kind has a colour and is the first of its page class (a class
// two kinds share, as nouns and nominalized verbs do, is named once).
bool first_of_its_class(std::size_t kind) {
  // A kind without a colour gets neither a property nor a rule, so its words keep the colour they
  // inherit.
  if (KINDS[kind].colour.empty()) return false;
  // Looks only at the rows before this one, so row 0 passes if it has a colour. If rows 2 and 5
  // share a class and both have colours, row 2 passes and row 5 finds it at other = 2 and fails.
  // An earlier row without a colour does not count, or a class whose first row has none would be
  // left out altogether. The colour of the first coloured row is the one the class gets; a
  // different colour in a later row of that class would not show.
  for (std::size_t other = 0; other < kind; ++other)
    if (!KINDS[other].colour.empty() && KINDS[other].page_class == KINDS[kind].page_class) return false;
  // No earlier coloured row has this class, so this row speaks for it.
  return true;
}

// Appends one complete :root rule that gives every colour property its value for one theme. It
// knows nothing of media queries: the caller puts the rule at the top level or inside an @media
// block. Each call writes the same set of names whatever the theme, so a later block replaces an
// earlier one completely and no colour of the other theme is left behind.
void append_colours(std::string& out, ThemeIndex theme) {
  // The enumerator is the index, so the rows of PAGE_THEMES must stay in the order of ThemeIndex:
  // light at 0, dark at 1.
  const PageTheme& colours = PAGE_THEMES[theme];
  // Turns a terminal colour sequence into this theme's page shade; "\x1b[32m" gives #1e6e2e in
  // light and #6fd37f in dark. The views returned point at string literals, so they outlive the
  // call.
  auto shade = [theme](std::string_view terminal) {
    // page_shade() compares the whole sequence and gives null for one it has no row for, and the
    // result is read at once. So each colour used in KINDS, and WARNING_SHADE, needs its row in
    // PAGE_SHADES; add the row before giving a kind a new colour.
    const PageShade* found = page_shade(terminal);
    return theme == LightTheme ? found->light : found->dark;
  };
  // These six names are the ones STYLE reads through var(), without fallbacks, so a name changed
  // here must be changed there too. The classes of the kinds become properties in this same rule,
  // further down, so a page class named like one of the six, such as "line", would replace its
  // value.
  out += ":root { --ink: ";
  out += colours.ink;
  out += "; --paper: ";
  out += colours.paper;
  out += "; --panel: ";
  out += colours.panel;
  out += "; --mark: ";
  out += colours.mark;
  out += "; --line: ";
  out += colours.line;
  out += "; --warning: ";
  // Warnings go through the same table as the kinds, so they are #b3261e on the light page and
  // #ff9b92 on the dark one, the same shades as a kind whose terminal colour is that red.
  out += shade(WARNING_SHADE);
  out += ";";
  // One property for each coloured class, named after the class. The filter is the one the rule
  // loop in page_assets() uses, so each var() written there finds its property defined here, in
  // every theme. The class name goes into the text as it is, so it has to be usable as a CSS name.
  for (std::size_t kind = 0; kind < std::size(KINDS); ++kind) {
    const KindRow& row = KINDS[kind];
    if (!first_of_its_class(kind)) continue;
    // The line break comes before each property rather than after it, so the closing brace follows
    // the last property on its line, also when no kind has a colour.
    out += "\n  --";
    out += row.page_class;
    out += ": ";
    out += shade(row.colour);
    out += ";";
  }
  out += " }\n";
}

}  // namespace

// Makes both texts and their digests anew at each call, from constant tables only, so two calls
// give equal results. The order of the pieces of the style sheet matters: the :root rules all have
// the same weight, and the last one that applies wins.
PageAssets page_assets() {
  PageAssets assets;
  std::string& style = assets.style;
  // Tells the browser that the page suits both modes, so what it draws itself, such as scroll bars
  // and form controls, follows the reader's setting too. The line break at the front is part of
  // the text the digest covers.
  style += "\n:root { color-scheme: light dark; }\n";
  // The light colours stand outside any media query, so they are the default where the reader has
  // asked for no dark mode.
  append_colours(style, LightTheme);
  style += "@media (prefers-color-scheme: dark) {\n";
  append_colours(style, DarkTheme);
  // This block has to follow the dark one. When a page is printed from a dark screen both queries
  // can apply, and the later wins: --ink goes from #1b1b1b to #e8e6e0 and back to #1b1b1b. The
  // other way round, the print would have pale text.
  style += "}\n@media print {\n";  // paper is light whatever the screen's mode
  append_colours(style, LightTheme);
  style += "}\n";
  // The rules for the classes are written once, outside the media queries. They name a property
  // and not a shade, so a change of mode changes the property's value and the rules follow. For a
  // class "x" the result is ".x { color: var(--x); }".
  for (std::size_t kind = 0; kind < std::size(KINDS); ++kind) {
    const KindRow& row = KINDS[kind];
    if (!first_of_its_class(kind)) continue;
    style += '.';
    style += row.page_class;
    style += " { color: var(--";
    style += row.page_class;
    style += "); }\n";
  }
  // The raw string begins with the line break after its opening delimiter, and substr(1) drops
  // that one character; STYLE must go on beginning with one, or its first rule would lose a
  // letter. It comes after the rules for the classes, so where an element has a kind's class and
  // also one such as .suggestion, whose rule sets a colour with equal weight, the one in STYLE
  // wins.
  style += STYLE.substr(1);
  // The leading line break stays here; "use strict" is still the first statement, so it still
  // takes effect. The script looks up elements such as "readings" and "find" as soon as it runs
  // and uses them at once, so the page has to place it after them. Its narrow-window query
  // (599.98px) repeats the one in STYLE; change both together, or the panel would be placed for
  // one layout and drawn in the other.
  assets.script = SCRIPT;
  // A content security policy compares the digest with the exact bytes between the tags, so the
  // page must write both strings unchanged: one added space or line break, and the browser would
  // refuse the style sheet or the script.
  assets.style_sha256 = sha256_base64(assets.style);
  assets.script_sha256 = sha256_base64(assets.script);
  return assets;
}

}  // namespace dralvex
