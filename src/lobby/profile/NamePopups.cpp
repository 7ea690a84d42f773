/*
 * Holds the two popups in which the player enters a name, built on a shared base with the text
 * field, the random button and the checks. Both follow the same path: a click validates the field,
 * and only a valid name reaches TakeName, which closes the popup and writes the profile. The
 * renaming popup puts a payment between these two steps when the change is not free.
 */
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "data/shop/InAppPrice.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/AudioManager.h"
#include "foundation/enums/ItemType.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// An empty name also counts as a number, because no character other than a digit is found.
bool IsNumber(std::string_view name) { return name.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

/// A field for the player's name, and a die that fills it.
class NamePopup : public BaseUI {
 public:
  // Subclasses that override this must call it, or the random button does nothing.
  void OnCreate() override { btRandom->OnClick(this, &NamePopup::ClickBtRandom); }

 protected:
  void ClickBtRandom() { inputFieldName->SetText(GameUtils::GetRandomName()); }

  /// A refusal tells the player why.
  bool IsValid() const {
    const std::string& name = inputFieldName->GetText();
    // A name of digits alone, such as 2024, is refused here; Ann7 goes on to the nickname check.
    // An empty name fails the first test and gets its own message below.
    if (!IsNumber(name) && GameUtils::IsValidNickName(name)) return true;
    if (name.empty()) {
      UIManager::ShowToastMessage("Please enter your nickname");
      AudioManager::PlaySfx(SoundType::Error);
    } else {
      UIManager::ShowToastMessageError(MessageErrorType::INVALID_NAME);
    }
    return false;
  }

  void TakeName() {
    Close();
    PlayerProfile::SetName(inputFieldName->GetText());
  }

 private:
  Ref<TextInput> inputFieldName;
  Ref<Button> btRandom;
  FIELDS(inputFieldName, btRandom)
};

/// Asks for a first name, and suggests one.
class LCreateName final : public NamePopup {
 public:
  void OnCreate() override {
    NamePopup::OnCreate();
    btConfirm->OnClick(this, [this] {
      if (IsValid()) TakeName();
    });
  }

  // The field starts with a random name, so the player can confirm at once.
  void OnShow() override { ClickBtRandom(); }

 private:
  Ref<Button> btConfirm;
  FIELDS(btConfirm)
};

/// Renames the player: once for free, and then for crystals.
class LChangeName final : public NamePopup {
 public:
  void OnCreate() override {
    NamePopup::OnCreate();
    btFree->OnClick(this, &LChangeName::ClickBtConfirm);
    btBuyTicket->OnClick(this, &LChangeName::ClickBtBuyTicket);
    txPriceTicket->SetText(std::to_string(priceCrystal()));
  }

  void OnShow() override { ReloadButtons(); }

 private:
  // Exactly one of the two buttons is visible, so the handler that runs depends on whether the
  // change is free.
  void ReloadButtons() {
    const bool isFree = PlayerProfile::IsChangeNameFree();
    noteFree->SetActive(isFree);
    btFree->SetActive(isFree);
    btBuyTicket->SetActive(!isFree);
  }

  // The label, the balance check and the charge all take the price from here, so they cannot drift
  // apart in the code.
  static int priceCrystal() { return VipUtils::GetValueByPrice(InAppPrice::USD_1); }

  void ClickBtConfirm() {
    if (IsValid()) ChangeNameDone();
  }

  void ClickBtBuyTicket() {
    // Checked before any payment, so a refused name costs nothing.
    if (!IsValid()) return;
    // A balance equal to the price is enough. With less, the crystal shop opens and this popup
    // keeps the typed name.
    if (ItemUtils::GetQuantityHave(ItemType::CRYSTAL) < priceCrystal()) {
      UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
      UIManager::LoadUI(UIKey::SHOP_CRYSTAL);
      return;
    }
    ItemUtils::Consume(ItemType::CRYSTAL, priceCrystal(), "change_name");
    ChangeNameDone();
  }

  void ChangeNameDone() {
    UIManager::ShowToastMessage("Change name successfully");
    TakeName();
  }

  Ref<Button> btFree, btBuyTicket;
  Ref<Text> txPriceTicket;
  Ref<Node> noteFree;
  FIELDS(btFree, btBuyTicket, txPriceTicket, noteFree)
};

REGISTER(LCreateName)
REGISTER(LChangeName)

}  // namespace qm
