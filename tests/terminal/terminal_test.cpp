/*
 * Checks the decision on colour from a table of cases, passing the terminal state and both
 * environment values as arguments, so the result doesn't depend on where the tests run.
 */
#include "terminal/terminal.h"

#include <gtest/gtest.h>

namespace dralvex {
namespace {

TEST(ColourWanted, AutoOnlyAtATerminalWithoutNoColorOrADumbTerminal) {
  const struct {
    ColourChoice choice;
    bool at_terminal;
    // Null stands for an unset variable; an empty string counts as set and still turns colour off
    // under Auto.
    const char* no_color;
    const char* term;
    bool wanted;
  } cases[] = {
      {ColourChoice::Auto, true, nullptr, "xterm", true},
      {ColourChoice::Auto, true, nullptr, nullptr, true},
      {ColourChoice::Auto, false, nullptr, "xterm", false},
      {ColourChoice::Auto, true, "1", "xterm", false},
      {ColourChoice::Auto, true, "", "xterm", false},
      {ColourChoice::Auto, true, nullptr, "dumb", false},
      {ColourChoice::Always, false, "1", "dumb", true},
      {ColourChoice::Never, true, nullptr, "xterm", false},
  };
  for (const auto& c : cases) {
    // Null pointers are replaced before streaming, since writing a null const char* to a stream is
    // undefined.
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.choice) << " at terminal " << c.at_terminal << " NO_COLOR "
                                      << (c.no_color ? c.no_color : "(unset)") << " TERM "
                                      << (c.term ? c.term : "(unset)"));
    EXPECT_EQ(colour_wanted(c.choice, c.at_terminal, c.no_color, c.term), c.wanted);
  }
}

}  // namespace
}  // namespace dralvex
