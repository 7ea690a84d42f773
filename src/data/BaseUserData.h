#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace qm {

/// A part of the save, stored as one JSON text of its `FIELDS`. Whatever changes a part sets `isDataChanged`.
/// Every part needs its `REGISTER`.
class BaseUserData : public Polymorphic {
 public:
  bool isDataChanged = false;

  virtual std::string_view GetDataKey() const = 0;
  /// Hands the text to the preferences, which the caller flushes. False if there was nothing to write.
  bool Save(bool forceSave);
  /// Copies the stored text to a key of its own, before a repair that loses some of it.
  void SetStoredTextAside() const;

  /// Fills a part of which nothing was stored.
  virtual void InitData() {}
  /// Repairs the part once all parts are loaded.
  virtual void ValidateData() {}

  virtual void RefreshNewDay() { isDataChanged = true; }
  virtual void RefreshNewWeek() { isDataChanged = true; }
  virtual void RefreshNewMonth() { isDataChanged = true; }
  virtual void RefreshNewYear() { isDataChanged = true; }
};

}  // namespace qm
