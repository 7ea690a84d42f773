#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/enums/TutorialType.h"
#include "platform/DateTime.h"

namespace qm {

class Button;
class Text;
class Widget;

/// The picture that leads to a challenge mode, with today's entries and the time that its period has left.
/// The six kinds are in the .cpp file.
class BaseBannerChallenge : public Component {
 public:
  void OnCreate() override;
  virtual void Reload();
  /// The dot shows while entries are left.
  bool CheckNotify();

 protected:
  struct Entries {
    int left = 0;
    int limit = 0;
  };

  static Entries EntriesOf(GameMode mode, int played);
  virtual Entries CountEntries() const { return EntriesOf(mode, GetDailyPlayed()); }
  virtual int GetDailyPlayed() const;
  virtual std::string EntryLabel() const;
  virtual int stageUnlock() const;
  virtual std::optional<TimeSpan> TimeLeft() const { return std::nullopt; }
  virtual void Open() const;
  /// What a tester's reset button does, where the banner has one.
  virtual void ResetProgress() const {}

 private:
  bool isUnlocked() const;
  void OnClick();

  GameMode mode = GameMode::Arena;
  HandNavigationType handType = HandNavigationType::None;
  /// While this one runs, a tap only advances it.
  TutorialType tutorial = TutorialType::None;
  Ref<Widget> ModeImage;
  Ref<Text> TxEntry, TxUnlock, TxTime;
  Ref<Node> Notify;
  OptionalRef<Button> btReset;
  FIELDS(mode, handType, tutorial, ModeImage, TxEntry, TxUnlock, TxTime, Notify, btReset)
};

}  // namespace qm
