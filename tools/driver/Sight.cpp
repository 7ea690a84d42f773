#include "driver/Sight.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace qm::Sight {
namespace {

constexpr float kLeastControlSide = 64;
constexpr float kLeastVisibleAlpha = 0.02f;
constexpr float kTolerance = 1.5f;
/// Letters may touch at their line spacing, but not run into one another.
constexpr float kLeastOverlap = 4;
/// Texts side by side on one line, with less room than this between their letters, read as one word.
constexpr float kLeastGapBetweenWords = 4;
/// A figure may brush a text, as a sword tip passes over a corner of its name, but not hide a letter of it.
constexpr float kMostInkUnderAFigure = 0.08f;
/// Of a pixel's alpha: it counts as drawn.
constexpr float kSolid = 0.5f;
const Rect kScreen{{0, 0}, {kScreenWidth, kScreenHeight}};

bool IsControl(const Widget& widget) { return widget.Get<PointerHandler>() != nullptr; }

bool Encloses(const Rect& outer, const Rect& inner) {
  const Rect room = outer.Expanded(kTolerance);
  return room.Contains(inner.min) && room.Contains(inner.max);
}

std::string Describe(Widget& widget) {
  const Rect area = widget.ScreenRect();
  const std::string name = widget.Name().empty() ? "-" : widget.Name();
  std::string line =
      fmt::format("{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", name, area.min.x, area.min.y, area.Width(), area.Height());
  if (const std::string words = Words(widget); !words.empty()) line += " \"" + ReplaceAll(words, "\n", "\\n") + '"';
  if (const auto* toggle = widget.Get<Toggle>()) line += toggle->IsOn() ? " on" : " off";
  if (IsControl(widget)) line += widget.IsInteractable() ? " *" : " disabled";
  return line;
}

bool IsListed(Widget& widget) { return !widget.Name().empty() || IsControl(widget) || !Words(widget).empty(); }

/// Goes by the layout alone, so that what a tween has moved or scaled is not taken for a fault.
bool Spills(const Widget& widget) {
  const Widget* parent = widget.ParentWidget();
  if (!parent || parent->flow == Flow::Box || parent->mask || widget.IsPinned()) return false;
  const Vec2 place = widget.GetNode().LocalPosition() - widget.Offset();
  return !Encloses(parent->Bounds(), Rect::FromCenter(place, widget.Bounds().Size()));
}

std::string FaultOf(Widget& widget) {
  auto* text = widget.Get<Text>();
  if (text && text->Overflows()) return "does not fit its box";
  if (text && text->BreaksAWord()) return "breaks inside a word";
  if (text && text->MissingGlyphs() > 0) return "has characters that no font can draw";
  if (Spills(widget)) return "spills out of its container";
  const bool isPlaced = (IsControl(widget) || !Words(widget).empty()) && !widget.GetNode().GetInParents<ScrollView>();
  if (isPlaced && !Encloses(kScreen, widget.ScreenRect())) return "is off the screen";
  const Vec2 size = widget.Size();
  if (IsControl(widget) && std::min(size.x, size.y) < kLeastControlSide - kTolerance) return "is too small to tap";
  return {};
}

struct Ink {
  Widget* widget;
  /// The canvas that draws it: a screen or popup covers what stands behind it, so only texts of one canvas run
  /// together.
  const Canvas* canvas;
  Rect area;
};

/// The shown texts, back to front, each where its letters stand on the screen.
std::vector<Ink> InkOfTexts() {
  std::vector<Ink> inks;
  for (Widget* widget : Interface::Widgets()) {
    auto* text = widget->Get<Text>();
    if (!text || Words(*widget).empty()) continue;
    const Rect ink = (Canvas::ScreenView() * widget->GetNode().WorldTransform()).Apply(text->InkBounds());
    const Rect area = ink.Intersection(VisiblePart(*widget));
    if (!area.IsEmpty()) inks.push_back({widget, widget->GetNode().GetInParents<Canvas>(), area});
  }
  return inks;
}

/// Whether a widget with a picture of its own, drawn after the back text and holding the front one, hides the back
/// text where the two meet, as a panel that opens over a screen hides the words beneath it.
bool IsHiddenBetween(Widget& front, const Widget& back, const Rect& shared) {
  for (Widget* above = &front; above; above = above->ParentWidget()) {
    if (back.GetNode().IsInside(above->GetNode())) return false;
    if (above != &front && above->background && Encloses(above->ScreenRect(), shared)) return true;
  }
  return false;
}

/// How the letters of a text meet those of one behind it: "overlaps", "runs into" where the two stand on one line with
/// no room for a space between them, or nothing.
std::string_view HowItMeets(const Ink& front, const Ink& back) {
  if (front.canvas != back.canvas) return {};
  // Apart along an axis, the two leave a span of negative length there: the gap between them.
  const Rect shared = front.area.Intersection(back.area);
  const bool overlaps = std::min(shared.Width(), shared.Height()) >= kLeastOverlap;
  const bool onOneLine = shared.Height() >= std::min(front.area.Height(), back.area.Height()) / 2;
  const bool runsInto = onOneLine && shared.Width() > -kLeastGapBetweenWords;
  if (!overlaps && !runsInto) return {};
  const Rect between = Rect::FromCenter(shared.Center(), {std::abs(shared.Width()), std::abs(shared.Height())});
  if (IsHiddenBetween(*front.widget, *back.widget, between)) return {};
  return overlaps ? "overlaps" : "runs into";
}

/// One sentence for each text whose letters run into those of a text behind it.
std::vector<std::string> OverlappingTexts() {
  std::vector<std::string> faults;
  const std::vector<Ink> inks = InkOfTexts();
  for (auto front = inks.begin(); front != inks.end(); ++front) {
    for (auto back = inks.begin(); back != front; ++back) {
      if (const std::string_view how = HowItMeets(*front, *back); !how.empty())
        faults.push_back(fmt::format("{} {} {} {}", Describe(*front->widget), how, back->widget->GetNode().Path(),
                                     Describe(*back->widget)));
    }
  }
  return faults;
}

/// A skeleton: a hero on a page, the reveal or the fountain, drawn among the widgets of its canvas; or a unit of a
/// battle, drawn in the world.
struct Figure {
  Skeleton* skeleton;
  /// The widget that it stands in, as texts stand in theirs; null in the world.
  Widget* holder;
  const Canvas* canvas;
  /// Takes the world to the screen as it is drawn.
  Transform2D view;
  Rect area;
};

/// How opaque each pixel of an area is where something is drawn alone over it, one pixel a screen unit, row by row. A
/// drawing over black and over white differs by what shows through it.
template <class Drawing>
std::vector<float> OpacityOf(const Rect& area, const Transform2D& view, Drawing&& draw) {
  const auto drawnOver = [&](Color ground) {
    DrawList list;
    list.Begin(static_cast<int>(std::ceil(area.Width())), static_cast<int>(std::ceil(area.Height())), 1);
    list.AddRect({}, Rect{{0, 0}, area.Size()}, {.tint = ground});
    list.SetView(Transform2D::FromPose(-area.min) * view);
    draw(list);
    PaintQueue::Settle();
    return RenderOffscreen(list);
  };
  const Bitmap overBlack = drawnOver(Color::Black());
  const Bitmap overWhite = drawnOver(Color::White());
  std::vector<float> opacity(overBlack.pixels.size());
  for (std::size_t pixel = 0; pixel < opacity.size(); ++pixel) {
    const auto green = [pixel](const Bitmap& bitmap) { return static_cast<float>(bitmap.pixels[pixel] >> 8 & 0xff); };
    opacity[pixel] = 1 - (green(overWhite) - green(overBlack)) / 255;
  }
  return opacity;
}

/// Where its parts are drawn, each picture with its clear margins, on the screen.
Rect DrawnArea(Skeleton& skeleton, const Transform2D& view) {
  DrawList list;
  list.Begin(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 1);
  list.SetView(view);
  skeleton.Draw(list);
  PaintQueue::Settle();
  if (list.Vertices().empty()) return {};
  Rect area = Rect::FromCenter(list.Vertices().front().position, Vec2(0));
  for (const DrawList::Vertex& vertex : list.Vertices()) area = area.Union(Rect::FromCenter(vertex.position, Vec2(0)));
  return area.Intersection(kScreen);
}

/// What the masks above a widget leave of an area.
Rect Unmasked(Widget& widget, Rect area) {
  for (Widget* above = &widget; above; above = above->ParentWidget()) {
    if (above->mask) area = area.Intersection(above->ScreenRect());
  }
  return area;
}

/// Those of that kind on the node and below it, in the order of the tree, on active nodes only: a component on a
/// hidden node is never shown, so the branches of closed screens are not looked into.
template <class T>
void CollectOnActiveNodes(const Node& node, std::vector<T*>& found) {
  if (!node.IsActive()) return;
  for (const auto& component : node.Components()) {
    if (T* match = CachedCast<T>(component.get())) found.push_back(match);
  }
  for (const auto& child : node.Children()) CollectOnActiveNodes(*child, found);
}

template <class T>
std::vector<T*> OnActiveNodes(const Node& node) {
  std::vector<T*> found;
  CollectOnActiveNodes(node, found);
  return found;
}

bool IsSeen(const Skeleton& skeleton) {
  return skeleton.IsShown() && skeleton.IsEnabled() && skeleton.Alpha() >= kLeastVisibleAlpha;
}

auto SortingOf(const Renderer& renderer) { return std::tuple(renderer.sortingLayer, renderer.sortingOrder); }

void AddFiguresOfCanvas(Canvas& canvas, std::vector<Figure>& figures) {
  for (Skeleton* skeleton : OnActiveNodes<Skeleton>(canvas.GetNode())) {
    Widget* holder = skeleton->GetNode().GetInParents<Widget>();
    if (!IsSeen(*skeleton) || !holder || holder->InheritedAlpha() < kLeastVisibleAlpha ||
        skeleton->GetNode().GetInParents<Canvas>() != &canvas)
      continue;
    const Rect area = Unmasked(*holder, DrawnArea(*skeleton, Canvas::ScreenView()));
    if (!area.IsEmpty()) figures.push_back({skeleton, holder, &canvas, Canvas::ScreenView(), area});
  }
}

/// Those of the world that are drawn after some canvas, which a battle's units never are.
void AddFiguresOfTheWorld(const Canvas& lowestCanvas, std::vector<Figure>& figures) {
  for (Node* root : {&World::SceneRoot(), &World::PersistentRoot()}) {
    for (Skeleton* skeleton : OnActiveNodes<Skeleton>(*root)) {
      if (!IsSeen(*skeleton) || skeleton->GetNode().GetInParents<Canvas>() ||
          SortingOf(*skeleton) <= SortingOf(lowestCanvas))
        continue;
      const Rect area = DrawnArea(*skeleton, Camera::MainView());
      if (!area.IsEmpty()) figures.push_back({skeleton, nullptr, nullptr, Camera::MainView(), area});
    }
  }
}

std::vector<Figure> ShownFigures() {
  std::vector<Figure> figures;
  const std::vector<Canvas*> canvases = Canvas::AllShown();
  if (canvases.empty()) return figures;
  for (Canvas* canvas : canvases) AddFiguresOfCanvas(*canvas, figures);
  AddFiguresOfTheWorld(*canvases.front(), figures);
  return figures;
}

/// Sibling places from the root down: in one canvas, what comes later in this order is drawn later.
std::vector<int> PlaceInTree(const Node& node) {
  std::vector<int> place = node.Parent() ? PlaceInTree(*node.Parent()) : std::vector<int>();
  place.push_back(node.SiblingIndex());
  return place;
}

bool IsDrawnOver(const Figure& figure, const Ink& ink) {
  if (!figure.canvas) return SortingOf(*figure.skeleton) > SortingOf(*ink.canvas);
  return figure.canvas == ink.canvas && PlaceInTree(figure.skeleton->GetNode()) > PlaceInTree(ink.widget->GetNode());
}

/// The share of a text's letters that a figure drawn over them hides.
float ShareOfInkUnder(const Ink& ink, const Figure& figure) {
  const std::vector<float> letters =
      OpacityOf(ink.area, Canvas::ScreenView(), [&](DrawList& list) { ink.widget->Draw(list); });
  const std::vector<float> body =
      OpacityOf(ink.area, figure.view, [&](DrawList& list) { figure.skeleton->Draw(list); });
  int drawn = 0;
  int hidden = 0;
  for (std::size_t pixel = 0; pixel < letters.size(); ++pixel) {
    if (letters[pixel] < kSolid) continue;
    ++drawn;
    if (body[pixel] >= kSolid) ++hidden;
  }
  return drawn == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(drawn);
}

bool HidesInk(const Figure& figure, const Ink& ink) {
  const Rect shared = figure.area.Intersection(ink.area);
  if (shared.IsEmpty() || std::min(shared.Width(), shared.Height()) < kLeastOverlap) return false;
  if (!IsDrawnOver(figure, ink)) return false;
  if (figure.holder && IsHiddenBetween(*figure.holder, *ink.widget, shared)) return false;
  return ShareOfInkUnder(ink, figure) > kMostInkUnderAFigure;
}

/// One sentence for each text whose letters a figure in front of it hides.
std::vector<std::string> TextsUnderFigures() {
  std::vector<std::string> faults;
  const std::vector<Figure> figures = ShownFigures();
  if (figures.empty()) return faults;
  for (const Ink& ink : InkOfTexts()) {
    for (const Figure& figure : figures) {
      if (HidesInk(figure, ink))
        faults.push_back(Describe(*ink.widget) + " is hidden behind the figure " + figure.skeleton->GetNode().Path());
    }
  }
  return faults;
}

/// One sentence for each line of the world, as a damage number in a battle, that the screen's edge cuts.
std::vector<std::string> WorldTextsCut() {
  std::vector<std::string> faults;
  for (Node* root : {&World::SceneRoot(), &World::PersistentRoot()}) {
    for (WorldText* text : OnActiveNodes<WorldText>(*root)) {
      if (!text->IsShown() || !text->IsEnabled() || text->Alpha() < kLeastVisibleAlpha) continue;
      const Rect area = Camera::MainView().Apply(Rect::FromCenter(text->Position(), text->Extent()));
      if (area.Overlaps(kScreen) && !Encloses(kScreen, area))
        faults.push_back(fmt::format("{} [{:.0f} {:.0f} {:.0f}x{:.0f}] \"{}\" is cut by the edge of the screen",
                                     text->GetNode().Path(), area.min.x, area.min.y, area.Width(), area.Height(),
                                     PlainText(text->text)));
    }
  }
  return faults;
}

}  // namespace

