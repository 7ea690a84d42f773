#include "engine/render/SvgArtwork.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <span>
#include <sstream>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/SvgCulling.h"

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

/// Shapes that are either filled or stroked: their opacity can be folded into that paint's opacity.
constexpr std::string_view kSimpleShapes[] = {"path", "circle", "ellipse", "rect", "polygon", "polyline"};
/// Where what is drawn depends on the place that refers to it.
constexpr std::string_view kReferencedContainers[] = {"defs", "symbol", "clipPath", "mask", "pattern", "marker"};

template <std::size_t count>
bool Contains(const std::string_view (&names)[count], std::string_view name) {
  return std::ranges::find(names, name) != std::end(names);
}

/// The value that a node has or inherits, if any.
std::optional<std::string_view> Inherited(pugi::xml_node node, const char* property) {
  for (; node.type() == pugi::node_element; node = node.parent()) {
    if (const pugi::xml_attribute attribute = node.attribute(property)) return std::string_view(attribute.value());
  }
  return std::nullopt;
}

bool Paints(const pugi::xml_node& node, const char* property, std::string_view byDefault) {
  return Trim(Inherited(node, property).value_or(byDefault)) != "none";
}

void CollectWithOpacity(const pugi::xml_node& parent, std::vector<pugi::xml_node>& nodes) {
  for (const pugi::xml_node& child : parent.children()) {
    if (child.attribute("opacity")) nodes.push_back(child);
    CollectWithOpacity(child, nodes);
  }
}

void CollectReferences(const pugi::xml_node& parent, std::set<std::string, std::less<>>& ids) {
  for (const pugi::xml_node& child : parent.children()) {
    for (const pugi::xml_attribute& attribute : child.attributes()) {
      if (const std::string_view target = attribute.value();
          IsLinkAttribute(attribute.name()) && target.starts_with('#'))
        ids.emplace(target.substr(1));
    }
    CollectReferences(child, ids);
  }
}

/// Styles, markers, filters and masks are left alone, as is anything that is drawn where something else refers to it.
bool MayFold(pugi::xml_node shape, const std::set<std::string, std::less<>>& referenced) {
  if (!Contains(kSimpleShapes, shape.name())) return false;
  if (shape.attribute("filter") || shape.attribute("mask")) return false;
  for (pugi::xml_node node = shape; node.type() == pugi::node_element; node = node.parent()) {
    if (Contains(kReferencedContainers, node.name()) || node.attribute("style") ||
        referenced.contains(node.attribute("id").value())) {
      return false;
    }
    for (const char* marker : {"marker", "marker-start", "marker-mid", "marker-end"}) {
      if (node.attribute(marker)) return false;
    }
  }
  return true;
}

/// Whether some element may have an attribute of that name: a quick look at the text, which spares most documents the
/// walks below. It may take other text for one, never the other way round.
bool MayHaveAttribute(std::string_view svg, std::string_view name) {
  constexpr std::string_view kSpaces = " \t\r\n";
  for (std::size_t at = svg.find(name); at != std::string_view::npos; at = svg.find(name, at + 1)) {
    const std::size_t after = svg.find_first_not_of(kSpaces, at + name.size());
    if (at > 0 && kSpaces.find(svg[at - 1]) != std::string_view::npos && after != std::string_view::npos &&
        svg[after] == '=') {
      return true;
    }
  }
  return false;
}

bool MayHaveOpacity(std::string_view svg) { return MayHaveAttribute(svg, "opacity"); }

/// What librsvg paints on a layer of its own, as large as the view box in pixels.
bool MayPaintOnLayers(std::string_view svg) {
  return std::ranges::any_of(std::initializer_list<std::string_view>{"opacity", "filter", "mask"},
                             [&](std::string_view name) { return MayHaveAttribute(svg, name); });
}

/// The root's attribute `name` set to `value`.
void SetRootAttribute(pugi::xml_node root, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = root.attribute(name);
  if (!attribute) attribute = root.append_attribute(name);
  attribute.set_value(value.c_str());
}

