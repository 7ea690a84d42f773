#include "engine/ui/HiddenCopy.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/animation/Skeleton.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace qm::ArtAhead {
namespace {

/// By the paths of their templates.
std::map<std::string, Dressing, std::less<>>& Dressings() {
  static std::map<std::string, Dressing, std::less<>> dressings;
  return dressings;
}

Dressing DressingOf(const Prefab& screen) {
  const auto dressing = Dressings().find(screen.Path());
  return dressing == Dressings().end() ? nullptr : dressing->second;
}

/// What the widget and its children draw of pictures and texts, without running anything of the screen: images, the
/// labels' texts, every widget's background, the parts of figures at the pose in which they stand, and the particles
/// of effects as they stand once they have come in. Texts shaped through fonts apart are left out, since the screen's
/// own are shaped through another set.
void Gather(Node& node, DrawList& list) {
  Widget* widget = node.Get<Widget>();
  if (widget && widget->alpha <= 0) return;
  const DrawList::Scope scope(list);
  if (widget) {
    auto* text = dynamic_cast<Text*>(widget);
    if (auto* image = dynamic_cast<Image*>(widget)) {
      image->Image::Draw(list);
    } else if (text && !text->fontsApart) {
      text->Text::Draw(list);
    } else {
      widget->Widget::Draw(list);
    }
    if (widget->mask) list.Clip(node.WorldTransform(), widget->Bounds());
  } else if (auto* figure = node.Get<Skeleton>()) {
    figure->Draw(list);
  } else if (const auto* effect = node.Get<ParticleEffect>()) {
    effect->DrawAhead(list);
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveSelf()) Gather(*child, list);
  }
}

/// Each picture once at each size, as a list of cells shows its icons in every cell: they want one raster.
std::vector<DrawList::Wanted> EachOnce(const std::vector<DrawList::Wanted>& gathered) {
  std::set<std::tuple<const Artwork*, Artwork::Sizing, float, float, std::optional<std::size_t>>> seen;
  std::vector<DrawList::Wanted> wanted;
  for (const DrawList::Wanted& picture : gathered) {
    if (seen.emplace(picture.picture.Art(), picture.sizing, picture.scale.x, picture.scale.y, picture.tile).second)
      wanted.push_back(picture);
  }
  return wanted;
}

}  // namespace

Target TargetOf(const DrawList& list) {
  return {list.Width(), list.Height(), list.PixelsPerScreenUnit(), Text::TranslationVersion()};
}

std::vector<DrawList::Wanted> WantedBy(const Prefab& screen, const Target& target) {
  Node& root = screen.InstantiateHidden(World::HiddenRoot());
  if (const Dressing dressing = DressingOf(screen)) dressing(root);
  std::vector<DrawList::Wanted> wanted;
  if (Widget* widget = root.Get<Widget>()) {
    if (Canvas* canvas = root.Get<Canvas>()) canvas->OnParentChanged();
    World::Get<Layout>().Update(*widget);
    DrawList list;
    list.BeginAhead(target.width, target.height, target.pixelsPerUnit);
    list.SetView(Canvas::ScreenView());
    Gather(root, list);
    wanted = EachOnce(list.WantedAhead());
  }
  root.Destroy();
  return wanted;
}

bool IsDressed(const Prefab& screen) { return DressingOf(screen) != nullptr; }

bool DressWith(std::string screen, Dressing dressing) {
  Dressings()[std::move(screen)] = dressing;
  return true;
}

}  // namespace qm::ArtAhead
