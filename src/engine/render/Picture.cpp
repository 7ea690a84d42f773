#include "engine/render/Picture.h"

#include <cairo.h>
#include <fmt/format.h>

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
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

std::map<std::string, Picture, std::less<>>& Library() {
  static std::map<std::string, Picture, std::less<>> pictures;
  return pictures;
}

Picture FromOptionalSvg(std::string_view name, std::optional<std::string> svg) {
  return svg ? Picture(std::make_shared<SvgArtwork>(std::string(name), std::move(*svg))) : Picture();
}

Picture FromIconSvg(std::string_view name, std::optional<std::string> svg) {
  return svg ? Picture(std::make_shared<SvgArtwork>(std::string(name), std::move(*svg), IconSet::ViewBox()))
             : Picture();
}

Picture MakeIcon(std::string_view name) {
  const std::string_view recipe = name.substr(kIconPrefix.size());
  const std::size_t slash = recipe.find('/');
  const Gradient fill = slash == std::string_view::npos ? kPlainIconFill : Gradient::FromText(recipe.substr(slash + 1));
  return FromIconSvg(name, IconSet::Outlined(recipe.substr(0, slash), fill));
}

Picture MakePart(std::string_view name, std::size_t mark) {
  const Picture whole = Picture::Find(name.substr(0, mark));
  const std::string_view key = name.substr(mark + 1);
  if (!whole || name[mark] == '#') return whole.Group(key);
  const std::optional<Rect> area = whole.Art()->NamedArea(key);
  return area ? Picture(CropArtwork(std::string(name), whole, *area, 0)) : Picture();
}

Picture Make(std::string_view name) {
  if (name.starts_with(kIconPrefix)) return MakeIcon(name);
  if (name.starts_with(kGlyphPrefix)) return FromIconSvg(name, IconSet::PlainWhite(name.substr(kGlyphPrefix.size())));
  if (name.starts_with(kArtFolder)) return Picture::Find(name.substr(kArtFolder.size()));
  if (const std::size_t mark = name.find_last_of("#@"); mark != std::string_view::npos) return MakePart(name, mark);
  const std::string path = fmt::format("{}{}.svg", kArtFolder, name);
  if (!Assets::Exists(path)) return {};
  return Picture(std::make_shared<SvgArtwork>(std::string(name), Assets::Read(path), Assets::Locate(path)));
}

}  // namespace

Picture::Picture(std::shared_ptr<const Artwork> artwork) : artwork(std::move(artwork)) {}

Picture Picture::Find(std::string_view name) {
  if (const auto known = Library().find(name); known != Library().end()) return known->second;
  const Picture picture = Make(name);
  if (picture) Library().emplace(name, picture);
  return picture;
}

Picture Picture::FromText(std::string_view name) {
  if (name.empty()) return {};
  const Picture picture = Find(name);
  if (!picture) throw ContentError(fmt::format("unknown picture \"{}\"", name));
  return picture;
}

Picture Picture::Load(std::string_view name) {
  Picture picture;
  Guarded([&] { picture = FromText(name); });
  return picture;
}

Picture Picture::Icon(std::string_view icon, std::string_view gradient) {
  return Load(fmt::format("{}{}/{}", kIconPrefix, icon, gradient));
}

Picture Picture::FromSvg(std::string_view name, std::string svg) {
  return Library()[std::string(name)] = FromOptionalSvg(name, std::move(svg));
}

Picture Picture::White() {
  static const Picture white(std::make_shared<WhiteArtwork>());
  return white;
}

Picture Picture::Group(std::string_view id) const { return artwork ? artwork->Group(id) : Picture(); }

Picture Picture::Cropped(const Rect& area, float cornerRadius) const {
  if (!artwork || area.IsEmpty()) return {};
  const std::string name =
      fmt::format("{}@{} {} {} {} {}", Name(), area.min.x, area.min.y, area.Width(), area.Height(), cornerRadius);
  Picture& crop = Library()[name];
  if (!crop) crop = Picture(CropArtwork(name, *this, area, cornerRadius));
  return crop;
}

const std::string& Picture::Name() const {
  static const std::string none;
  return artwork ? artwork->name : none;
}

Vec2 Picture::Size() const { return artwork ? artwork->size : Vec2(0); }
Vec2 Picture::Pivot() const { return artwork ? artwork->pivot : Vec2(0); }
Picture::Borders Picture::Slice() const { return artwork ? artwork->slice : Borders(); }

}  // namespace qm