/// A shape with an opacity of its own is painted on a layer of its own, as large as the raster, and then blended. A
/// shape that is only filled or only stroked looks the same, and paints several times faster, with that opacity in its
/// paint. True if any shape changed.
bool FoldShapeOpacity(const pugi::xml_node& root) {
  if (root.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "style"; })) return false;
  std::set<std::string, std::less<>> referenced;
  CollectReferences(root, referenced);
  bool hasChanged = false;
  const auto fold = [&](pugi::xml_node shape) {
    const pugi::xml_attribute opacity = shape.attribute("opacity");
    const std::optional<double> alpha = ParseNumber(opacity.value());
    if (!alpha || !MayFold(shape, referenced)) return;
    const bool isFilled = Paints(shape, "fill", "black");
    if (isFilled && Paints(shape, "stroke", "none")) return;
    const char* paintOpacity = isFilled ? "fill-opacity" : "stroke-opacity";
    const std::optional<double> inherited = ParseNumber(Inherited(shape, paintOpacity).value_or("1"));
    if (!inherited) return;
    if (!shape.attribute(paintOpacity)) shape.append_attribute(paintOpacity);
    shape.attribute(paintOpacity).set_value(*alpha * *inherited);
    shape.remove_attribute(opacity);
    hasChanged = true;
  };
  std::vector<pugi::xml_node> shapes;
  CollectWithOpacity(root, shapes);
  for (const pugi::xml_node& shape : shapes) fold(shape);
  return hasChanged;
}

void CollectPivots(const pugi::xml_node& parent, Attributes& pivotsById) {
  for (const pugi::xml_node& child : parent.children()) {
    if (const auto id = child.attribute("id")) pivotsById[id.value()] = child.attribute("data-pivot").value();
    CollectPivots(child, pivotsById);
  }
}

/// The documents that hold parsed handles which no painter is using, the one given a handle back longest ago first.
class IdleDocuments {
 public:
  void Add(std::weak_ptr<SvgArtwork::Document> document) {
    const std::scoped_lock lock(mutex);
    std::erase_if(documents, [&](const std::weak_ptr<SvgArtwork::Document>& known) {
      return !known.owner_before(document) && !document.owner_before(known);
    });
    documents.push_back(std::move(document));
  }

  /// Those beyond the newest `count`, which then no longer count as idle.
  std::vector<std::weak_ptr<SvgArtwork::Document>> TakeAllBut(std::size_t count) {
    const std::scoped_lock lock(mutex);
    if (documents.size() <= count) return {};
    std::vector<std::weak_ptr<SvgArtwork::Document>> oldest(documents.begin(), documents.end() - count);
    documents.erase(documents.begin(), documents.end() - count);
    return oldest;
  }

  std::vector<std::weak_ptr<SvgArtwork::Document>> TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(documents, {});
  }

 private:
  std::mutex mutex;
  std::vector<std::weak_ptr<SvgArtwork::Document>> documents;
};

/// Never destroyed: a painting thread may still give a handle back while the program's statics are torn down.
IdleDocuments& Idle() {
  static auto* const documents = new IdleDocuments;
  return *documents;
}

/// A document parsed on several painting threads is held once for each of them until the frame settles, and a frame
/// that paints a battle's figures touches many documents: only so many of them keep their parsed handles meanwhile,
/// those given a handle back last. As many as the painting threads, each likely on a document of its own, so that the
/// bands of one picture and the parts of one figure are still parsed once on each thread.
constexpr std::size_t kMostIdleDocuments = 4;

/// A document with fewer shapes paints a part whole: parsing a culled copy would cost about what it saves.
constexpr int kLeastCulledShapes = 64;
/// Room around a part for the smooth edges of the shapes beside it, in pixels.
constexpr double kCulledMarginPixels = 2;

void ReleaseAllButNewestIdle();

/// Attributes that may let what lies under a shape show through, or move it off its place.
constexpr std::string_view kSeeThrough[] = {"opacity", "fill-opacity", "style",   "transform",  "clip-path",
                                            "mask",    "filter",       "display", "visibility", "class"};

