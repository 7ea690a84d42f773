#pragma once

#include <filesystem>
#include <string>

#include "foundation/localize/LocalizeManager.h"

namespace qm {

/// An authoring aid that the game never runs: it asks a machine-translation service for the missing translations.
/// Its calls wait for the service.
class Translator {
 public:
  Translator(std::string serviceUrl, std::string accessKey)
      : serviceUrl(std::move(serviceUrl)), accessKey(std::move(accessKey)) {}

  /// Empty when the service fails.
  std::string Translate(const std::string& text, LanguageID language) const;
  /// Fills the empty entries of the tables in `folder`. English and Vietnamese are written by hand and left alone.
  /// Returns how many entries are still empty.
  int ScanFileAndTranslate(const std::filesystem::path& folder) const;

 private:
  int TranslateFile(const std::filesystem::path& file, LanguageID language) const;

  std::string serviceUrl;
  std::string accessKey;
};

}  // namespace qm
