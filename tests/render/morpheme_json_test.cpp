/*
 * Checks the JSON text that follows a morpheme's form: role and gloss, then a stem's category or a
 * prefix's object gloss, and the label last. One MorphemeJson answers all the calls of a test, so
 * a later call may be served from what an earlier one left. The tests therefore repeat calls,
 * change texts under the same object and ask for more morphemes than it has slots, and compare the
 * whole answer with the expected bytes.
 */
#include "render/morpheme_json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace dralvex {
namespace {

Morpheme morpheme(MorphemeRole role, std::string_view gloss, std::int32_t category = 0,
                  std::string_view object = {}) {
  // The morpheme refers to the caller's texts, which must outlive it. The test of changed texts
  // depends on this: it alters its gloss and expects the same morpheme to give the new bytes.
  Morpheme m{};
  m.form = "x";
  m.gloss = gloss;
  m.object_gloss = object;
  m.role = role;
  // Neither number shows up in an expected text; only a stem gets an entry that is not negative.
  m.entry = role == MorphemeRole::Stem ? 7 : -1;
  m.category = category;
  return m;
}

TEST(MorphemeJson, EachRoleHasItsFieldsEscaped) {
  const struct {
    Morpheme m;
    std::string_view label;
    // Starts with a comma and ends with the closing brace, because the caller has already written
    // the start of the object.
    std::string_view json;
  } cases[] = {
      {morpheme(MorphemeRole::Stem, "smuggle (general term)", 2), "smuggle",
       ",\"role\":\"stem\",\"gloss\":\"smuggle (general term)\",\"category\":2,\"label\":\"smuggle\"}"},
      {morpheme(MorphemeRole::Prefix, "we", 0, "him/her/it "), "1PL>3",
       ",\"role\":\"prefix\",\"gloss\":\"we\",\"object\":\"him/her/it \",\"label\":\"1PL>3\"}"},
      {morpheme(MorphemeRole::VerbSuffix, "ready to"), "ready",
       ",\"role\":\"verb suffix\",\"gloss\":\"ready to\",\"label\":\"ready\"}"},
      {morpheme(MorphemeRole::Stem, "say \"no\"\\\n", -3), "s\xc3\xa9",
       ",\"role\":\"stem\",\"gloss\":\"say \\\"no\\\"\\\\\\u000a\",\"category\":-3,\"label\":\"s\xc3\xa9\"}"},
      {morpheme(MorphemeRole::Closing, ""), "", ",\"role\":\"closing\",\"gloss\":\"\",\"label\":\"\"}"},
  };
  MorphemeJson objects;
  for (int round = 0; round < 2; ++round) {  // made, then kept
    for (const auto& c : cases) {
      SCOPED_TRACE(c.json);
      EXPECT_EQ(objects.after_form(c.m, c.label), c.json);
    }
  }
}

// Texts that change where they lie (a label made anew in a buffer for each
// word, an entry whose gloss was replaced) never get the object of what
// stood there before.
TEST(MorphemeJson, ATextChangedInItsPlaceGetsItsObjectMadeAnew) {
  MorphemeJson objects;
  std::string gloss = "ten", label = "10";
  const Morpheme m = morpheme(MorphemeRole::Tens, gloss);
  EXPECT_EQ(objects.after_form(m, label), ",\"role\":\"tens\",\"gloss\":\"ten\",\"label\":\"10\"}");
  // The label keeps its address and its length, so only a comparison of the bytes can tell "20"
  // from "10".
  label[0] = '2';
  EXPECT_EQ(objects.after_form(m, label), ",\"role\":\"tens\",\"gloss\":\"ten\",\"label\":\"20\"}");
  gloss[0] = 'T';
  EXPECT_EQ(objects.after_form(m, label), ",\"role\":\"tens\",\"gloss\":\"Ten\",\"label\":\"20\"}");
  // Gloss and label are those of the call before; the role and the category alone must lead to
  // another object.
  Morpheme stem = morpheme(MorphemeRole::Stem, gloss, 1);
  EXPECT_EQ(objects.after_form(stem, label), ",\"role\":\"stem\",\"gloss\":\"Ten\",\"category\":1,\"label\":\"20\"}");
  stem.category = 3;
  EXPECT_EQ(objects.after_form(stem, label), ",\"role\":\"stem\",\"gloss\":\"Ten\",\"category\":3,\"label\":\"20\"}");
  std::string object = "us ";
  Morpheme prefix = morpheme(MorphemeRole::Prefix, gloss, 0, object);
  EXPECT_EQ(objects.after_form(prefix, label), ",\"role\":\"prefix\",\"gloss\":\"Ten\",\"object\":\"us \",\"label\":\"20\"}");
  object[0] = 'U';
  EXPECT_EQ(objects.after_form(prefix, label), ",\"role\":\"prefix\",\"gloss\":\"Ten\",\"object\":\"Us \",\"label\":\"20\"}");
}

// Past what fits, the table grows and then forgets, and a text too long to
// keep is written each time: every object stays right.
TEST(MorphemeJson, ManyMorphemesAndLongTextsKeepTheirObjects) {
  std::vector<std::string> glosses;
  for (std::size_t i = 0; i < MorphemeJson::MOST_SLOTS; ++i) glosses.push_back("gloss " + std::to_string(i));
  glosses.push_back(std::string(3000, 'g'));
  glosses.push_back(std::string(70000, 'h'));  // past what the sizes of a kept one hold
  const std::string long_label(2000, 'l');
  MorphemeJson objects;
  // The second round asks again after more distinct morphemes than there are slots have passed
  // through.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < glosses.size(); ++i) {
      const Morpheme m = morpheme(MorphemeRole::Stem, glosses[i], static_cast<std::int32_t>(i % 9));
      // Mostly the label is the gloss itself, the same bytes at the same address; at 0, 1000, 2000
      // and so on it is the 2000-byte text.
      const std::string_view label = i % 1000 == 0 ? std::string_view(long_label) : std::string_view(glosses[i]);
      ASSERT_EQ(objects.after_form(m, label), ",\"role\":\"stem\",\"gloss\":\"" + glosses[i] + "\",\"category\":" +
                                                  std::to_string(i % 9) + ",\"label\":\"" + std::string(label) + "\"}")
          << i;
    }
  }
}

}  // namespace
}  // namespace dralvex
