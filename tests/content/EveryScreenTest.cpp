#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/core/Assets.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class EveryScreenTest : public GameTest {
 protected:
  EveryScreenTest() {
    RestartUnloaded();
    Driver().Run("newgame");
  }

  void AuditAll() {
    for (LobbyTab tab : EnumValues<LobbyTab>()) {
      SCOPED_TRACE(ToString(tab));
      LobbyManager::Instance().OpenMenu(tab);
      AuditWithTabs(&LobbyManager::Instance().GetView(tab));
    }
    LobbyManager::Instance().OpenMenu(LobbyTab::Campaign);
    for (const std::string& key : Sight::ScreenKeys()) {
      SCOPED_TRACE(key);
      const Ref<BaseUI> screen = UIManager::LoadUI(key);
      AuditWithTabs(screen);
      if (screen) screen->BaseUI::Close();
      Step();
    }
  }

 private:
  void Audit() {
    RunFor(0.5f);
    for (const std::string& fault : Sight::AuditLayout()) {
      if (reported.insert(fault).second) ADD_FAILURE() << fault;
    }
  }

  void AuditWithTabs(Ref<BaseUI> screen) {
    Audit();
    if (!screen) return;
    const auto toRef = [](ToggleGroup* tabs) { return Ref(tabs); };
    for (const Ref<ToggleGroup>& tabs : Mapped(screen->GetNode().GetAllInChildren<ToggleGroup>(), toRef)) {
      for (int index = 0; tabs && index < Count(tabs->Toggles()); ++index) {
        if (Toggle* tab = tabs->Toggles()[index]; tab->IsActive() && !tab->IsOn()) {
          tab->SetOn(true);
          Audit();
        }
      }
    }
  }

  /// A fault of the lobby would be seen again behind each popup.
  std::set<std::string> reported;
};

TEST_F(EveryScreenTest, FitsOnANewSave) { AuditAll(); }

TEST_F(EveryScreenTest, FitsOnALateGameSave) {
  Driver().Run("lategame");
  AuditAll();
}

}  // namespace

}  // namespace qm
