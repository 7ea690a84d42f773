/*
 * Checks how a text is looked up, how the starting language is chosen and how a translation
 * service fills empty entries. The fixture lays a temporary folder over the assets, and the tests
 * write their tables there before they load a language, restart the game or run the translator.
 */
#include "foundation/localize/LocalizeManager.h"

#include <gmock/gmock.h>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/scene/Prefab.h"
#include "foundation/localize/Translator.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace qm {
namespace {

class LocalizeManagerTest : public GameTest {
 protected:
  LocalizeManagerTest() {
    // An output stream does not create missing folders, so without this the tables would silently
    // not be written.
    std::filesystem::create_directories(tables);
    Assets::AddOverlay(content.Path());
  }

  void WriteTable(LanguageID language, std::string_view json) {
    std::ofstream(tables / LocalizeManager::FileName(language)) << json;
  }

  TemporaryFolder content;
  // Built from the folder above, so it must be declared after it.
  std::filesystem::path tables = content.Path() / LocalizeManager::PATH_LOCALIZE_FILES;
};

TEST_F(LocalizeManagerTest, TranslatesCodeAndShownLabelsAndFallsBackToTheKey) {
  WriteTable(LanguageID::Russian, R"({"{0} Hours": "{0} ч", "Notice": "Внимание", "Cancel": ""})");
  // Shown before the language is loaded, which proves that labels already on screen are rewritten.
  Prefab::Define("Label", R"(<canvas><text text="Notice"/></canvas>)").Instantiate();
  LocalizeManager::LoadNewLanguage(LanguageID::Russian);
  EXPECT_EQ(Localize("{0} Hours", 8), "8 ч");
  EXPECT_EQ(LocalizeUpper("Notice"), "ВНИМАНИЕ");
  // An empty entry counts as untranslated and gives the key, just as an unknown key does.
  EXPECT_EQ(Localize("Cancel"), "Cancel");
  EXPECT_EQ(Localize("Unheard of"), "Unheard of");
  EXPECT_TRUE(IsTextShown("Внимание"));
}

TEST_F(LocalizeManagerTest, StartsInTheStoredLanguageUnlessItsTableIsMissingOrBroken) {
  WriteTable(LanguageID::Thai, "{}");
  WriteTable(LanguageID::Polish, R"({"Notice": )");
  // Restarts because the stored language is taken up when the game starts.
  const auto startsIn = [this](int stored) {
    Service<Preferences>().SetInt("LocalizeLanguage", stored);
    Restart();
    return LocalizeManager::curLanguage();
  };
  EXPECT_EQ(startsIn(11), LanguageID::Thai);
  EXPECT_EQ(startsIn(99), LanguageID::English);
  // 12 is Polish, whose table breaks off in mid-entry; the game falls back to English and logs the
  // event checked next.
  EXPECT_EQ(startsIn(12), LanguageID::English);
  EXPECT_EQ(LoggedEvents("bug_language_Polish").size(), 1u);

  const auto systemLanguage = [](std::string_view desktop) {
    Service<Desktop>().language = desktop;
    return LocalizeManager::GetLanguageID();
  };
  EXPECT_EQ(systemLanguage("tr"), LanguageID::Turkish);
  // The country is dropped here, and Portuguese is found by its language alone.
  EXPECT_EQ(systemLanguage("pt-BR"), LanguageID::Portuguese);
  EXPECT_EQ(systemLanguage("zh"), LanguageID::Chinese);
  // A desktop set to simplified or traditional Chinese names its script or country; neither is the plain language.
  EXPECT_EQ(systemLanguage("zh-CN"), LanguageID::English);
  EXPECT_EQ(systemLanguage("zh-TW"), LanguageID::English);
  EXPECT_EQ(systemLanguage("nl-NL"), LanguageID::English);
}

TEST_F(LocalizeManagerTest, MachineTranslationFillsOnlyEmptyEntriesAndRepairsTheirMarkup) {
  WriteTable(LanguageID::Vietnamese, R"({"Gold & {0}": ""})");
  WriteTable(LanguageID::Indonesian, R"({"Gold & {0}": "", "Cancel": "Batal"})");
  LoopbackServer server;
  const Translator translator(server.Url() + "/translate", "secret");
  EXPECT_EQ(translator.ScanFileAndTranslate(tables), 1) << "while the service fails";

  // The answer has the damage a translator does to markup: spaces inside the tags and braces, and
  // the colour's name translated. The loaded text must have all of it mended.
  server.Answer("/translate",
                {R"({"data": {"translations": [{"translatedText": "< color = kuning >Emas</ color> { 0 }"}]}})"});
  EXPECT_EQ(translator.ScanFileAndTranslate(tables), 0);
  EXPECT_THAT(server.LastParameters(),
              testing::IsSupersetOf({testing::Pair("q", "Gold & {0}"), testing::Pair("target", "IN")}));
  LocalizeManager::LoadNewLanguage(LanguageID::Indonesian);
  EXPECT_EQ(Localize("Gold & {0}"), "<color=yellow>Emas</color> {0}");
  // This entry was filled beforehand and keeps its text.
  EXPECT_EQ(Localize("Cancel"), "Batal");
}

}  // namespace
}  // namespace qm
