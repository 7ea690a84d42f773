#pragma once

#include <string>
#include <vector>

#include "platform/Service.h"

namespace qm {

/// The player's desktop. This base touches nothing outside the process, which suits headless runs.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual void OpenUrl(const std::string& url) { openedUrls.push_back(url); }
  virtual void SetClipboard(const std::string& text) { clipboard = text; }
  virtual std::string Clipboard() const { return clipboard; }
  /// The language that the player prefers: its ISO 639-1 code, and its country if the desktop names one ("pt-BR").
  virtual std::string Language() const { return language; }

  std::vector<std::string> openedUrls;
  std::string language = "en";

 private:
  std::string clipboard;
};

class SdlDesktop final : public Desktop {
 public:
  /// Only web and mail addresses are passed on; an address that has not been set is ignored.
  void OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() const override;
  std::string Language() const override;
};

}  // namespace qm
