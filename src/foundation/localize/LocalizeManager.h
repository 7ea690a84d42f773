#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "foundation/Singleton.h"
#include "foundation/localize/Localize.h"

namespace qm {

NAMED_ENUM(LanguageID, English, Vietnamese, Korean, Russian, Chinese, Japanese, French, German, Portuguese, Italian,
           Indonesian, Thai, Polish, Spanish, Turkish);

/// Translations by their English text.
using LanguageTable = std::map<std::string, std::string, std::less<>>;

/// Holds the table of the player's language. Most code needs only `Localize`.
class LocalizeManager final : public Singleton<LocalizeManager> {
 public:
  static constexpr std::string_view DATA_KEY_LANGUAGE = "LocalizeLanguage";
  static constexpr std::string_view PATH_LOCALIZE_FILES = "Json/Localize/Languages/";
  static constexpr std::string_view PATH_ADDITIONAL_FILES = "Json/Localize/Categories/";
  static constexpr LanguageID defaultLanguage = LanguageID::English;

  /// A missing or empty translation gives the key.
  static std::string GetLocalizeText(std::string_view key, bool isToUpper = false);
  /// A missing or broken table gives English. Storing the choice and posting `ChangeLanguage` is up to the caller.
  static void LoadNewLanguage(LanguageID newLanguage);
  /// As the player chooses it: loaded, and stored for the next starts even when its table fails to load, so that a
  /// later start falls back again. False on that failure. Posting `ChangeLanguage` is up to the caller.
  static bool ChooseLanguage(LanguageID chosen);
  static bool HasTable(LanguageID language);
  static LanguageID curLanguage() { return Instance().language; }
  /// The desktop's language.
  static LanguageID GetLanguageID();

  /// "ru".
  static std::string_view IsoCode(LanguageID language);
  /// "3-Russian.json".
  static std::string FileName(LanguageID language);
  /// None unless the text is a JSON object of texts.
  static std::optional<LanguageTable> ParseTable(std::string_view json);

 protected:
  void OnCreate() override;

 private:
  void LoadDefaultLanguage();
  static std::optional<LanguageTable> ReadTable(LanguageID language);
  std::string_view Lookup(std::string_view key) const;

  /// English texts are their own keys, so this serves only to log those that nobody collected.
  LanguageTable defaultDictionary;
  LanguageTable curDictionary;
  LanguageID language = defaultLanguage;
};

}  // namespace qm
