/*
 * Shows the heroes as a list of avatars and keeps a pending choice until it is confirmed. Opening
 * starts from the profile's current avatar; each click on a revealed hero changes
 * selectingAvatarId, the large preview and the marked cell. The profile itself is written by the
 * confirm button alone, so closing the popup in another way drops the choice.
 */
#include "common/widgets/Avatar.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/profile/PlayerProfile.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class ElementChangeAvatar final : public Component {
 public:
  void OnCreate() override {
    // The action is looked up at the time of the click, so a cell that is loaded again for another
    // hero runs its latest action.
    buttonComponent->OnClick(this, [this] { clickAction(); });
  }

  void Load(const HeroData& hero, bool isSelected, Callback<> onClick) {
    clickAction = std::move(onClick);
    icHero->SetPicture(hero.avatarArt());
    // A hero not yet revealed is still listed, but locked and without clicks.
    buttonComponent->interactable = HeroRoster::IsRevealedHero(hero.id);
    objLock->SetActive(!buttonComponent->interactable);
    objSelect->SetActive(isSelected);
  }

 private:
  Callback<> clickAction;

  Ref<Button> buttonComponent;
  Ref<Image> icHero;
  Ref<Node> objSelect, objLock;
  FIELDS(buttonComponent, icHero, objSelect, objLock)
};

/// Chooses the player's picture among the heroes met so far. Only the confirm button applies the choice.
class LPreferences final : public BaseUI {
 public:
  void OnCreate() override {
    btConfirm->OnClick(this, &LPreferences::ClickBtConfirm);
    groupToggle->onSelected.Connect(this, &LPreferences::OnSwitchTab);
  }

  void OnShow() override {
    groupToggle->Select(0);
    // The choice is set before the cells are created, so that the current avatar is already marked
    // when they are first loaded.
    Select(PlayerProfile::GetAvatarId());
    CreateElements();
  }

 private:
  void CreateElements() {
    // The list holds pointers into the static table, which avoids copying the heroes and leaves
    // the table's order alone when they are sorted.
    auto heroes = Mapped(StaticTable<StaticUnitData>().heroes, [](const HeroData& hero) { return &hero; });
    SortBy(heroes, &HeroData::factionType);
    // The callback owns its copy of the sorted pointers, but reads selectingAvatarId anew on each
    // refresh; that is how the mark moves.
    groupElements->Show<ElementChangeAvatar>(this, heroes.size(), [this, heroes](ElementChangeAvatar& element, int i) {
      const HeroID id = heroes[i]->id;
      element.Load(*heroes[i], id == selectingAvatarId, {this, [this, id] { Select(id); }});
    });
  }

  void Select(HeroID id) {
    selectingAvatarId = id;
    avatar->SetInfo(id, 0, false);
    groupElements->Refresh();
  }

  void OnSwitchTab(int index) {
    for (int tab = 0; Node * view : tabViews) view->SetActive(tab++ == index);
  }

  void ClickBtConfirm() {
    Close();
    PlayerProfile::ChangeAvatar(selectingAvatarId);
  }

  HeroID selectingAvatarId = HeroID::None;

  Ref<Avatar> avatar;
  Ref<ToggleGroup> groupToggle;
  std::vector<Ref<Node>> tabViews;
  Ref<ListView> groupElements;
  Ref<Button> btConfirm;
  FIELDS(avatar, groupToggle, tabViews, groupElements, btConfirm)
};

REGISTER(ElementChangeAvatar)
REGISTER(LPreferences)

}  // namespace qm
