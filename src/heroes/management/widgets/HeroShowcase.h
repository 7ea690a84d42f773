#pragma once

#include "battle/play/HeroLobby.h"
#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class Button;
class HeroLobby;
class Image;
class Text;
struct HeroData;

/// A hero on the pedestal and before the scene of its faction, with name, title, and buttons that explain its faction,
/// attribute and role: "UI/Heroes/HeroShowcase".
class HeroShowcase final : public Component {
 public:
  /// Leaves for a battle in which the hero can be tried.
  static void BeginTrial(HeroID id);

  void Load(const HeroData& hero, HeroLobbyType modelType = HeroLobbyType::HeroInfo);
  /// On a hidden copy of a screen, shows as much of the hero as `Load` would draw, for its art to be gathered ahead
  /// (`ArtAhead::Dressing`).
  void DressAhead(const HeroData& hero, HeroLobbyType modelType = HeroLobbyType::HeroInfo);
  void ShowRarity(Rarity rarity);
  void OnCreate() override;

  Ref<HeroLobby> heroModel;

 private:
  /// The faction's scene and ground, and the icons.
  void ShowNames(const HeroData& hero);
  void ShowPictures(const HeroData& hero);

  const HeroData* heroData = nullptr;

  Ref<Image> bgFaction, imgBase, icRarityBadge, icFaction, icAttribute, icRole;
  Ref<Text> txHeroName, txHeroTitle, txRarity;
  Ref<Button> btFaction, btAttribute, btRole;
  Ref<Node> heroPosition;
  FIELDS(bgFaction, imgBase, icRarityBadge, icFaction, icAttribute, icRole, txHeroName, txHeroTitle, txRarity,
         btFaction, btAttribute, btRole, heroPosition)
};

}  // namespace qm
