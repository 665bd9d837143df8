// The reading page's style sheet and script, and the SHA-256 (base64) of
// each that the page's content security policy names. The style sheet's
// colours are made from the table of kinds (KINDS) and the page's shades of
// their terminal colours (page_colours.h), so the page and the terminal
// show each kind in the same colour.
#ifndef DRALVEX_RENDER_PAGE_ASSETS_H_
#define DRALVEX_RENDER_PAGE_ASSETS_H_

#include <string>

namespace dralvex {

struct PageAssets {
  std::string style;
  std::string script;
  std::string style_sha256;
  std::string script_sha256;
};

PageAssets page_assets();

}  // namespace dralvex

#endif  // DRALVEX_RENDER_PAGE_ASSETS_H_
