/*
 * Declares a tab of the lobby footer; Init must come first, as it sets the index by which the
 * stage, the news and the highlight are chosen.
 */
#pragma once

#include "foundation/enums/HandNavigationType.h"
#include "lobby/LobbyManager.h"

namespace qm {

class LobbyFooterTab final : public Component {
 public:
  void Init(LobbyTab tab, Callback<LobbyTab> clickAction);
  void CheckNotify();
  void Highlight(bool isOn);
  int stageUnlock() const;

  LobbyTab index = LobbyTab::Campaign;

 private:
  bool HasNews() const;

  HandNavigationType handType = HandNavigationType::None;
  Ref<Node> objLock;
  Ref<Node> objHighlight;
  Ref<Node> objPlain;
  Ref<Node> objNotify;
  FIELDS(handType, objLock, objHighlight, objPlain, objNotify)
};

}  // namespace qm
