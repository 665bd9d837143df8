// SHA-256 of a text, as base64: what a content security policy names a
// style sheet or a script by, so a page can name the ones it holds.
#ifndef DRALVEX_RENDER_SHA256_H_
#define DRALVEX_RENDER_SHA256_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dralvex {

// The 32 bytes of the SHA-256 digest of `bytes`.
std::array<std::uint8_t, 32> sha256(std::string_view bytes);

// `bytes` in base64, padded with "=".
std::string base64(const std::uint8_t* bytes, std::size_t size);

// The base64 of the SHA-256 of `bytes`.
inline std::string sha256_base64(std::string_view bytes) {
  const std::array<std::uint8_t, 32> digest = sha256(bytes);
  return base64(digest.data(), digest.size());
}

}  // namespace dralvex

#endif  // DRALVEX_RENDER_SHA256_H_
