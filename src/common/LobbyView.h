#pragma once

#include "engine/core/Enum.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

NAMED_ENUM(LobbyTab, Town, Challenge, Campaign, Hero, Merchant);

/// What a footer tab of the lobby shows; the features write their own. `EventID::OpenLobbyTab` brings one to the
/// front, and the back key leads from it to the campaign.
class LobbyView : public BaseUI {
 public:
  void Back() override;
};

}  // namespace qm
