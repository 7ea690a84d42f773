#include "engine/text/TextBlock.h"

#include <unordered_map>
#include <utility>

#include "engine/text/ShapedText.h"

namespace qm {
namespace {

struct Request {
  std::string text;
  TextStyle style;
  TextBox box;
  bool operator==(const Request&) const = default;
};

struct RequestHash {
  std::size_t operator()(const Request& request) const {
    return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.box.width + request.style.size);
  }
};

/// Keeps two generations of texts: what is not asked for during a whole generation is forgotten.
class ShapeCache {
 public:
  std::shared_ptr<const ShapedText> Get(Request request) {
    if (const auto found = recent.find(request); found != recent.end()) return found->second;
    const auto found = older.find(request);
    auto shaped = found != older.end() ? found->second : Shape(request);
    if (recent.size() >= kGenerationSize) older = std::exchange(recent, {});
    recent.emplace(std::move(request), shaped);
    return shaped;
  }

  void Clear() {
    recent.clear();
    older.clear();
  }

  std::size_t shapeCount = 0;

 private:
  static constexpr std::size_t kGenerationSize = 1000;
  using Generation = std::unordered_map<Request, std::shared_ptr<const ShapedText>, RequestHash>;

  std::shared_ptr<const ShapedText> Shape(const Request& request) {
    ++shapeCount;
    return std::make_shared<ShapedText>(request.text, request.style, request.box);
  }

  Generation recent;
  Generation older;
};

ShapeCache& Cache() {
  static ShapeCache cache;
  return cache;
}

}  // namespace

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

const ShapedText& TextBlock::Shaped() const {
  if (!shaped) shaped = Cache().Get({text, style, box});
  return *shaped;
}

Vec2 TextBlock::Size() const { return Shaped().size; }
Vec2 TextBlock::Measure(const TextBox& other) const { return Cache().Get({text, style, other})->size; }
float TextBlock::FontSize() const { return Shaped().FontSize(); }
bool TextBlock::Overflows() const { return Shaped().Overflows(); }
int TextBlock::MissingGlyphs() const { return Shaped().MissingGlyphs(); }
std::size_t TextBlock::ShapeCount() { return Cache().shapeCount; }

void TextBlock::UseJapaneseForms(bool isOn) {
  if (std::exchange(ShapedText::usesJapaneseForms, isOn) != isOn) Cache().Clear();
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
