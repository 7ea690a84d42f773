#include "engine/render/SvgArtwork.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// Room for smooth edges around a group's paint.
constexpr float kGroupMargin = 2;

std::vector<float> ReadNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view piece : Split(text, " ,")) {
    numbers.push_back(static_cast<float>(ParseNumber(piece).value_or(0)));
  }
  return numbers;
}

std::optional<Rect> ReadArea(std::string_view text) {
  const std::vector<float> numbers = ReadNumbers(text);
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return Rect::FromSize({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

Picture::Borders ReadBorders(std::string_view text) {
  const std::vector<float> numbers = ReadNumbers(text);
  if (numbers.empty()) return {};
  const auto at = [&](std::size_t side) { return numbers[side % numbers.size()]; };
  return {at(0), at(1), at(2), at(3)};
}

void CollectPivots(const pugi::xml_node& parent, Attributes& pivotsById) {
  for (const pugi::xml_node& child : parent.children()) {
    if (const auto id = child.attribute("id")) pivotsById[id.value()] = child.attribute("data-pivot").value();
    CollectPivots(child, pivotsById);
  }
}

}  // namespace

struct SvgArtwork::Document {
  Document(std::string documentName, std::string svg, std::string path)
      : name(std::move(documentName)), text(std::move(svg)), file(std::move(path)) {
    pugi::xml_document xml;
    if (const pugi::xml_parse_result result = xml.load_string(text.c_str()); !result) {
      const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
      throw ContentError(name, 1 + static_cast<int>(std::count(text.begin(), end, '\n')), result.description());
    }
    const pugi::xml_node root = xml.child("svg");
    for (const pugi::xml_attribute& attribute : root.attributes()) rootAttributes[attribute.name()] = attribute.value();
    CollectPivots(root, pivotsById);
    const std::optional<Rect> box = ReadArea(rootAttributes["viewBox"]);
    if (!box) throw ContentError(name, 1, "expected an <svg> with a viewBox");
    viewBox = *box;
  }

  Vec2 Pivot(std::string_view attribute) const {
    const std::vector<float> numbers = ReadNumbers(attribute);
    return (numbers.size() == 2 ? Vec2(numbers[0], numbers[1]) : viewBox.Center()) - viewBox.min;
  }

  RsvgRectangle Viewport() const { return {0, 0, viewBox.Width(), viewBox.Height()}; }

  /// Null if the painter rejects the document.
  RsvgHandle* Handle() {
    if (text.empty()) return handle.get();
    GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr);
    GFile* base = file.empty() ? nullptr : g_file_new_for_path(file.c_str());
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    g_clear_object(&base);
    g_object_unref(stream);
    std::string().swap(text);
    Report(error);
    return handle.get();
  }

  void Report(GError* error) const {
    if (!error) return;
    ReportError(name + ": " + error->message);
    g_error_free(error);
  }

  std::string name;
  std::string text;
  std::string file;
  Rect viewBox;
  Attributes rootAttributes;
  Attributes pivotsById;
  std::map<std::string, std::weak_ptr<SvgArtwork>, std::less<>> groups;
  std::unique_ptr<RsvgHandle, void (*)(void*)> handle{nullptr, g_object_unref};
};

SvgArtwork::SvgArtwork(std::string pictureName, std::string svg, std::string file)
    : document(std::make_shared<Document>(pictureName, std::move(svg), std::move(file))) {
  name = std::move(pictureName);
  size = document->viewBox.Size();
  pivot = document->Pivot(document->rootAttributes["data-pivot"]);
  slice = ReadBorders(document->rootAttributes["data-slice"]);
}

SvgArtwork::SvgArtwork(std::shared_ptr<Document> whole, std::string groupId)
    : document(std::move(whole)), layer("#" + groupId) {
  name = document->name + layer;
  size = document->viewBox.Size();
  pivot = document->Pivot(document->pivotsById[groupId]);
}

void SvgArtwork::PaintOn(Cairo* cairo) const {
  RsvgHandle* handle = document->Handle();
  if (!handle) return;
  const RsvgRectangle viewport = document->Viewport();
  GError* error = nullptr;
  rsvg_handle_render_layer(handle, cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
  document->Report(error);
}

Rect SvgArtwork::Ink() const {
  if (layer.empty()) return Artwork::Ink();
  if (!groupInk) {
    const RsvgRectangle viewport = document->Viewport();
    RsvgRectangle ink{};
    if (RsvgHandle* handle = document->Handle()) {
      rsvg_handle_get_geometry_for_layer(handle, layer.c_str(), &viewport, &ink, nullptr, nullptr);
    }
    groupInk = Rect::FromSize(Vec2(ink.x, ink.y), Vec2(ink.width, ink.height)).Expanded(kGroupMargin);
  }
  return *groupInk;
}

Picture SvgArtwork::Group(std::string_view id) const {
  if (!document->pivotsById.contains(id)) return {};
  std::weak_ptr<SvgArtwork>& known = document->groups[std::string(id)];
  std::shared_ptr<SvgArtwork> group = known.lock();
  if (!group) known = group = std::make_shared<SvgArtwork>(document, std::string(id));
  return Picture(std::move(group));
}

std::optional<Rect> SvgArtwork::NamedArea(std::string_view key) const {
  const auto attribute = document->rootAttributes.find("data-" + std::string(key));
  if (attribute == document->rootAttributes.end()) return std::nullopt;
  const std::optional<Rect> area = ReadArea(attribute->second);
  if (!area) return std::nullopt;
  return Rect::FromSize(area->min - document->viewBox.min, area->Size());
}

}  // namespace qm
