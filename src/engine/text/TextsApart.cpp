#include "engine/text/TextsApart.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/ThreadJob.h"
#include "engine/text/TextBlock.h"

namespace qm {
namespace {

/// The next set apart, made on a thread of its own with the fonts of the texts expected chosen and their words broken
/// once, so that the blocks first shaped through it wait neither for Pango's threads, which sort the fonts, nor for
/// the dictionary that Pango reads the first time that it breaks Thai. No font is opened before a block is shaped.
/// Once the set in use goes, the next is made so again.
class TextsApartAhead {
 public:
  static TextsApartAhead& Instance() {
    static TextsApartAhead ahead;
    return ahead;
  }

  ~TextsApartAhead() { isClosing = true; }

  void Expect(std::vector<TextBlock> texts) {
    if (making.IsPending() && IsExpected(texts)) return;
    expected = std::move(texts);
    Forget();
  }

  void Finish() const { making.Wait(); }

  /// The set made ahead, once it is done, or a new one.
  std::shared_ptr<TextsApart> Take() {
    std::unique_ptr<TextsApart> texts = making.IsPending() ? TakeMade() : std::make_unique<TextsApart>();
    return {texts.release(), &MakeNextOnceClosed};
  }

  /// After a change of the fonts that texts ask for.
  void Forget() {
    making = {};
    made.reset();
    MakeNext();
  }

 private:
  static void MakeNextOnceClosed(TextsApart* closed) {
    delete closed;
    if (!isClosing) Instance().MakeNext();
  }

  void MakeNext() {
    if (expected.empty() || making.IsPending()) return;
    Fonts::Shared();
    making = ThreadJob([this, texts = expected] {
      auto ahead = std::make_unique<TextsApart>();
      for (const TextBlock& text : texts) ShapedText::ChooseFonts(text.Text(), text.Style(), ahead->fonts);
      made = std::move(ahead);
    });
  }

  /// The same texts in the same styles, in the same order.
  bool IsExpected(const std::vector<TextBlock>& texts) const {
    if (texts.size() != expected.size()) return false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].Text() != expected[i].Text() || texts[i].Style() != expected[i].Style()) return false;
    }
    return true;
  }

  std::unique_ptr<TextsApart> TakeMade() {
    making.Finish();
    return std::move(made);
  }

  std::vector<TextBlock> expected;
  /// What the job hands over once it ends.
  std::unique_ptr<TextsApart> made;
  ThreadJob making;
  static inline bool isClosing = false;
};

}  // namespace

std::shared_ptr<TextsApart> TextsApart::Open() {
  std::shared_ptr<TextsApart> texts = open.lock();
  if (!texts) open = texts = TextsApartAhead::Instance().Take();
  return texts;
}

void TextsApart::Forget() {
  if (const std::shared_ptr<TextsApart> texts = open.lock()) texts->cache.Clear();
  TextsApartAhead::Instance().Forget();
}

void TextBlock::ExpectApart(const std::vector<TextBlock>& texts) {
  std::vector<TextBlock> expected;
  for (const TextBlock& text : texts) {
    expected.emplace_back().SetText(text.Text());
    expected.back().SetStyle({.size = text.Style().size, .weight = text.Style().weight});
  }
  TextsApartAhead::Instance().Expect(std::move(expected));
}

void TextBlock::FinishFontsApart() { TextsApartAhead::Instance().Finish(); }

}  // namespace qm