/// A colour without alpha, or a gradient of such stops.
bool IsOpaquePaint(const pugi::xml_node& root, std::string_view paint) {
  if (paint.starts_with('#')) return paint.size() == 4 || paint.size() == 7;
  if (!paint.starts_with("url(#") || !paint.ends_with(')')) return false;
  const std::string id(paint.substr(5, paint.size() - 6));
  const pugi::xml_node gradient = root.find_child_by_attribute("id", id.c_str());
  const std::string_view kind = gradient.name();
  if ((kind != "linearGradient" && kind != "radialGradient") || gradient.attribute("href") ||
      gradient.attribute("xlink:href") || !gradient.child("stop")) {
    return false;
  }
  return std::ranges::all_of(gradient.children("stop"), [](const pugi::xml_node& stop) {
    constexpr std::string_view kStopSeeThrough[] = {"stop-opacity", "style", "class"};
    return HasNone(stop, kStopSeeThrough) && IsOpaquePaint({}, stop.attribute("stop-color").as_string("#000"));
  });
}

/// The radii of its corners if the first shape is an opaque rectangle over all of the view box.
std::optional<Vec2> StartsWithOpaqueBackground(const pugi::xml_node& root, const Rect& viewBox) {
  constexpr std::string_view kNotPainted[] = {"defs", "linearGradient", "radialGradient", "title", "desc", "metadata"};
  constexpr std::string_view kRootSeeThrough[] = {"opacity", "style", "class"};
  if (!HasNone(root, kRootSeeThrough)) return std::nullopt;
  pugi::xml_node first = root.first_child();
  while (first && (first.type() != pugi::node_element || std::ranges::count(kNotPainted, first.name()) > 0)) {
    first = first.next_sibling();
  }
  if (std::string_view(first.name()) != "rect" || !HasNone(first, kSeeThrough)) return std::nullopt;
  // In user units only.
  std::array<float, 6> numbers{};
  for (std::size_t index = 0; const char* name : {"x", "y", "width", "height", "rx", "ry"}) {
    const char* text = first.attribute(name).as_string("0");
    char* end = nullptr;
    numbers[index++] = std::strtof(text, &end);
    if (*end != '\0') return std::nullopt;
  }
  const Rect area = Rect::FromSize({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
  const bool covers = area.min.x <= viewBox.min.x && area.min.y <= viewBox.min.y && area.max.x >= viewBox.max.x &&
                      area.max.y >= viewBox.max.y;
  if (!covers || !IsOpaquePaint(root, first.attribute("fill").as_string())) return std::nullopt;
  // A radius left out is the other one.
  const float rx = first.attribute("rx") ? numbers[4] : numbers[5];
  const float ry = first.attribute("ry") ? numbers[5] : numbers[4];
  if (rx < 0 || ry < 0) return std::nullopt;
  return Vec2(std::min(rx, area.Width() / 2), std::min(ry, area.Height() / 2));
}

}  // namespace

struct SvgArtwork::Document : std::enable_shared_from_this<Document> {
  Document(std::string documentName, std::string svg, std::string path)
      : name(std::move(documentName)), text(std::move(svg)), file(std::move(path)) {
    pugi::xml_document xml;
    if (const pugi::xml_parse_result result = xml.load_string(text.c_str()); !result) {
      const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
      throw ContentError(name, 1 + static_cast<int>(std::count(text.begin(), end, '\n')), result.description());
    }
    const pugi::xml_node root = xml.child("svg");
    if (MayHaveOpacity(text) && FoldShapeOpacity(root)) text = ToText(xml);
    for (const pugi::xml_attribute& attribute : root.attributes()) rootAttributes[attribute.name()] = attribute.value();
    CollectPivots(root, pivotsById);
    const std::optional<Rect> box = ReadArea(rootAttributes["viewBox"]);
    if (!box) throw ContentError(name, 1, "expected an <svg> with a viewBox");
    viewBox = *box;
    opaqueCorners = StartsWithOpaqueBackground(root, viewBox);
    paintsOnLayers = MayPaintOnLayers(text);
    isWorthCulling = CountShapes(text) >= kLeastCulledShapes;
  }

  Document(std::string documentName, std::string svg, const Rect& knownViewBox)
      : name(std::move(documentName)), text(std::move(svg)), viewBox(knownViewBox) {}

  static std::string ToText(const pugi::xml_document& xml) {
    std::ostringstream stream;
    xml.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(stream).str();
  }

  Vec2 Pivot(std::string_view attribute) const {
    const std::vector<float> numbers = ReadNumbers(attribute);
    return (numbers.size() == 2 ? Vec2(numbers[0], numbers[1]) : viewBox.Center()) - viewBox.min;
  }

  RsvgRectangle Viewport() const { return {0, 0, viewBox.Width(), viewBox.Height()}; }

  /// The document for painting only `part` of it, without the shapes that lie wholly outside `culled` if that is
  /// given. If it paints on layers, as one whose view box is only that part of its own, stretched over a viewport of
  /// that part, so that each shape lies where it lies in the whole.
  RsvgHandle* ParsePart(const Rect& part, const std::optional<Rect>& culled, GError** error) const {
    pugi::xml_document xml;
    // With the spaces between words in tags of their own, and the style sheets that it takes in.
    xml.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_pi);
    const pugi::xml_node root = xml.child("svg");
    const Rect cut{part.min + viewBox.min, part.max + viewBox.min};
    if (culled) RemoveShapesOutside(root, {culled->min + viewBox.min, culled->max + viewBox.min});
    if (paintsOnLayers) {
      SetRootAttribute(root, "viewBox", fmt::format("{} {} {} {}", cut.min.x, cut.min.y, cut.Width(), cut.Height()));
      SetRootAttribute(root, "preserveAspectRatio", "none");
    }
    return Parse(ToText(xml), error);
  }

  /// True if it has shapes that librsvg paints on layers of their own.
  bool paintsOnLayers = false;
  /// True if it has so many shapes that a part is painted sooner without those that lie outside it: librsvg walks
  /// and measures every shape, wherever it lies.
  bool isWorthCulling = false;

  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document() { ReleaseIdleHandles(); }

  /// A handle for one thread until it is given back, since a handle may not be shared. Null if the painter rejects
  /// the document.
  RsvgHandle* Borrow() {
    {
      const std::scoped_lock lock(mutex);
      if (isRejected) return nullptr;
      if (!idleHandles.empty()) {
        RsvgHandle* handle = idleHandles.back();
        idleHandles.pop_back();
        return handle;
      }
    }
    GError* error = nullptr;
    RsvgHandle* handle = Parse(text, &error);
    if (!handle) {
      const std::scoped_lock lock(mutex);
      if (std::exchange(isRejected, true)) g_clear_error(&error);
    }
    Report(error);
    return handle;
  }

  void GiveBack(RsvgHandle* handle) {
    if (!handle) return;
    {
      const std::scoped_lock lock(mutex);
      Idle().Add(weak_from_this());
      idleHandles.push_back(handle);
    }
    ReleaseAllButNewestIdle();
  }

  void ReleaseIdleHandles() {
    const std::scoped_lock lock(mutex);
    for (RsvgHandle* handle : std::exchange(idleHandles, {})) g_object_unref(handle);
  }

  void Report(GError* error) const {
    if (!error) return;
    PaintQueue::ReportError(name + ": " + error->message);
    g_error_free(error);
  }

  std::string name;
  std::string text;
  std::string file;
  Rect viewBox;
  std::optional<Vec2> opaqueCorners;
  Attributes rootAttributes;
  Attributes pivotsById;
  std::map<std::string, std::weak_ptr<SvgArtwork>, std::less<>> groups;

 private:
  RsvgHandle* Parse(std::string_view svg, GError** error) const {
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
    GFile* base = file.empty() ? nullptr : g_file_new_for_path(file.c_str());
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, error);
    g_clear_object(&base);
    g_object_unref(stream);
    return handle;
  }

  std::mutex mutex;
  std::vector<RsvgHandle*> idleHandles;
  bool isRejected = false;
};

