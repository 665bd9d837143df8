// The readable English of readings given as their morphemes: one case for
// each construction of the English grammar.
#include "analysis/readable_english.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/english_tables.h"
#include "analysis/english_words.h"
#include "lexicon/lexicon_entry.h"

namespace dralvex {
namespace {

// A reading written as its pieces: a stem as "form=gloss/c" (c: n noun,
// v verb, p pronoun, c conjunction, q question word), every other piece an affix whose
// role follows from its place: before a stem a prefix, after a verb stem a
// verb suffix (a rover, a nominalizer, then noun suffixes), after any other
// stem a noun suffix, unless written "suffix(v)".
struct Built {
  std::vector<std::string> texts;  // owns the forms and glosses
  std::vector<Morpheme> morphemes;
  std::int32_t kind = 0;
};

bool is_rover(const std::string& form) {
  return form == "be'" || form == "qu'" || form == "Qo'" || form == "Ha'";
}

void build(const std::vector<std::string>& pieces, Built& b) {
  b.texts.reserve(2 * pieces.size());
  int stems = 0;
  bool verb = false, nominalized = false;
  std::int32_t category = 0;
  for (const std::string& piece : pieces) {
    const std::size_t equals = piece.find('=');
    Morpheme m{};
    m.entry = -1;
    if (equals != std::string::npos) {
      b.texts.push_back(piece.substr(0, equals));
      m.form = b.texts.back();
      b.texts.push_back(piece.substr(equals + 1, piece.size() - equals - 3));
      m.gloss = b.texts.back();
      const char c = piece.back();
      category = c == 'n' ? Noun : c == 'v' ? Verb : c == 'p' ? Pronoun : c == 'c' ? Conjunction : QuestionWord;
      m.role = MorphemeRole::Stem;
      m.category = category;
      m.entry = 0;
      verb = category == Verb;
      nominalized = false;
      ++stems;
    } else {
      const bool marked_verb = piece.size() > 3 && piece.substr(piece.size() - 3) == "(v)";
      b.texts.push_back(marked_verb ? piece.substr(0, piece.size() - 3) : piece);
      m.form = b.texts.back();
      if (stems == 0) {
        m.role = MorphemeRole::Prefix;
      } else if (marked_verb) {
        m.role = MorphemeRole::VerbSuffix;
      } else if (verb && !nominalized) {
        nominalized = piece == "wI'" || piece == "ghach";
        m.role = nominalized        ? MorphemeRole::Nominalizer
                 : is_rover(piece) ? MorphemeRole::Rover
                                   : MorphemeRole::VerbSuffix;
      } else {
        m.role = MorphemeRole::NounSuffix;
      }
    }
    b.morphemes.push_back(m);
  }
  b.kind = stems == 2                ? Compound
           : nominalized             ? NominalizedVerb
           : category == Verb        ? KindVerb
           : category == Pronoun     ? KindPronoun
           : category == QuestionWord ? KindQuestionWord
           : category == Conjunction  ? KindConjunction
                                      : KindNoun;
}

TEST(ReadableEnglish, EachConstructionOfTheGrammar) {
  const struct {
    std::vector<std::string> pieces;
    std::string readable;
  } cases[] = {
      // Aspect, negation, the indefinite subject, refusal, the clause words.
      {{"vI", "Sop=eat/v", "pu'"}, "I have eaten him/her/it/them"},
      {{"jI", "yaj=understand/v", "be'"}, "I do not understand"},
      {{"Hegh=die/v", "lu'", "meH"}, "in order for someone to die"},
      {{"vI", "lo'=use, make use of/v", "choH", "Qo'"}, "I refuse to start using him/her/it/them"},
      {{"lu", "mev=stop, cease/v", "chugh"}, "if they stop him/her/it"},
      {{"Da", "Har=believe/v", "'a'"}, "do you believe him/her/it/them?"},
      {{"yI", "Har=believe/v", "Qo'"}, "don't believe him/her/it!"},
      {{"HI", "ghoS=approach, go away from, proceed, come, follow (a course)/v"}, "approach me!"},
      {{"qaS=occur, happen/v", "taH", "vIS"}, "while it is occurring"},
      {{"vI", "Sop=eat/v", "ta'"}, "I have finished eating him/her/it/them"},
      {{"Sop=eat/v", "lI'", "DI'"}, "when it is eating"},
      {{"ma", "Sop=eat/v", "pu'", "mo'"}, "because we have eaten"},
      {{"mu", "legh=see/v", "pa'"}, "before he/she/it/they sees me"},
      {{"vI", "Sop=eat/v", "bogh"}, "which I eat"},
      {{"mu", "legh=see/v", "bogh"}, "which sees me"},
      {{"vI", "Sop=eat/v", "jaj"}, "may I eat him/her/it/them"},
      // Modal suffixes; "be" agrees with its subject.
      {{"vI", "Sop=eat/v", "laH", "be'"}, "I cannot eat him/her/it/them"},
      {{"Sop=eat/v", "laH", "pu'"}, "it has been able to eat"},
      {{"jI", "Sop=eat/v", "nIS"}, "I need to eat"},
      {{"jI", "Sop=eat/v", "qang"}, "I am willing to eat"},
      {{"bI", "Sop=eat/v", "rup"}, "you are ready to eat"},
      {{"Sop=eat/v", "vIp", "be'"}, "it is not afraid to eat"},
      {{"jI", "tIn=be big/v"}, "I am big"},
      {{"tIn=be big/v", "'a'"}, "is it big?"},
      {{"Su", "Sop=eat/v", "laH", "'a'"}, "can you all eat?"},
      // Third person -s, -self, each other, cause, really, adverbs, undo.
      {{"Sop=eat/v", "lu'"}, "someone eats"},
      {{"vI", "legh=see/v", "lu'"}, "someone sees me"},
      {{"Qong=sleep (no object)/v", "qu'"}, "it really sleeps"},
      {{"ma", "legh=see/v", "'egh"}, "we see ourselves"},
      {{"ma", "legh=see/v", "chuq"}, "we see each other"},
      {{"vI", "Sop=eat/v", "moH"}, "I cause him/her/it/them to eat"},
      {{"vI", "Sop=eat/v", "bej"}, "I certainly eat him/her/it/them"},
      {{"vI", "bagh=tie/v", "Ha'"}, "I untie him/her/it/them"},
      {{"mu", "Sop=eat/v", "taH"}, "he/she/it/they is eating me"},
      {{"tI", "jatlh=speak, say/v"}, "speak them!"},
      {{"pe", "Sop=eat/v", "Qo'"}, "don't eat!"},
      // A bare verb is its sense, as a dictionary lists it.
      {{"Sop=eat/v"}, "eat"},
      // Nouns: plurals, possessives, this/that, prepositions.
      {{"toy'wI'=servant/n", "pu'"}, "servants"},
      {{"muSHa'=love/v", "ghach", "Daj"}, "his/her love"},
      {{"Sop=eat/v", "ghach", "Daj"}, "his/her eating"},
      {{"puq=child, offspring/n", "pu'", "lIj"}, "your children"},
      {{"bIQtIq=river/n", "vo'"}, "from the river"},
      {{"Duj=ship, vessel/n", "Daq"}, "in the ship"},
      {{"SuvwI'=warrior/n", "pu'", "vaD"}, "for the warriors"},
      {{"veS=war, warfare (concept or idea of war)/n", "mo'"}, "because of the war"},
      {{"bov=era/n", "mey"}, "eras"},
      {{"veng=city/n", "mey", "vam"}, "these cities"},
      {{"Duj=ship/n", "vetlh"}, "that ship"},
      {{"Duj=ship/n", "Hom", "mey", "wIj"}, "my small ships"},
      {{"poH=period of time, session/n", "mey"}, "periods of time"},
      {{"tera'ngan=Terran, Earther/n", "Daq"}, "in Terran"},
      {{"toy'=serve (a master)/v", "wI'"}, "one who serves"},
      {{"toy'=serve (a master)/v", "wI'", "pu'", "vaD"}, "for the ones who serve"},
      {{"nuv=person/n", "paq=book/n", "Daq"}, "in the person book"},
      // Pronouns, a question word's marks, a note dropped.
      {{"jIH=I, me/p", "vaD"}, "for me"},
      {{"SoH=you/p", "'a'(v)"}, "is it you?"},
      {{"nuq=what?/q"}, "what"},
      {{"je=also, and (joining nouns)/c"}, "and"},
  };
  ReadableEnglish grammar;
  TextBuffer out;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.readable);
    Built b;
    build(c.pieces, b);
    out.clear();
    grammar.write(b.kind, {b.morphemes.data(), b.morphemes.size()}, "", out);
    EXPECT_EQ(out.view(), c.readable);
  }
}

