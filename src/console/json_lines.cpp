#include "console/json_lines.h"

#include <array>
#include <charconv>

#include "console/result_output.h"

namespace dralvex {

namespace {

// The length of the valid UTF-8 sequence at the start of `text` (a lead
// byte 0x80 or above), or 0: no overlong forms, no surrogates, nothing
// above U+10FFFF.
std::size_t utf8_sequence(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

// Bytes that a JSON string holds as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> plain_bytes() {
  std::array<bool, 256> plain{};
  for (std::size_t c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}
constexpr std::array<bool, 256> PLAIN_BYTES = plain_bytes();

void append_escaped_byte(std::string& out, unsigned char c) {
  constexpr char HEX[] = "0123456789abcdef";
  if (c == '"' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
    return;
  }
  const char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
  out.append(escape, sizeof escape);
}

// Appends `text` as a JSON string (see append_json_string). True when every
// byte is a plain one, so that every part of the text is plain too.
bool append_json_text(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  bool plain = true;
  while (i < text.size()) {
    std::size_t run = i;  // the common case: a run of plain bytes, copied at once
    while (run < text.size() && PLAIN_BYTES[static_cast<unsigned char>(text[run])]) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i == text.size()) break;
    plain = false;
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t sequence = c >= 0x80 ? utf8_sequence(text.substr(i)) : 0;
    if (sequence > 0) {
      out.append(text.data() + i, sequence);
      i += sequence;
    } else {
      append_escaped_byte(out, c);
      ++i;
    }
  }
  out += '"';
  return plain;
}

// Appends `member`, the text up to a member's value (`,"gloss":`), then
// `text` as a JSON string.
void append_text_member(std::string& out, std::string_view member, std::string_view text) {
  out += member;
  append_json_text(out, text);
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) { append_json_text(out, text); }

// Kinds outside 1 to 11 share the first slot: their tag is empty.
constexpr std::int32_t TAGGED_KINDS = NotFound + 1;

JsonLinesSink::JsonLinesSink(std::string& out) : out_(out) {
  for (std::int32_t kind = 0; kind < TAGGED_KINDS; ++kind) {
    std::string& member = tag_members_.emplace_back();
    append_text_member(member, "{\"tag\":", result_tag(kind));
    member += ",\"english\":";
  }
  for (const std::string_view role : MORPHEME_ROLE_NAMES) {
    std::string& member = role_members_.emplace_back();
    append_text_member(member, ",\"role\":", role);
    member += ",\"gloss\":";
  }
}

const std::string& JsonLinesSink::stem_members(const Morpheme& stem) {
  const auto entry = static_cast<std::size_t>(stem.entry);
  if (entry >= stems_.size()) stems_.resize(entry + 1);
  StemMembers& members = stems_[entry];
  // The same view of the same lexicon text, so the same bytes.
  const bool made = !members.json.empty() && members.gloss.data() == stem.gloss.data() &&
                    members.gloss.size() == stem.gloss.size() && members.category == stem.category;
  if (!made) {
    members.gloss = stem.gloss;
    members.category = stem.category;
    members.json = role_members_[static_cast<std::size_t>(MorphemeRole::Stem)];
    append_json_string(members.json, stem.gloss);
    members.json += ",\"category\":";
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, stem.category).ptr;
    members.json.append(digits, static_cast<std::size_t>(end - digits));
    members.json += '}';
  }
  return members.json;
}

void JsonLinesSink::begin_word(std::string_view word) {
  out_ += "{\"word\":";
  word_plain_ = append_json_text(out_, word);
  out_ += ",\"readings\":[";
  first_reading_ = true;
}

void JsonLinesSink::take(const Reading& reading) {
  if (reading.kind == NotFound) return;
  if (!first_reading_) out_ += ',';
  first_reading_ = false;
  out_ += tag_members_[reading.kind > 0 && reading.kind < TAGGED_KINDS ? static_cast<std::size_t>(reading.kind) : 0];
  append_json_string(out_, reading.english);
  out_ += reading.warning ? ",\"warning\":true,\"morphemes\":[" : ",\"warning\":false,\"morphemes\":[";
  bool first = true;
  for (const Morpheme& m : reading.morphemes) {
    out_ += first ? "{\"form\":" : ",{\"form\":";
    first = false;
    if (word_plain_) {
      out_ += '"';
      out_ += m.form;
      out_ += '"';
    } else {
      append_json_string(out_, m.form);
    }
    if (m.role == MorphemeRole::Stem) {
      out_ += stem_members(m);
      continue;
    }
    out_ += role_members_[static_cast<std::size_t>(m.role)];
    append_json_string(out_, m.gloss);
    if (m.role == MorphemeRole::Prefix) append_text_member(out_, ",\"object\":", m.object_gloss);
    out_ += '}';
  }
  out_ += "]}";
}

void JsonLinesSink::end_word() { out_ += "]}\n"; }

}  // namespace dralvex