namespace {

/// A handle of the document, borrowed for as long as this lives.
class BorrowedHandle {
 public:
  explicit BorrowedHandle(SvgArtwork::Document& document) : document(document), handle(document.Borrow()) {}
  ~BorrowedHandle() { document.GiveBack(handle); }
  BorrowedHandle(const BorrowedHandle&) = delete;
  BorrowedHandle& operator=(const BorrowedHandle&) = delete;

  RsvgHandle* get() const { return handle; }

 private:
  SvgArtwork::Document& document;
  RsvgHandle* handle;
};

}  // namespace

namespace {

void ReleaseAllButNewestIdle() {
  for (const std::weak_ptr<SvgArtwork::Document>& known : Idle().TakeAllBut(kMostIdleDocuments)) {
    if (const std::shared_ptr<SvgArtwork::Document> document = known.lock()) document->ReleaseIdleHandles();
  }
}

}  // namespace

void SvgArtwork::ReleaseParsedDocuments() {
  for (const std::weak_ptr<Document>& known : Idle().TakeAll()) {
    if (const std::shared_ptr<Document> document = known.lock()) document->ReleaseIdleHandles();
  }
}

SvgArtwork::SvgArtwork(std::string pictureName, std::string svg, std::string file)
    : document(std::make_shared<Document>(pictureName, std::move(svg), std::move(file))) {
  name = std::move(pictureName);
  size = document->viewBox.Size();
  pivot = document->Pivot(document->rootAttributes["data-pivot"]);
  slice = ReadBorders(document->rootAttributes["data-slice"]);
}

