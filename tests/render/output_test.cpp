#include "render/output.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/gathering_taker.h"

namespace dralvex {
namespace {

// Long texts that stay are referred to, not copied, short ones copied, and
// all come out in the order they were given; the bytes referred to count
// towards the block, and write_out() leaves nothing referred to.
TEST(Output, RefersToLongTextsThatStayAndWritesAllInOrder) {
  const std::string long_one(200, 'L'), other(300, 'O');
  GatheringTaker taker;
  Output out(taker.text, Script::Latin, &taker, false, 1000, &taker.referred);
  out.text("a ");
  out.text_in_place(long_one);
  out.text_in_place("short");
  out.text(" b ");
  out.text_in_place(other);
  out.text_in_place(long_one);
  EXPECT_TRUE(out.refers());
  EXPECT_EQ(taker.text.view(), "a short b ");  // the long ones are not copied
  out.word_ended();
  EXPECT_EQ(taker.blocks, 0);  // 10 bytes of text, under a block
  // What is referred to takes no room here: it counts by pieces, as many
  // as one gathered write takes.
  std::string referred;
  for (std::size_t pieces = 3; pieces + 1 < Output::MOST_REFERRED; ++pieces) {
    out.text_in_place(other);
    referred += other;
    out.word_ended();
  }
  EXPECT_EQ(taker.blocks, 0);
  out.text_in_place(other);
  out.word_ended();
  EXPECT_EQ(taker.blocks, 1);
  EXPECT_FALSE(out.refers());
  out.text_in_place(long_one);
  out.text("c");
  out.write_out();
  EXPECT_FALSE(out.refers());
  EXPECT_EQ(taker.taken, "a " + long_one + "short b " + other + long_one + referred + other + long_one + "c");
  // A block of text is written at a word's end, whatever is referred to.
  out.text(std::string(1000, 't'));
  out.word_ended();
  EXPECT_EQ(taker.blocks, 3);
}

// An output without a taker, or without room for pieces, copies every text.
TEST(Output, CopiesWhereNothingTakesReferredPieces) {
  const std::string long_one(200, 'L');
  TextBuffer text;
  Output alone(text, Script::Latin, nullptr, false, 1000, nullptr);
  alone.text_in_place(long_one);
  EXPECT_EQ(text.view(), long_one);
  EXPECT_FALSE(alone.refers());
  GatheringTaker taker;
  Output without_room(taker.text, Script::Latin, &taker);
  without_room.text_in_place(long_one);
  EXPECT_EQ(taker.text.view(), long_one);
  EXPECT_FALSE(without_room.refers());
}

}  // namespace
}  // namespace dralvex
