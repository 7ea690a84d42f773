#pragma once

#include <map>
#include <string>

#include "platform/Preferences.h"

namespace qm {

/// A disk that fills up and is cleared again: while `failure` is set, it stores nothing.
class FillingDisk final : public Preferences {
 public:
  FlushFailure Store(const Changes& changes) override {
    if (failure != FlushFailure::None) return failure;
    for (const auto& [key, value] : changes) stored[key] = value.value_or("");
    return FlushFailure::None;
  }
  FlushFailure failure = FlushFailure::None;
  std::map<std::string, std::string> stored;
};

}  // namespace qm