SvgArtwork::SvgArtwork(std::string pictureName, std::string svg, const Rect& viewBox)
    : document(std::make_shared<Document>(pictureName, std::move(svg), viewBox)) {
  name = std::move(pictureName);
  size = viewBox.Size();
  pivot = document->Pivot({});
}

SvgArtwork::SvgArtwork(std::shared_ptr<Document> whole, std::string groupId)
    : document(std::move(whole)), layer("#" + groupId) {
  name = document->name + layer;
  size = document->viewBox.Size();
  pivot = document->Pivot(document->pivotsById[groupId]);
}

void SvgArtwork::PaintOn(Cairo* cairo) const {
  const BorrowedHandle handle(*document);
  if (!handle.get()) return;
  const RsvgRectangle viewport = document->Viewport();
  GError* error = nullptr;
  rsvg_handle_render_layer(handle.get(), cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
  document->Report(error);
}

void SvgArtwork::PaintPartOn(Cairo* cairo, const Rect& part) const {
  // Up to what rounding leaves over at the last row.
  constexpr float kSlack = 1.0f / 1024;
  const Rect whole{{0, 0}, size};
  const Rect around = whole.Expanded(kSlack);
  const bool isWithin = around.Contains(part.min) && around.Contains(part.max);
  const Rect shown = part.Intersection(whole);
  const bool isAll = shown.Width() >= size.x - kSlack && shown.Height() >= size.y - kSlack;
  // A group is painted alone already.
  const bool isCulled = document->isWorthCulling && layer.empty();
  if ((!document->paintsOnLayers && !isCulled) || !isWithin || shown.IsEmpty() || isAll) return PaintOn(cairo);
  double pixelWidth = 1, pixelHeight = 1;
  cairo_device_to_user_distance(cairo, &pixelWidth, &pixelHeight);
  const auto margin = static_cast<float>(kCulledMarginPixels * std::max(std::abs(pixelWidth), std::abs(pixelHeight)));
  GError* error = nullptr;
  RsvgHandle* handle =
      document->ParsePart(shown, isCulled ? std::optional(shown.Expanded(margin)) : std::nullopt, &error);
  document->Report(error);
  if (!handle) return;
  const RsvgRectangle viewport = document->paintsOnLayers
                                     ? RsvgRectangle{shown.min.x, shown.min.y, shown.Width(), shown.Height()}
                                     : document->Viewport();
  rsvg_handle_render_layer(handle, cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
  document->Report(error);
  g_object_unref(handle);
}

std::optional<Vec2> SvgArtwork::OpaqueCorners() const { return layer.empty() ? document->opaqueCorners : std::nullopt; }

Rect SvgArtwork::Ink() const {
  if (layer.empty()) return Artwork::Ink();
  if (!groupInk) {
    const RsvgRectangle viewport = document->Viewport();
    RsvgRectangle ink{};
    if (const BorrowedHandle handle(*document); handle.get()) {
      rsvg_handle_get_geometry_for_layer(handle.get(), layer.c_str(), &viewport, &ink, nullptr, nullptr);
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
