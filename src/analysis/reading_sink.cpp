/*
 * Copies a reading's viewed texts into strings of its own, so that it can outlive the take() call
 * that delivered it, and compares such copies field by field.
 */
#include "analysis/reading_sink.h"

namespace dralvex {

bool MorphemeCopy::operator==(const MorphemeCopy& other) const {
  return form == other.form && gloss == other.gloss && object_gloss == other.object_gloss && role == other.role &&
         type == other.type && entry == other.entry && category == other.category;
}

bool ReadingCopy::operator==(const ReadingCopy& other) const {
  return kind == other.kind && word == other.word && english == other.english && warning == other.warning &&
         morphemes == other.morphemes;
}

ReadingCopy copy_of(const Reading& reading) {
  ReadingCopy copy;
  copy.kind = reading.kind;
  copy.word = reading.word;
  copy.english = reading.english;
  copy.warning = reading.warning;
  for (const Morpheme& m : reading.morphemes) {
    // The braces fill MorphemeCopy by position, so their order must match its declaration; a
    // morpheme's classes have no field there and are dropped.
    copy.morphemes.push_back({std::string(m.form), std::string(m.gloss), std::string(m.object_gloss), m.role, m.type,
                              m.entry, m.category});
  }
  return copy;
}

}  // namespace dralvex
