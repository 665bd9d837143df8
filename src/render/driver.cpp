#include "render/driver.h"

#include <algorithm>
#include <utility>

namespace dralvex {

namespace {

// The byte the cache keeps before a word's bytes in context: its Neighbour,
// and the high bit where the rules may change it.
constexpr unsigned char READS_CONTEXT = 0x80;

char context_byte(Neighbour alone, bool reads) {
  return static_cast<char>(static_cast<unsigned char>(alone) | (reads ? READS_CONTEXT : 0));
}

// At most this many bytes are kept after a waiting word; past them the
// word is written with no neighbour known after it, so memory stays bounded.
constexpr std::size_t KEPT_LIMIT = 65536;

// What ends a clause for the rules, besides the punctuation marks: a line
// feed, as text is most often written a sentence or a verse a line.
bool ends_clause(std::string_view other) {
  return other.size() == 1 ? other[0] == '\n' : other.find('\n') != std::string_view::npos;
}

}  // namespace

RenderDriver::RenderDriver(Renderer& renderer, Analyzer& analyzer, Suggester& suggester, Output& out,
                           std::size_t cache_bytes)
    : renderer_(renderer),
      needs_(renderer.needs()),
      analyzer_(analyzer),
      suggester_(suggester),
      out_(out),
      scratch_out_(scratch_, out.script()),
      cache_(out.coloured() ? 0 : cache_bytes - std::min(cache_bytes, needs_.held_bytes)),
      analysis_(needs_.detail),
      context_(needs_.words == WordRule::RunningText && needs_.detail != WordAnalysis::Detail::Readings),
      varied_out_(varied_, out.script()) {}

RenderDriver::~RenderDriver() {
  if (out_.refers()) out_.write_out();
}

void RenderDriver::begin_input(std::string_view name) {
  clause_ended_ = true;  // an input begins a clause
  word_put_last_ = false;
  if (needs_.words == WordRule::RunningText) {
    running_.emplace();
  } else {
    splitter_.emplace(WordSplitter::Source::File);
  }
  renderer_.begin_input(name, out_);
}

void RenderDriver::feed(std::string_view bytes) {
  if (running_) return running_->feed(bytes, *this);
  // Only running text is read in context: a split word goes on alone.
  splitter_->feed(bytes, [this](std::string_view word) { word_alone(word, splitter_->written()); });
}

void RenderDriver::end_input() {
  if (running_) {
    running_->finish(*this);
    running_.reset();
  } else {
    splitter_->finish([this](std::string_view word) { word_alone(word, splitter_->written()); });
    splitter_.reset();
  }
  if (waiting_) write_waiting(Neighbour::Boundary);
  word_put_last_ = false;
  renderer_.end_input(out_);
}

void RenderDriver::end_run() { renderer_.end_run(words_, out_); }

std::string_view RenderDriver::composite_key(std::string_view latin, std::string_view written) {
  key_.assign(latin.data(), latin.size());
  key_ += '\0';
  key_.append(written.data(), written.size());
  return key_;
}

void RenderDriver::analyse(std::string_view latin, std::string_view written) {
  analysis_.analyze(analyzer_, latin, written);
  if (needs_.suggestions && !analysis_.found() && renderer_.shows_suggestions(latin)) {
    analysis_.set_suggestions(suggester_.suggest(latin));
    if (needs_.suggestion_readings) analysis_.analyze_suggestions(analyzer_);
  }
}

// Inline: most words of the records are analysed once, here.
inline void RenderDriver::render(std::string_view latin, std::string_view written, Output& out) {
  if (needs_.detail == WordAnalysis::Detail::Readings) {
    if (&out != readings_out_) {
      readings_ = renderer_.readings(out);
      readings_out_ = &out;
    }
    if (readings_ != nullptr) analyzer_.analyze(latin, *readings_);
    return;
  }
  analyse(latin, written);
  renderer_.word(analysis_, out);
}

void RenderDriver::word(std::string_view latin, std::string_view written) {
  if (!context_) return word_alone(latin, written);
  ++words_;
  const Neighbour before = clause_ended_ ? Neighbour::Boundary : last_alone_;
  const std::string_view k = key(latin, written);
  OutputCache::Found found = cache_.find(k);
  WordEntry& entry = entry_;
  if (found) {
    read_entry(found, entry);
  } else {
    analyse(latin, written);
    entry.alone = analysis_.neighbour();
    entry.reads = analysis_.context_actions(entry.actions);
    tag_.clear();
    tag_.push_back(context_byte(entry.alone, entry.reads));
    if (entry.reads) tag_.append(entry.actions.begin(), entry.actions.end());
    scratch_.clear();
    renderer_.word(analysis_, scratch_out_);
    before_store();
    entry.note = cache_.store(found, k, scratch_, {}, tag_);
    entry.bytes = scratch_;
  }
  if (waiting_ && write_waiting(entry.alone)) {
    // Writing the waiting word stored bytes, which may have dropped or
    // moved this entry.
    entry.note = {};
    if (found) {
      found = cache_.find(k);
      if (found) {
        read_entry(found, entry);
      } else {
        scratch_.clear();
        render(latin, written, scratch_out_);
        entry.bytes = scratch_;
      }
    }
  }
  last_alone_ = entry.alone;
  clause_ended_ = false;
  if (!entry.reads) {
    put(latin, written, entry.bytes, found && found_lasts(), entry.note);
    out_.word_ended();
    return;
  }
  // Its next neighbour decides: it waits, with what comes after it.
  Waiting& w = waiting_word_;
  w.latin.assign(latin.data(), latin.size());
  w.same = written.data() == latin.data() ? written.size() == latin.size() : written == latin;
  if (!w.same) w.written_as.assign(written.data(), written.size());
  w.in_cache = found && found_lasts();
  w.note = w.in_cache ? entry.note : WordNote();
  if (w.in_cache) {
    w.bytes = entry.bytes;
  } else {
    w.copy.assign(entry.bytes.data(), entry.bytes.size());
    w.bytes = w.copy;
  }
  w.actions = entry.actions;
  w.before = before;
  waiting_ = true;
}

void RenderDriver::keep_waiting_bytes() {
  Waiting& w = waiting_word_;
  w.copy.assign(w.bytes.data(), w.bytes.size());
  w.bytes = w.copy;
  w.in_cache = false;
  w.note = {};
}

void RenderDriver::read_entry(const OutputCache::Found& found, WordEntry& entry) {
  std::string_view tag = found.tag;
  const auto info = static_cast<unsigned char>(tag.front());
  tag.remove_prefix(1);
  entry.alone = static_cast<Neighbour>(info & ~READS_CONTEXT);
  entry.reads = (info & READS_CONTEXT) != 0;
  if (entry.reads) std::copy(tag.begin(), tag.begin() + entry.actions.size(), entry.actions.begin());
  entry.bytes = found.first;
  entry.note = found.note;
}

void RenderDriver::between(Between kind, std::string_view latin, std::string_view written) {
  const bool ends = kind == Between::Mark || (kind == Between::Other && ends_clause(latin));
  if (ends) clause_ended_ = true;
  if (!waiting_) return hand_on(kind, latin, written);
  if (kind == Between::Cut) {
    // A word too long to be whole: what follows it is not known.
    write_waiting(Neighbour::Other);
    return hand_on(kind, latin, written);
  }
  // A renderer without marks is handed none: only where a clause ends counts.
  if (needs_.marks) {
    const bool same = written == latin;
    kept_.push_back({kind, kept_text_.size(), latin.size(), written.size(), same});
    kept_text_.append(latin.data(), latin.size());
    if (!same) kept_text_.append(written.data(), written.size());
  }
  // Counted the same in every format, so that all see the same contexts.
  kept_bytes_ += written.size();
  if (ends) {
    write_waiting(Neighbour::Boundary);
  } else if (kept_bytes_ > KEPT_LIMIT) {
    write_waiting(Neighbour::Other);
  }
}

void RenderDriver::hand_on(Between kind, std::string_view latin, std::string_view written) {
  word_put_last_ = false;
  switch (kind) {
    case Between::Mark:
      if (needs_.marks) renderer_.mark({latin, written, true}, out_);
      return;
    case Between::Other:
      if (needs_.marks) renderer_.mark({latin, written, false}, out_);
      return;
    case Between::Cut:
      renderer_.cut(written, out_);
      return;
  }
}

bool RenderDriver::write_waiting(Neighbour next) {
  Waiting& w = waiting_word_;
  const ContextAction action = w.actions[static_cast<std::size_t>(w.before) * NEIGHBOURS + static_cast<std::size_t>(next)];
  bool stored = false;
  if (action == NO_CHANGE) {
    put(w.latin, w.written(), w.bytes, w.in_cache, w.note);
  } else {
    const std::string_view k = key(w.latin, w.written());
    context_key_.assign(k.data(), k.size());
    context_key_ += '\x01';
    context_key_ += static_cast<char>(action);
    const OutputCache::Found found = cache_.find(context_key_);
    if (found) {
      put(w.latin, w.written(), found.first, found_lasts(), found.note);
    } else {
      analyse(w.latin, w.written());
      analysis_.apply_context_action(action);
      varied_.clear();
      renderer_.word(analysis_, varied_out_);
      before_store();
      const WordNote note = cache_.store(found, context_key_, varied_);
      stored = true;
      put(w.latin, w.written(), varied_, false, note);
    }
  }
  out_.word_ended();
  waiting_ = false;
  const std::string_view text = kept_text_;
  for (const Kept& k : kept_) {
    const std::string_view latin = text.substr(k.start, k.latin_size);
    hand_on(k.kind, latin, k.same ? latin : text.substr(k.start + k.latin_size, k.written_size));
  }
  kept_.clear();
  kept_text_.clear();
  kept_bytes_ = 0;
  return stored;
}

inline void RenderDriver::put(std::string_view latin, std::string_view written, std::string_view bytes, bool lasting,
                              WordNote note) {
  word_put_last_ = true;
  if (needs_.places) {
    renderer_.place({latin, written, lasting, note}, bytes, out_);
  } else if (lasting) {
    out_.text_in_place(bytes);
  } else {
    out_.text(bytes);
  }
}

void RenderDriver::word_alone(std::string_view latin, std::string_view written) {
  ++words_;
  const std::string_view k = key(latin, written);
  const OutputCache::Found found = cache_.find(k);
  if (needs_.places) {
    if (found) {
      renderer_.place({latin, written, found_lasts(), found.note}, found.first, out_);
    } else {
      scratch_.clear();
      render(latin, written, scratch_out_);
      before_store();
      const WordNote note = cache_.store(found, k, scratch_);
      renderer_.place({latin, written, false, note}, scratch_, out_);
    }
  } else if (found) {
    put(latin, written, found.first, found_lasts());
  } else if (out_.coloured()) {
    render(latin, written, out_);  // its colours took the text out meanwhile: nothing to keep
  } else {
    before_store();  // which may write out the text the word is made in
    const TextBuffer& text = out_.buffer();
    const std::size_t start = text.size();
    render(latin, written, out_);
    cache_.store(found, k, text.view_from(start));
  }
  out_.word_ended();
}

}  // namespace dralvex
