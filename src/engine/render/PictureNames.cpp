/*
 * Turns a picture's name into art: a prefix is tried first, then a mark for a part, and what is
 * left names a file. Parts and names with the art folder go back through `Picture::Find`, so the
 * whole file lands in the library and its other parts reuse it.
 */
#include "engine/render/Picture.h"

#include <cairo.h>
#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/render/CroppedArtwork.h"
#include "engine/render/IconSet.h"
#include "engine/render/SvgArtwork.h"

namespace qm {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
constexpr std::string_view kGlyphPrefix = "glyph:";
constexpr std::string_view kArtFolder = "Art/";
constexpr Gradient kPlainIconFill{Color::White(), Color::FromBytes(0xd4, 0xce, 0xf0)};

class WhiteArtwork final : public Artwork {
 public:
  WhiteArtwork() {
    size = {1, 1};
    pivot = size / 2.0f;
  }

  void PaintOn(Cairo* cairo) const override {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_rectangle(cairo, 0, 0, size.x, size.y);
    cairo_fill(cairo);
  }
};

Picture FromIconSvg(std::string_view name, std::optional<std::string> svg) {
  return svg ? Picture(std::make_shared<SvgArtwork>(std::string(name), std::move(*svg), IconSet::ViewBox()))
             : Picture();
}

Picture MakeIcon(std::string_view name) {
  const std::string_view recipe = name.substr(kIconPrefix.size());
  const std::size_t slash = recipe.find('/');
  // "icon:crossed-swords/gold" leaves "crossed-swords/gold" with the slash at 14. Without a slash
  // the later `substr(0, npos)` takes the whole recipe as the icon.
  const Gradient fill = slash == std::string_view::npos ? kPlainIconFill : Gradient::FromText(recipe.substr(slash + 1));
  return FromIconSvg(name, IconSet::Outlined(recipe.substr(0, slash), fill));
}

Picture MakePart(std::string_view name, std::size_t mark) {
  const Picture whole = Picture::Find(name.substr(0, mark));
  const std::string_view key = name.substr(mark + 1);
  // An empty whole returns here too, as its group is the empty picture, so `Art()` below is not
  // null.
  if (!whole || name[mark] == '#') return whole.Group(key);
  const std::optional<Rect> area = whole.Art()->NamedArea(key);
  return area ? Picture(CropArtwork(std::string(name), whole, *area, 0)) : Picture();
}

}  // namespace

Picture Picture::Make(std::string_view name) {
  // The prefixes are tested before the marks, so that a '#' or '@' in an icon's name does not
  // split it.
  if (name.starts_with(kIconPrefix)) return MakeIcon(name);
  if (name.starts_with(kGlyphPrefix)) return FromIconSvg(name, IconSet::PlainWhite(name.substr(kGlyphPrefix.size())));
  if (name.starts_with(kArtFolder)) return Picture::Find(name.substr(kArtFolder.size()));
  // The last mark splits the name, so parts can nest: "a#b@c" is the area "c" of the picture
  // "a#b".
  if (const std::size_t mark = name.find_last_of("#@"); mark != std::string_view::npos) return MakePart(name, mark);
  const std::string path = fmt::format("{}{}.svg", kArtFolder, name);
  if (!Assets::Exists(path)) return {};
  return Picture(std::make_shared<SvgArtwork>(std::string(name), Assets::Read(path), Assets::Locate(path)));
}

Picture Picture::OfSvg(std::string_view name, std::string svg) {
  return Picture(std::make_shared<SvgArtwork>(std::string(name), std::move(svg)));
}

Picture Picture::Icon(std::string_view icon, std::string_view gradient) {
  // Going through `Load` keeps the icon in the library and reports an unknown one.
  return Load(fmt::format("{}{}/{}", kIconPrefix, icon, gradient));
}

Picture Picture::White() {
  // Handles compare by the art they point to, so sharing one object makes all white pictures
  // equal.
  static const Picture white(std::make_shared<WhiteArtwork>());
  return white;
}

}  // namespace qm
