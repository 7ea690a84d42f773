#include "engine/ui/HiddenCopy.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace qm::ArtAhead {
namespace {

struct ScreenDressing {
  std::string screen;
  Dressing dressing;
};

/// By the paths of their templates, one for each; the screens that are dressed are few.
std::vector<ScreenDressing>& Dressings() {
  static std::vector<ScreenDressing> dressings;
  return dressings;
}

Dressing DressingOf(const Prefab& screen) {
  const ScreenDressing* dressed = FindBy(Dressings(), &ScreenDressing::screen, screen.Path());
  return dressed ? dressed->dressing : nullptr;
}

/// Orders pictures by their art, then by how they are sized, their scale and their tile: two of which neither goes
/// before the other want one raster.
bool IsOrderedBefore(const DrawList::Wanted& picture, const DrawList::Wanted& other) {
  const Artwork* art = picture.picture.Art();
  const Artwork* otherArt = other.picture.Art();
  if (art != otherArt) return std::less<const Artwork*>()(art, otherArt);
  if (picture.sizing != other.sizing) return picture.sizing < other.sizing;
  if (picture.scale.x != other.scale.x) return picture.scale.x < other.scale.x;
  if (picture.scale.y != other.scale.y) return picture.scale.y < other.scale.y;
  return picture.tile < other.tile;
}

/// Each picture once at each size, as a list of cells shows its icons in every cell: they want one raster. The first
/// of each is kept, where it was gathered.
std::vector<DrawList::Wanted> EachOnce(const std::vector<DrawList::Wanted>& gathered) {
  const auto before = [&](std::size_t a, std::size_t b) { return IsOrderedBefore(gathered[a], gathered[b]); };
  // Equal pictures keep the order in which they were gathered, so the first of each run is the first gathered.
  const std::vector<std::size_t> order = StableOrder(gathered.size(), before);
  std::vector<bool> isRepeated(gathered.size(), false);
  for (std::size_t place = 1; place < order.size(); ++place) {
    isRepeated[order[place]] = !before(order[place - 1], order[place]);
  }
  std::vector<DrawList::Wanted> wanted;
  for (std::size_t index = 0; index < gathered.size(); ++index) {
    if (!isRepeated[index]) wanted.push_back(gathered[index]);
  }
  return wanted;
}

}  // namespace

std::vector<DrawList::Wanted> WantedBy(const Prefab& screen, const Target& target, std::vector<Prefab>* opened) {
  Node& root = screen.InstantiateHidden(World::HiddenRoot());
  if (const Dressing dressing = DressingOf(screen)) dressing(root);
  std::vector<DrawList::Wanted> wanted;
  if (Widget* widget = root.Get<Widget>()) {
    if (Canvas* canvas = root.Get<Canvas>()) canvas->OnParentChanged();
    World::Get<Layout>().Update(*widget);
    DrawList list;
    list.BeginAhead(target.width, target.height, target.pixelsPerUnit);
    list.SetView(Canvas::ScreenView());
    GatherDrawn(root, list);
    wanted = EachOnce(list.WantedAhead());
    if (opened) *opened = OpenedUnder(root);
  }
  root.Destroy();
  return wanted;
}

bool IsDressed(const Prefab& screen) { return DressingOf(screen) != nullptr; }

bool DressWith(std::string screen, Dressing dressing) {
  if (ScreenDressing* dressed = FindBy(Dressings(), &ScreenDressing::screen, screen)) {
    dressed->dressing = dressing;
  } else {
    Dressings().push_back({std::move(screen), dressing});
  }
  return true;
}

}  // namespace qm::ArtAhead
