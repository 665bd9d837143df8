// -a and -f records: each reading's record as the results log holds it
// (result_output.h: the warnings, a line feed, the label, the word, ": " and
// the English), in analysis order, a word without a reading its NOT FOUND
// record; one line feed after the last record of the run when there was
// any. The analyzer hands its sink each reading as it finds it, with no
// grammar worked out, and the sink lays the record out in the output. In a
// coloured run the tag and the word take the colour of the reading's kind
// and each warning its own. Words are cut as the menus cut them.
#ifndef DRALVEX_RENDER_RECORD_RENDERER_H_
#define DRALVEX_RENDER_RECORD_RENDERER_H_

#include "render/renderer.h"

namespace dralvex {

class RecordRenderer final : public Renderer {
 public:
  RenderNeeds needs() const override {
    RenderNeeds needs;
    needs.words = WordRule::Split;
    needs.detail = WordAnalysis::Detail::Readings;
    return needs;
  }
  ReadingSink* readings(Output& out) override {
    records_.out = &out;
    return &records_;
  }
  void end_run(std::uint64_t words, Output& out) override;

 private:
  // Each record of a word straight into the output.
  struct Records final : public ReadingSink {
    void take(const Reading& reading) override;
    bool wants_morphemes() const override { return false; }
    // A coloured record, or one whose start is not the line feed, the
    // label and the word.
    void take_other(const Reading& reading);

    Output* out = nullptr;
  };
  Records records_;
};

}  // namespace dralvex

#endif  // DRALVEX_RENDER_RECORD_RENDERER_H_
