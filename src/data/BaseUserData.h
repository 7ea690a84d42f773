#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/localize/Localize.h"

/// Makes a part of the save known, in its own file: `REGISTER_SAVE_PART(UserAdData, 100, "ads", "key_user_ads",
/// "load_ads_error", Localizable("Advertisement"))`. The parts are loaded, validated, stored and rolled over in the
/// order of their places. A part is stored under its key, and under its name in a whole-save document; the load error
/// is what the log says of a text that cannot be read, and the title what the player is told of it. Never change a key
/// or a name, and never move a part to another place.
#define REGISTER_SAVE_PART(Class, place, name, key, loadError, title)             \
  REGISTER(Class)                                                                 \
  [[maybe_unused]] static const bool kIsSavePart##Class =                         \
      ::qm::RegisterSavePart({&typeid(Class), place, name, key, loadError, title, \
                              []() -> std::shared_ptr<::qm::BaseUserData> { return std::make_shared<Class>(); }});

namespace qm {

class BaseUserData;

/// How one part of the save is made and stored.
struct SavePartKind {
  const std::type_info* type;
  int place;
  std::string_view name;
  std::string_view key;
  std::string_view loadError;
  /// In English, for `Localize`.
  std::string_view title;
  std::shared_ptr<BaseUserData> (*make)();
};

bool RegisterSavePart(const SavePartKind& kind);
/// Every part, in the order of their places.
const std::vector<SavePartKind>& SavePartKinds();
/// The position of the part of that type in `SavePartKinds`.
int SavePartIndex(const std::type_info& type);
/// The part at that position in the save of this run.
BaseUserData& CurrentSavePart(int index);

/// A part of the save, stored as one JSON text of its `FIELDS`. Whatever changes a part sets `isDataChanged`.
/// Every part needs its `REGISTER_SAVE_PART`.
class BaseUserData : public Polymorphic {
 public:
  bool isDataChanged = false;
  /// The text that was loaded could not be read whole, and was copied aside.
  bool isTextSetAside = false;

  std::string_view GetDataKey() const;
  /// Hands the text to the preferences, which the caller flushes. False if there was nothing to write.
  bool Save(bool forceSave);
  /// Copies the stored text to a key of its own, before a repair that loses some of it.
  void SetStoredTextAside();

  /// Fills a part of which nothing was stored.
  virtual void InitData() {}
  /// Repairs the part once all parts are loaded.
  virtual void ValidateData() {}

  virtual void RefreshNewDay() { isDataChanged = true; }
  virtual void RefreshNewWeek() { isDataChanged = true; }
  virtual void RefreshNewMonth() { isDataChanged = true; }
  virtual void RefreshNewYear() { isDataChanged = true; }

 protected:
  /// The game never stores a quantity below zero, so one that was loaded is dropped, and the text that held it kept.
  template <class Quantities>
  void DropNegativeQuantities(Quantities& quantities) {
    const auto isNegative = [](const auto& entry) { return entry.second < 0; };
    if (std::ranges::none_of(quantities, isNegative)) return;
    SetStoredTextAside();
    quantities.EraseIf(isNegative);
    isDataChanged = true;
  }
};

/// That part of the save of this run: `SavePart<UserCampaignData>().stageId`. It needs only the part's header.
template <class Part>
Part& SavePart() {
  static const int index = SavePartIndex(typeid(Part));
  return static_cast<Part&>(CurrentSavePart(index));
}

}  // namespace qm
