#include "engine/animation/Skeleton.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/HiddenCopy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What a hidden copy draws is gathered apart from its laying out, as it reads every kind of thing that draws.

namespace qm::ArtAhead {

Target TargetOf(const DrawList& list) {
  return {list.Width(), list.Height(), list.PixelsPerScreenUnit(), Text::TranslationVersion()};
}

void GatherDrawn(Node& node, DrawList& list) {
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
    if (child->IsActiveSelf()) GatherDrawn(*child, list);
  }
}

}  // namespace qm::ArtAhead