TEST(ReadableEnglish, ANumberIsItsEnglishAndAVerdictHasNone) {
  ReadableEnglish grammar;
  TextBuffer out;
  out.append("before|");  // what the buffer held stays, the English after it
  const Morpheme wej{"wejmaH", "thirty", "", MorphemeRole::Stem, 0, 0, Number};
  grammar.write(KindNumber, {&wej, 1}, "  thirty \t", out);
  EXPECT_EQ(out.view(), "before|thirty");
  grammar.write(NotFound, {}, "*** NOT FOUND ***", out);
  EXPECT_EQ(out.view(), "before|thirty");
  grammar.write(42, {&wej, 1}, "", out);
  EXPECT_EQ(out.view(), "before|thirty");
}

// Every irregular form of the tables is the one a word gets, however the
// rows are looked up: each verb's third person, -ing and participle where
// the row gives them, and each noun's plural, also as a phrase's head.
TEST(EnglishWords, EveryIrregularRowIsFound) {
  TextBuffer out;
  const auto inflected = [&out](std::string_view verb, Inflection inflection) {
    out.clear();
    append_inflected(verb, inflection, out);
    return std::string(out.view());
  };
  for (const IrregularVerb& row : IRREGULAR_VERBS) {
    SCOPED_TRACE(row.verb);
    if (!row.third.empty()) {
      EXPECT_EQ(inflected(row.verb, Inflection::Third), row.third);
    }
    if (!row.ing.empty()) {
      EXPECT_EQ(inflected(row.verb, Inflection::Ing), row.ing);
    }
    if (!row.participle.empty()) {
      EXPECT_EQ(inflected(std::string(row.verb) + " it", Inflection::Participle), std::string(row.participle) + " it");
    }
  }
  for (const WordPair& row : IRREGULAR_PLURALS) {
    SCOPED_TRACE(row.word);
    out.clear();
    append_plural("big " + std::string(row.word) + " of war", out);
    EXPECT_EQ(out.view(), "big " + std::string(row.form) + " of war");
  }
  EXPECT_EQ(inflected("walk", Inflection::Participle), "walked");  // no row: the rule
}

