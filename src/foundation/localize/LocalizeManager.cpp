/*
 * Turns English texts into the player's language. At creation the manager reads the stored choice,
 * or else the desktop's language, and loads that table into `curDictionary`; each later lookup
 * goes through there and falls back to the key itself. English has no table loaded for display,
 * because its texts are the keys. Loading a language also replaces the translator of the labels,
 * so text on show follows the change.
 */
#include "foundation/localize/LocalizeManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Assets.h"
#include "engine/text/TextBlock.h"
#include "engine/text/UpperCase.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

/// In the order of `LanguageID`.
constexpr std::array<std::string_view, 15> kIsoCodes = {"en", "vi", "ko", "ru", "zh", "ja", "fr", "de",
                                                        "pt", "it", "id", "th", "pl", "es", "tr"};

// Russian gives "Json/Localize/Languages/3-Russian.json".
std::string PathOf(LanguageID language) {
  return std::string(LocalizeManager::PATH_LOCALIZE_FILES) + LocalizeManager::FileName(language);
}

}  // namespace

std::string Localize(std::string_view key) { return LocalizeManager::GetLocalizeText(key); }

std::string LocalizeUpper(std::string_view key) { return LocalizeManager::GetLocalizeText(key, true); }

// Without a manager, or for an empty key, the key itself is the text. Upper case is applied after
// the lookup, so the key must be passed in its original case.
std::string LocalizeManager::GetLocalizeText(std::string_view key, bool isToUpper) {
  const std::string_view text = Exists() && !key.empty() ? Instance().Lookup(key) : key;
  return isToUpper ? UpperCase(text) : std::string(text);
}

void LocalizeManager::LoadNewLanguage(LanguageID newLanguage) {
  LocalizeManager& manager = Instance();
  std::optional<LanguageTable> table = newLanguage == defaultLanguage ? std::nullopt : ReadTable(newLanguage);
  // `language` follows the table that was really loaded, not the one asked for. After a failed
  // read it is English, with an empty dictionary.
  manager.language = table ? newLanguage : defaultLanguage;
  manager.curDictionary = std::move(table).value_or(LanguageTable());
  TextBlock::UseJapaneseForms(manager.language == LanguageID::Japanese);
  // Every label on show, in any scene, takes the new language at once.
  Text::SetTranslator([](std::string_view key) { return Localize(key); });
}

bool LocalizeManager::ChooseLanguage(LanguageID chosen) {
  LoadNewLanguage(chosen);
  // Stores what was chosen, not `curLanguage()`, which may be the fallback.
  Service<Preferences>().SetInt(DATA_KEY_LANGUAGE, ToInt(chosen));
  return curLanguage() == chosen;
}

LanguageID LocalizeManager::GetLanguageID() {
  const std::string tag = Service<Desktop>().Language();
  // "en-US" becomes "en". Without a hyphen `find` gives `npos`, and the whole tag is kept.
  const std::string_view language = std::string_view(tag).substr(0, tag.find('-'));
  // Simplified and traditional Chinese are languages of their own, which the game does not speak.
  if (language == "zh" && language != tag) return defaultLanguage;
  const auto found = std::ranges::find(kIsoCodes, language);
  // The position in `kIsoCodes` is the enum's value: "ru" is at index 3, which is Russian. A
  // language added to one list must be added at the same place in the other.
  return found == kIsoCodes.end() ? defaultLanguage : static_cast<LanguageID>(found - kIsoCodes.begin());
}

std::string_view LocalizeManager::IsoCode(LanguageID language) { return kIsoCodes.at(ToInt(language)); }

std::string LocalizeManager::FileName(LanguageID language) { return Format("{0}-{1}.json", ToInt(language), language); }

std::optional<LanguageTable> LocalizeManager::ParseTable(std::string_view json) {
  const std::optional<Json> parsed = Json::TryParse(json);
  if (!parsed || !parsed->IsObject()) return std::nullopt;
  LanguageTable table;
  for (const auto& [key, value] : parsed->AsObject()) {
    // A single value that is not a text rejects the whole table, not just its entry.
    if (!value.IsString()) return std::nullopt;
    table.emplace(key, value.AsString());
  }
  return table;
}

bool LocalizeManager::HasTable(LanguageID language) { return Assets::Exists(PathOf(language)); }

void LocalizeManager::OnCreate() {
  // The default dictionary serves only the log, so it is read only when debugging is on.
  if (DebugCustom::IsEnabled()) LoadDefaultLanguage();
  LoadNewLanguage(static_cast<LanguageID>(Service<Preferences>().GetInt(DATA_KEY_LANGUAGE, ToInt(GetLanguageID()))));
}

void LocalizeManager::LoadDefaultLanguage() {
  if (!HasTable(defaultLanguage)) return DebugCustom::LogError("Default language text file not found");
  defaultDictionary = ReadTable(defaultLanguage).value_or(LanguageTable());
  for (const std::string& path : Assets::List(PATH_ADDITIONAL_FILES, ".json")) {
    for (const auto& [key, text] : ParseTable(Assets::Read(path)).value_or(LanguageTable())) {
      // `emplace` keeps the first text of a key; a later duplicate is only reported.
      if (!defaultDictionary.emplace(key, text).second) DebugCustom::LogWarning("Exists key={0}", key);
    }
  }
}

std::optional<LanguageTable> LocalizeManager::ReadTable(LanguageID language) {
  const std::string path = PathOf(language);
  DebugCustom::Log("LoadLanguage={0}, Path={1}", language, path);
  if (!Assets::Exists(path)) {
    DebugCustom::LogError("Language JSON file not found!");
    return std::nullopt;
  }
  std::optional<LanguageTable> table = ParseTable(Assets::Read(path));
  if (!table) FirebaseAnalyticsHelper::LogEvent("bug_language_" + ToString(language));
  return table;
}

// The result points into `key` or into `curDictionary`, so it must be copied before the key goes
// away or another language is loaded. `GetLocalizeText` does so.
std::string_view LocalizeManager::Lookup(std::string_view key) const {
  if (!defaultDictionary.contains(key)) DebugCustom::Log("Not implement key={0}", key);
  const auto found = curDictionary.find(key);
  return found == curDictionary.end() || found->second.empty() ? key : found->second;
}

}  // namespace qm
