#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/core/Assets.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Toggle.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class EveryScreenTest : public GameTest {
 protected:
  /// On a day when the shipped events run (they begin on 26 December 2026), so that the lobby's event buttons and the
  /// events' screens are seen too; the events are looked at when the game is started.
  EveryScreenTest() {
    RestartUnloaded();
    Driver().Run("newgame");
    SkipTime(TimeSpan::FromHours(kHoursToARunningEvent));
    RestartUnloaded();
    Driver().Run("newgame");
  }

  /// From the fixture's start to 10 January 2027, noon.
  static constexpr double kHoursToARunningEvent = 16056;

  static void Speak(LanguageID language) { Driver().Run("language " + ToString(language)); }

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

/// How wide all its texts are on one line, so that widely written scripts count as much as long words.
float WidthOfTexts(LanguageID language) {
  const std::string path = std::string(LocalizeManager::PATH_LOCALIZE_FILES) + LocalizeManager::FileName(language);
  float width = 0;
  TextBlock block;
  for (const auto& [key, text] : LocalizeManager::ParseTable(Assets::Read(path)).value_or(LanguageTable())) {
    block.SetText(text.empty() ? key : text);
    width += block.Size().x;
  }
  return width;
}

/// The language whose texts take the most room; English when no other has a table.
LanguageID LongestLanguage() {
  LanguageID longest = LanguageID::English;
  float widest = 0;
  for (LanguageID language : EnumValues<LanguageID>()) {
    if (!LocalizeManager::HasTable(language)) continue;
    if (const float width = WidthOfTexts(language); width > widest)
      std::tie(longest, widest) = std::pair(language, width);
  }
  return longest;
}

/// Late in the game the numbers and names are at their widest, so that save is tried in the longest language only.
TEST_F(EveryScreenTest, FitsOnALateGameSaveInTheLongestLanguage) {
  const LanguageID longest = LongestLanguage();
  SCOPED_TRACE(ToString(longest));
  Driver().Run("lategame");
  Speak(longest);
  AuditAll();
}

class EveryScreenInLanguageTest : public EveryScreenTest, public testing::WithParamInterface<LanguageID> {};

TEST_P(EveryScreenInLanguageTest, FitsOnANewSave) {
  if (!LocalizeManager::HasTable(GetParam())) GTEST_SKIP() << "English, tried above, stands in for it";
  Speak(GetParam());
  AuditAll();
}

/// Late in the game the chest, the offers' countdowns and the widest numbers and names show, so each language is tried
/// there too.
TEST_P(EveryScreenInLanguageTest, FitsOnALateGameSave) {
  Driver().Run("lategame");
  Speak(GetParam());
  AuditAll();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenInLanguageTest,
                         testing::ValuesIn(Filtered(EnumValues<LanguageID>(),
                                                    [](LanguageID language) {
                                                      return language != LanguageID::English;
                                                    })),
                         [](const auto& language) { return ToString(language.param); });

}  // namespace

}  // namespace qm
