#include "engine/text/TextsApart.h"

#include <algorithm>
#include <future>
#include <utility>
#include <vector>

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
    const auto isSame = [](const TextBlock& one, const TextBlock& other) {
      return one.Text() == other.Text() && one.Style() == other.Style();
    };
    if (next.valid() && std::ranges::equal(texts, expected, isSame)) return;
    expected = std::move(texts);
    Forget();
  }

  void Finish() const {
    if (next.valid()) next.wait();
  }

  /// The set made ahead, once it is done, or a new one.
  std::shared_ptr<TextsApart> Take() {
    std::unique_ptr<TextsApart> texts = next.valid() ? next.get() : std::make_unique<TextsApart>();
    return {texts.release(), &MakeNextOnceClosed};
  }

  /// After a change of the fonts that texts ask for.
  void Forget() {
    next = {};
    MakeNext();
  }

 private:
  static void MakeNextOnceClosed(TextsApart* closed) {
    delete closed;
    if (!isClosing) Instance().MakeNext();
  }

  void MakeNext() {
    if (expected.empty() || next.valid()) return;
    Fonts::Shared();
    next = std::async(std::launch::async, [texts = expected] {
      auto made = std::make_unique<TextsApart>();
      for (const TextBlock& text : texts) ShapedText::ChooseFonts(text.Text(), text.Style(), made->fonts);
      return made;
    });
  }

  std::vector<TextBlock> expected;
  std::future<std::unique_ptr<TextsApart>> next;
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
