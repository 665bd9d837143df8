#include "support/screen_texts.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "e2e/session_file.h"

namespace dralvex::testing {

const std::string& screen(const std::string& name) {
  // Read on first use, which may come before main: every test file names
  // its screens as constants.
  static const std::map<std::string, std::string> screens = [] {
    const sessions::SessionFile file = sessions::read_session_file(DRALVEX_SCREENS);
    return std::map<std::string, std::string>(file.defines.begin(), file.defines.end());
  }();
  const auto found = screens.find(name);
  if (found == screens.end()) {
    std::fprintf(stderr, "%s defines no screen %s\n", DRALVEX_SCREENS, name.c_str());
    std::exit(2);
  }
  return found->second;
}

}  // namespace dralvex::testing
