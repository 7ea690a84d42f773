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
  /// The page that the view shows first once its tab is tapped, where its pages are hidden until it shows one, so that
  /// the lobby can expect what that page's buttons open while another view shows; none by default.
  virtual const Node* FirstPage() const { return nullptr; }
};

}  // namespace qm
