#include "engine/text/TextBlock.h"

#include <algorithm>
#include <future>
#include <unordered_map>
#include <utility>

#include "engine/text/ShapedText.h"

namespace qm {

/// Keeps two generations of texts: what is not asked for during a whole generation is forgotten, unless a text block
/// still holds it. So texts that are shown once and changed, as a countdown's every second, take no more room as time
/// goes on, while what is on show is never shaped again.
class ShapeCache {
 public:
  struct Request {
    std::string text;
    TextStyle style;
    TextBox box;
    bool operator==(const Request&) const = default;
  };

  explicit ShapeCache(const Fonts& fonts) : fonts(fonts) {}

  std::shared_ptr<const ShapedText> Get(Request request) {
    if (const auto found = recent.find(request); found != recent.end()) return found->second;
    std::shared_ptr<const ShapedText> shaped;
    if (const auto found = older.find(request); found != older.end()) {
      shaped = std::move(found->second);
      older.erase(found);
    } else {
      shaped = ShapedWithoutBox(request);
      if (!shaped) shaped = Shape(request);
    }
    if (recent.size() >= kGenerationSize) Age();
    return recent.emplace(std::move(request), std::move(shaped)).first->second;
  }

  void Clear() {
    recent.clear();
    older.clear();
  }

  std::size_t KeptCount() const { return recent.size() + older.size(); }

  /// Of all caches.
  static inline std::size_t shapeCount = 0;

 private:
  struct RequestHash {
    std::size_t operator()(const Request& request) const {
      return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.box.width + request.style.size);
    }
  };
  static constexpr std::size_t kGenerationSize = 256;
  using Generation = std::unordered_map<Request, std::shared_ptr<const ShapedText>, RequestHash>;

  /// A text is measured without a box before it is drawn in the one that it was given, and if it fits that box at
  /// its full size, its shaping without one serves. It is drawn apart, as a text shaped anew would be.
  std::shared_ptr<const ShapedText> ShapedWithoutBox(const Request& request) const {
    if (request.box == TextBox{}) return nullptr;
    const Request loose{request.text, request.style, {}};
    for (const Generation* generation : {&recent, &older}) {
      const auto found = generation->find(loose);
      if (found == generation->end()) continue;
      if (!found->second->FitsUnchanged(request.box)) return nullptr;
      return std::make_shared<ShapedText>(*found->second);
    }
    return nullptr;
  }

  std::shared_ptr<const ShapedText> Shape(const Request& request) {
    ++shapeCount;
    return std::make_shared<ShapedText>(request.text, request.style, request.box, fonts);
  }

  /// The older generation is forgotten but for the texts that blocks still hold, and the recent one becomes older.
  void Age() {
    std::erase_if(older, [](const auto& entry) { return entry.second.use_count() == 1; });
    older.merge(recent);
    recent.clear();
  }

  const Fonts& fonts;
  Generation recent;
  Generation older;
};

namespace {

ShapeCache& Cache() {
  static ShapeCache cache(Fonts::Shared());
  return cache;
}

}  // namespace

/// Fonts apart with the texts shaped through them, which go first.
struct TextsApart {
  Fonts fonts;
  ShapeCache cache{fonts};

  /// The set that blocks apart share while any is left: the one made ahead, if there is one.
  static std::shared_ptr<TextsApart> Open();

  static inline std::weak_ptr<TextsApart> open;
};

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

std::shared_ptr<TextsApart> TextsApart::Open() {
  std::shared_ptr<TextsApart> texts = open.lock();
  if (!texts) open = texts = TextsApartAhead::Instance().Take();
  return texts;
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

void TextBlock::SetText(std::string_view markup) {
  if (text == markup) return;
  text = markup;
  shaped.reset();
}

void TextBlock::SetStyle(const TextStyle& newStyle) {
  if (style == newStyle) return;
  style = newStyle;
  shaped.reset();
}

void TextBlock::SetBox(const TextBox& newBox) {
  if (box == newBox) return;
  box = newBox;
  shaped.reset();
}

void TextBlock::SetFontsApart(bool isOn) {
  if (isOn == fontsApart) return;
  fontsApart = isOn;
  shaped.reset();
  apart.reset();
}

ShapeCache& TextBlock::CacheOfItsFonts() const {
  if (!fontsApart) return Cache();
  if (!apart) apart = TextsApart::Open();
  return apart->cache;
}

const ShapedText& TextBlock::Shaped() const {
  if (!shaped) shaped = CacheOfItsFonts().Get({text, style, box});
  return *shaped;
}

Vec2 TextBlock::Size() const { return Shaped().size; }
Vec2 TextBlock::Measure(const TextBox& other) const { return CacheOfItsFonts().Get({text, style, other})->size; }
float TextBlock::FontSize() const { return Shaped().FontSize(); }
bool TextBlock::Overflows() const { return Shaped().Overflows(); }
bool TextBlock::BreaksAWord() const { return Shaped().BreaksAWord(); }
int TextBlock::MissingGlyphs() const { return Shaped().MissingGlyphs(); }
std::size_t TextBlock::ShapeCount() { return ShapeCache::shapeCount; }
std::size_t TextBlock::KeptCount() { return Cache().KeptCount(); }

void TextBlock::UseJapaneseForms(bool isOn) {
  if (ShapedText::usesJapaneseForms.exchange(isOn) == isOn) return;
  Cache().Clear();
  if (const std::shared_ptr<TextsApart> texts = TextsApart::open.lock()) texts->cache.Clear();
  TextsApartAhead::Instance().Forget();
}

void TextBlock::Draw(DrawList& list, const Transform2D& transform, const Rect& area, const Paint& paint,
                     float vertical) const {
  if (text.empty()) return;
  const Vec2 size = Size();
  const Vec2 topLeft{area.min.x + (area.Width() - size.x) * AlignmentShare(style.align),
                     area.max.y - (area.Height() - size.y) * vertical};
  list.AddCrisp(Shaped(), transform, topLeft, paint);
}

}  // namespace qm