// The English is squeezed to single blanks: a doubled blank, a tab or a
// blank at an end, wherever it falls in a long text, and a text clean
// already is kept as it is (a control byte that is no white space too).
TEST(ReadableEnglish, WhiteSpaceIsSqueezedWhereverItFalls) {
  const std::string clean = "one two three four five six seven eight nine ten eleven";
  ReadableEnglish grammar;
  TextBuffer out;
  const Morpheme number{"wa'", "one", "", MorphemeRole::Stem, 0, 0, Number};
  const auto squeezed = [&](const std::string& english) {
    out.clear();
    grammar.write(KindNumber, {&number, 1}, english, out);
    return std::string(out.view());
  };
  for (std::size_t blank = clean.find(' '); blank != std::string::npos; blank = clean.find(' ', blank + 1)) {
    SCOPED_TRACE(blank);
    std::string doubled = clean, tab = clean;
    doubled.insert(blank, " ");
    tab[blank] = '\t';
    EXPECT_EQ(squeezed(doubled), clean);
    EXPECT_EQ(squeezed(tab), clean);
  }
  EXPECT_EQ(squeezed(" " + clean), clean);
  EXPECT_EQ(squeezed(clean + " "), clean);
  EXPECT_EQ(squeezed(clean), clean);
  EXPECT_EQ(squeezed("a\x01b c"), "a\x01b c");
  EXPECT_EQ(squeezed("   "), "");
  EXPECT_EQ(squeezed("a  b\tc"), "a b c");
}

}  // namespace
}  // namespace dralvex
