#include "render/driver.h"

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
bool ends_clause(std::string_view other) { return other.find('\n') != std::string_view::npos; }

}  // namespace

RenderDriver::RenderDriver(Renderer& renderer, Analyzer& analyzer, Suggester& suggester, Output& out,
                           std::size_t cache_bytes)
    : renderer_(renderer),
      needs_(renderer.needs()),
      analyzer_(analyzer),
      suggester_(suggester),
      out_(out),
      scratch_out_(scratch_, out.script()),
      cache_(out.coloured() ? 0 : cache_bytes),
      analysis_(needs_.detail),
      context_(needs_.words == WordRule::RunningText && needs_.detail == WordAnalysis::Detail::Grammar) {}

void RenderDriver::begin_input(std::string_view name) {
  if (needs_.words == WordRule::RunningText) {
    running_.emplace();
  } else {
    splitter_.emplace(WordSplitter::Source::File);
  }
  renderer_.begin_input(name, out_);
}

void RenderDriver::feed(std::string_view bytes) {
  if (running_) return running_->feed(bytes, *this);
  splitter_->feed(bytes, [this](std::string_view word) { this->word(word, splitter_->written()); });
}

void RenderDriver::end_input() {
  if (running_) {
    running_->finish(*this);
    running_.reset();
  } else {
    splitter_->finish([this](std::string_view word) { this->word(word, splitter_->written()); });
    splitter_.reset();
  }
  if (waiting_) write_waiting(Neighbour::Boundary);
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
  if (needs_.suggestions && !analysis_.found()) {
    analysis_.set_suggestions(suggester_.suggest(latin));
    if (needs_.suggestion_readings) analysis_.analyze_suggestions(analyzer_);
  }
}

void RenderDriver::render(std::string_view latin, std::string_view written, Output& out) {
  analyse(latin, written);
  renderer_.word(analysis_, out);
}

void RenderDriver::word(std::string_view latin, std::string_view written) {
  if (!context_) return word_alone(latin, written);
  ++words_;
  take_in(latin, written, next_word_);
  next_word_.before = waiting_ ? waiting_word_.alone : Neighbour::Boundary;
  if (waiting_) write_waiting(next_word_.alone);
  std::swap(waiting_word_, next_word_);
  waiting_ = true;
}

void RenderDriver::between(Between kind, std::string_view latin, std::string_view written) {
  if (!waiting_) return hand_on(kind, latin, written);
  if (kind == Between::Cut) {
    // A word too long to be whole: what follows it is not known.
    write_waiting(Neighbour::Other);
    return hand_on(kind, latin, written);
  }
  if (kept_count_ == kept_.size()) kept_.emplace_back();
  Kept& k = kept_[kept_count_++];
  k.kind = kind;
  k.latin.assign(latin.data(), latin.size());
  k.written.assign(written.data(), written.size());
  kept_bytes_ += latin.size() + written.size();
  if (kind == Between::Mark || ends_clause(latin)) {
    write_waiting(Neighbour::Boundary);
  } else if (kept_bytes_ > KEPT_LIMIT) {
    write_waiting(Neighbour::Other);
  }
}

void RenderDriver::hand_on(Between kind, std::string_view latin, std::string_view written) {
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

void RenderDriver::take_in(std::string_view latin, std::string_view written, Waiting& w) {
  w.latin.assign(latin.data(), latin.size());
  w.written.assign(written.data(), written.size());
  const std::string_view k = key(w.latin, w.written);
  const OutputCache::Found found = cache_.find(k);
  if (found) {
    const auto info = static_cast<unsigned char>(found.first.front());
    w.alone = static_cast<Neighbour>(info & ~READS_CONTEXT);
    w.reads = (info & READS_CONTEXT) != 0;
    if (!w.reads) w.bytes.assign(found.first.substr(1));
    return;
  }
  analyse(w.latin, w.written);
  w.alone = analysis_.neighbour();
  w.reads = analysis_.reads_context();
  scratch_.assign(1, context_byte(w.alone, w.reads));
  if (!w.reads) {
    renderer_.word(analysis_, scratch_out_);
    w.bytes.assign(scratch_, 1);
  }
  cache_.store(found, k, scratch_);
}

void RenderDriver::write_waiting(Neighbour next) {
  Waiting& w = waiting_word_;
  if (!w.reads) {
    put(w.latin, w.written, w.bytes);
  } else {
    const std::string_view k = key(w.latin, w.written);
    context_key_.assign(k.data(), k.size());
    context_key_ += '\x01';
    context_key_ += static_cast<char>(w.before);
    context_key_ += static_cast<char>(next);
    const OutputCache::Found found = cache_.find(context_key_);
    if (found) {
      put(w.latin, w.written, found.first);
    } else {
      analyse(w.latin, w.written);
      analysis_.apply_context(w.before, next);
      scratch_.clear();
      renderer_.word(analysis_, scratch_out_);
      cache_.store(found, context_key_, scratch_);
      put(w.latin, w.written, scratch_);
    }
  }
  out_.word_ended();
  waiting_ = false;
  for (std::size_t i = 0; i < kept_count_; ++i) hand_on(kept_[i].kind, kept_[i].latin, kept_[i].written);
  kept_count_ = 0;
  kept_bytes_ = 0;
}

void RenderDriver::put(std::string_view latin, std::string_view written, std::string_view bytes) {
  if (needs_.places) {
    renderer_.place({latin, written}, bytes, out_);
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
      renderer_.place({latin, written}, found.first, out_);
    } else {
      scratch_.clear();
      render(latin, written, scratch_out_);
      cache_.store(found, k, scratch_);
      renderer_.place({latin, written}, scratch_, out_);
    }
  } else if (found) {
    out_.text(found.first);
  } else if (out_.coloured()) {
    render(latin, written, out_);  // its colours took the text out meanwhile: nothing to keep
  } else {
    std::string& text = out_.buffer();
    const std::size_t start = text.size();
    render(latin, written, out_);
    cache_.store(found, k, std::string_view(text).substr(start));
  }
  out_.word_ended();
}

}  // namespace dralvex