Rect VisiblePart(Widget& widget) {
  if (widget.InheritedAlpha() < kLeastVisibleAlpha) return {};
  Rect part = widget.ScreenRect().Intersection(kScreen);
  for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
    if (above->mask) part = part.Intersection(above->ScreenRect());
  }
  return part;
}

bool IsVisible(Widget& widget) { return !VisiblePart(widget).IsEmpty(); }

std::string Words(Widget& widget) {
  auto* text = widget.Get<Text>();
  return text ? PlainText(text->GetText()) : std::string();
}

Widget* ControlOf(Widget& widget) {
  if (IsControl(widget)) return &widget;
  for (Widget* inner : widget.GetNode().GetAllInChildren<Widget>()) {
    if (inner->IsShown() && IsControl(*inner)) return inner;
  }
  Widget* above = widget.ParentWidget();
  while (above && !IsControl(*above)) above = above->ParentWidget();
  return above;
}

std::optional<Vec2> FreePoint(Widget& control) {
  const Rect part = VisiblePart(control);
  if (part.IsEmpty()) return std::nullopt;
  // The middle of a popup's dim lies under the popup.
  for (const Vec2& share : {Vec2(0.5f), Vec2(0.5f, 0.98f), Vec2(0.5f, 0.02f), Vec2(0.02f, 0.5f), Vec2(0.98f, 0.5f)}) {
    const Vec2 point = part.min + part.Size() * share;
    if (InputSystem::PressTargetAt(point) == &control.GetNode()) return point;
  }
  return std::nullopt;
}

