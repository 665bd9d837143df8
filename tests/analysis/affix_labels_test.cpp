// The labels of the affix rows: a label for every row, each well formed,
// found by its form and role, and a prefix's person and number those of the
// English in its row.
#include "analysis/affix_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "analysis/affix_tables.h"

namespace dralvex {
namespace {

std::string_view without_final_blank(std::string_view text) {
  return !text.empty() && text.back() == ' ' ? text.substr(0, text.size() - 1) : text;
}

// The English of a prefix's subject as the label gives it: an imperative's
// is the second person, of either number where the label leaves it open.
std::string subject_english(const LabelSide& side) {
  const bool imperative = side.count == 2 && side.elements[0].text == "IMP" && side.elements[1].person == 2;
  if (imperative) return side.elements[1].number == GrammaticalNumber::None ? "you(imp:sg/pl)" : "you(imp:pl)";
  const PersonEnglish* english = side.count == 1 ? person_english(side.elements[0]) : nullptr;
  return english ? std::string(english->subject) : "?";
}

// Whether the object of a label fits the English of the row: the same
// person, and the same number unless the label leaves it open ("3" fits
// "him/her/it"); a label without an object fits a row without one, or one
// whose object may be left out.
bool object_fits(const ParsedLabel& label, std::string_view english) {
  english = without_final_blank(english);
  constexpr std::string_view NO_OBJECT = "(no.object)";
  if (!label.has_object) return english.empty() || english.substr(0, NO_OBJECT.size()) == NO_OBJECT;
  if (english.substr(0, NO_OBJECT.size() + 1) == std::string(NO_OBJECT) + "/") english.remove_prefix(NO_OBJECT.size() + 1);
  if (label.object.count != 1) return false;
  const LabelElement& object = label.object.elements[0];
  for (const PersonEnglish& row : PERSON_ENGLISH) {
    if (row.object != english) continue;
    return row.person == object.person && (object.number == GrammaticalNumber::None || object.number == row.number);
  }
  return false;
}

TEST(AffixLabels, EveryPrefixHasAWellFormedLabelWhosePersonsAreThoseOfItsEnglish) {
  for (const PrefixEntry& row : VERB_PREFIXES) {
    SCOPED_TRACE(std::string(row.prefix));
    const std::string_view label = affix_label(MorphemeRole::Prefix, row.prefix);
    EXPECT_EQ(label, row.label);
    ParsedLabel parsed;
    ASSERT_TRUE(parse_label(label, parsed)) << label;
    EXPECT_EQ(subject_english(parsed.subject), row.subject_gloss) << label;
    EXPECT_TRUE(object_fits(parsed, row.object_gloss)) << label << " against '" << row.object_gloss << "'";
  }
}

TEST(AffixLabels, EverySuffixHasAWellFormedLabelFoundByItsFormAndRole) {
  const struct {
    const char* table;
    const SuffixEntry* rows;
    std::size_t count;
    MorphemeRole role;
  } tables[] = {
      {"noun", NOUN_SUFFIXES, std::size(NOUN_SUFFIXES), MorphemeRole::NounSuffix},
      {"verb", VERB_SUFFIXES, std::size(VERB_SUFFIXES), MorphemeRole::VerbSuffix},
  };
  for (const auto& table : tables) {
    for (std::size_t i = 0; i < table.count; ++i) {
      const SuffixEntry& row = table.rows[i];
      SCOPED_TRACE(std::string(table.table) + " suffix " + std::string(row.suffix));
      const MorphemeRole role = table.role != MorphemeRole::VerbSuffix ? table.role
                                : row.type == ROVER                    ? MorphemeRole::Rover
                                : (row.flags & NOMINALIZER) != 0       ? MorphemeRole::Nominalizer
                                                                       : table.role;
      const std::string_view label = affix_label(role, row.suffix);
      EXPECT_EQ(label, row.label);
      ParsedLabel parsed;
      ASSERT_TRUE(parse_label(label, parsed)) << label;
      EXPECT_FALSE(parsed.has_object) << label;
    }
  }
  // Forms that two tables share keep the label of the role's table.
  EXPECT_EQ(affix_label(MorphemeRole::NounSuffix, "lI'"), "2SG.POSS");
  EXPECT_EQ(affix_label(MorphemeRole::VerbSuffix, "lI'"), "PROG");
  EXPECT_EQ(affix_label(MorphemeRole::NounSuffix, "wI'"), "1SG.POSS");
  EXPECT_EQ(affix_label(MorphemeRole::Nominalizer, "wI'"), "AGT.NMLZ");
  EXPECT_EQ(affix_label(MorphemeRole::Closing, "DIch"), "ORD");
  EXPECT_EQ(affix_label(MorphemeRole::Stem, "Sop"), "");
}

TEST(AffixLabels, TheLabelsOfAnIndefiniteSubjectNameTheObjectOfTheirPrefix) {
  ParsedLabel parsed;
  ASSERT_TRUE(parse_label(indefinite_subject_label(""), parsed));  // no prefix: a third person singular object
  EXPECT_EQ(parsed.object.elements[0].person, 3);
  EXPECT_EQ(parsed.object.elements[0].number, GrammaticalNumber::Singular);
  std::size_t with_indefinite_label = 0;
  for (const PrefixEntry& row : VERB_PREFIXES) {
    SCOPED_TRACE(std::string(row.prefix));
    EXPECT_EQ(indefinite_subject_label(row.prefix), row.indefinite_label);
    if (row.indefinite_label.empty()) continue;
    ++with_indefinite_label;
    ASSERT_TRUE(parse_label(row.indefinite_label, parsed));
    ASSERT_EQ(parsed.subject.count, 1u);
    EXPECT_EQ(parsed.subject.elements[0].text, "INDF");
    ASSERT_TRUE(parsed.has_object);
    // The object is the person and number that the prefix's own label has
    // as its subject.
    ParsedLabel own;
    ASSERT_TRUE(parse_label(row.label, own));
    EXPECT_EQ(parsed.object.elements[0].person, own.subject.elements[0].person);
    EXPECT_EQ(parsed.object.elements[0].number, own.subject.elements[0].number);
  }
  EXPECT_GT(with_indefinite_label, 0u);
  EXPECT_EQ(indefinite_subject_label("zz"), "");
}

TEST(AffixLabels, MalformedLabelsAreRefused) {
  const char* const refused[] = {"", "1SG>", ">3", "1SG>3>2", "4SG", "1DU", "LOCATIVE", "so..called",
                                 "so.Called", "eat!", "PL.PL.PL.PL.PL"};
  ParsedLabel parsed;
  for (const char* label : refused) EXPECT_FALSE(parse_label(label, parsed)) << label;
  ASSERT_TRUE(parse_label("IMP.2PL>1SG", parsed));
  EXPECT_EQ(parsed.subject.count, 2u);
  EXPECT_EQ(parsed.subject.elements[1].person, 2);
  EXPECT_EQ(parsed.subject.elements[1].number, GrammaticalNumber::Plural);
  EXPECT_EQ(parsed.object.elements[0].number, GrammaticalNumber::Singular);
}

}  // namespace
}  // namespace dralvex
