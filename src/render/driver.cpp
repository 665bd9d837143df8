#include "render/driver.h"

namespace dralvex {

RenderDriver::RenderDriver(Renderer& renderer, Analyzer& analyzer, Suggester& suggester, Output& out,
                           std::size_t cache_bytes)
    : renderer_(renderer),
      needs_(renderer.needs()),
      analyzer_(analyzer),
      suggester_(suggester),
      out_(out),
      scratch_out_(scratch_, out.script()),
      cache_(out.coloured() ? 0 : cache_bytes),
      analysis_(needs_.detail) {}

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
  renderer_.end_input(out_);
}

void RenderDriver::end_run() { renderer_.end_run(words_, out_); }

std::string_view RenderDriver::composite_key(std::string_view latin, std::string_view written) {
  key_.assign(latin.data(), latin.size());
  key_ += '\0';
  key_.append(written.data(), written.size());
  return key_;
}

void RenderDriver::render(std::string_view latin, std::string_view written, Output& out) {
  analysis_.analyze(analyzer_, latin, written);
  if (needs_.suggestions && !analysis_.found()) analysis_.set_suggestions(suggester_.suggest(latin));
  renderer_.word(analysis_, out);
}

void RenderDriver::word(std::string_view latin, std::string_view written) {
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
