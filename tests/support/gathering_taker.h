// A taker of what an Output gathers that keeps it as a writer would write
// it: the text, with each piece referred to put in before the text from
// its place on.
#ifndef DRALVEX_TESTS_SUPPORT_GATHERING_TAKER_H_
#define DRALVEX_TESTS_SUPPORT_GATHERING_TAKER_H_

#include <string>
#include <string_view>

#include "render/output.h"

namespace dralvex {

class GatheringTaker final : public OutputTaker {
 public:
  TextBuffer text;
  ReferredPieces referred;
  std::string taken;
  int blocks = 0;

  void take_block() override {
    std::size_t at = 0;
    for (const ReferredPiece& piece : referred.pieces) {
      taken += text.view().substr(at, piece.at - at);
      taken += piece.bytes;
      at = piece.at;
    }
    taken += text.view().substr(at);
    text.clear();
    referred.clear();
    ++blocks;
  }
  void colour(std::string_view) override {}
  void take_bytes(std::string_view bytes) override {
    take_block();
    taken += bytes;
  }
};

}  // namespace dralvex

#endif  // DRALVEX_TESTS_SUPPORT_GATHERING_TAKER_H_