std::string Obstacle(Widget& control) {
  if (!IsVisible(control)) return "it is out of sight";
  if (!control.IsInteractable()) return "it is disabled";
  if (FreePoint(control)) return {};
  const Widget* cover = Interface::HitTest(VisiblePart(control).Center());
  return cover ? "it is covered by " + cover->GetNode().Path() : "it ignores the pointer";
}

std::string Tree() {
  std::string tree;
  for (Widget* widget : Interface::Widgets()) {
    if (!IsListed(*widget) || !IsVisible(*widget)) continue;
    for (Widget* above = widget->ParentWidget(); above; above = above->ParentWidget())
      tree += IsListed(*above) ? "  " : "";
    tree += Describe(*widget) + '\n';
  }
  return tree;
}

std::vector<std::string> AuditLayout() {
  std::vector<std::string> faults;
  for (Widget* widget : Interface::Widgets()) {
    const std::string fault = widget->InheritedAlpha() < kLeastVisibleAlpha ? "" : FaultOf(*widget);
    if (!fault.empty()) faults.push_back(widget->GetNode().Parent()->Path() + '/' + Describe(*widget) + ' ' + fault);
  }
  std::ranges::move(OverlappingTexts(), std::back_inserter(faults));
  std::ranges::move(TextsUnderFigures(), std::back_inserter(faults));
  std::ranges::move(WorldTextsCut(), std::back_inserter(faults));
  return faults;
}

std::vector<std::string> ScreenKeys() {
  const auto paths = Filtered(Assets::List("UI", ".xml"), [](const auto& path) { return path.starts_with("UI/ui_"); });
  return Mapped(paths, [](const std::string& path) { return std::filesystem::path(path).stem().string(); });
}

}  // namespace qm::Sight
