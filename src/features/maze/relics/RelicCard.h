#pragma once

#include <vector>

#include "data/maze_conquest/relics/RelicBattleData.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class Image;
class Text;

/// A relic's card: name, icon, description, category and the look of its level. Lists by level are indexed by
/// level - 1.
class RelicCard final : public Component {
 public:
  void OnCreate() override;
  /// Hides the card if it cannot be filled.
  void Initialize(int position, const RelicModelData& data, Callback<int> click);
  void LoadInfo(const RelicModelData& data);
  void Reset();
  void Highlight(bool isOn);
  void Fade(bool isOn);
  void OnClick();

  Ref<Button> button;

 private:
  Ref<Text> txName, txDescription;
  Ref<Image> icon, objHighlight, bgCategory, iconCategory, cardImage;
  std::vector<Picture> spHighlight, bgCircles, cardImages;
  /// By `RelicCategory`.
  std::vector<Picture> spCategory;
  std::vector<Ref<Node>> objFade;
  std::vector<Color> levelColors;
  int cardIndex = 0;
  Callback<int> clickAction;
  FIELDS(button, txName, txDescription, icon, objHighlight, bgCategory, iconCategory, cardImage, spHighlight, bgCircles,
         cardImages, spCategory, objFade, levelColors)
};

/// A relic's round icon, framed by its level; a tap shows its card.
class RelicCardCircle final : public Component {
 public:
  void OnCreate() override;
  void Load(const RelicModelData& relic);
  void OnClick();

 private:
  Ref<Button> button;
  Ref<Image> icon, frame;
  /// By level - 1.
  std::vector<Picture> buttonImages;
  std::optional<RelicModelData> data;
  FIELDS(button, icon, frame, buttonImages)
};

}  // namespace qm
