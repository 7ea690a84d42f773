#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class Button;
class Image;
class Skeleton;
class Text;
struct HeroData;

/// The screen that a model stands on, which decides its size and its habits.
NAMED_ENUM(HeroLobbyType, HeroInfo, PrepareBattle, PrepareBattleDualModes, Evolution, Pentagram, StarterHero,
           RevealHero);

/// A hero's animated figure on a screen, about 290 units tall at scale 1, with its feet on the centre of its parent.
/// Every hero has one: "Prefabs/Heroes/Lobby/hero-lobby", unless "hero-lobby-ID" extends that with a voice or other
/// clips.
class HeroLobby final : public Component, public DragHandler {
 public:
  /// Takes a model from the pool and sets it up. It goes with its parent, unless it is `Store`d before.
  static HeroLobby& Place(HeroID id, HeroLobbyType type, NodeArgument parent, Callback<int64_t> clickAction = {},
                          bool isFacingRight = true, int skinId = 0);
  void Store();
  /// A model stood on a hidden copy of a screen as `Place` would stand it there, so that its art can be gathered
  /// ahead of the screen's first frame (`ArtAhead::Dressing`): made anew, since the pool's models are those that open
  /// screens show.
  static void StandAhead(HeroID id, HeroLobbyType type, Node& parent, bool isFacingRight = true, int skinId = 0);

  /// The click action is given `idInventory`. Only a model that has one can be dragged.
  void InitModel(HeroID id, HeroLobbyType modelType, NodeArgument parent, Callback<int64_t> clickAction,
                 bool isFacingRight, int skin);
  /// Shows level and icons over its head.
  void SetInfo(int level, Rarity rarity, bool showAttribute);
  /// Speaks its line.
  void Intro();
  /// Back to the idle loop.
  void ResetAnimation();
  /// Plays one clip, such as "victory", and then idles again.
  void Perform(const std::string& clip);

  void OnCreate() override;
  void OnShow() override { ResetAnimation(); }
  bool WantsDrag(const PointerEvent&) const override { return isDragable; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  const HeroData* heroData = nullptr;
  int skinId = 0;
  /// The owned hero that it shows, if the screen cares.
  int64_t idInventory = 0;
  Ref<Skeleton> skeletonGraphic;

 private:
  /// The figure, its size and the way that it faces, without its info: all of it that shows before that is set.
  void ShowFigure(HeroID id, HeroLobbyType modelType, bool isFacingRight);
  Routine PlayVariations(std::string opening = {});
  Routine PlayOnce(std::string clip);

  HeroLobbyType type = HeroLobbyType::RevealHero;
  Callback<int64_t> onClick;
  bool isDragable = false;
  RoutineHandle performance;

  std::string animIdle = "idle";
  std::string animMove = "move";
  /// What it does in turn on the hero's page. A clip that its figure lacks is passed over.
  std::vector<std::string> otherAnims;
  Sound sfxVoice;
  Ref<Button> buttonComponent;
  Ref<Node> groupInfo;
  Ref<Image> icFaction, icRole, icAttribute;
  Ref<Text> txLevel;
  FIELDS(skeletonGraphic, animIdle, animMove, otherAnims, sfxVoice, buttonComponent, groupInfo, icFaction, icRole,
         icAttribute, txLevel)
};

}  // namespace qm
