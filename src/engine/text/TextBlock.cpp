#include "engine/text/TextBlock.h"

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

  /// The set that blocks apart share while any is left.
  static std::shared_ptr<TextsApart> Open() {
    std::shared_ptr<TextsApart> texts = open.lock();
    if (!texts) open = texts = std::make_shared<TextsApart>();
    return texts;
  }

  static inline std::weak_ptr<TextsApart> open;
};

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
  if (std::exchange(ShapedText::usesJapaneseForms, isOn) == isOn) return;
  Cache().Clear();
  if (const std::shared_ptr<TextsApart> texts = TextsApart::open.lock()) texts->cache.Clear();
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
