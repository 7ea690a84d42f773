#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/text/TextStyle.h"

namespace qm {

enum class MessageErrorType {
  DEFAULT,
  NETWORK_CONNECTION_FAILED,
  INSUFFICIENT_RESOURCES,
  NOT_ENOUGH_GEMS,
  NOT_ENOUGH_GOLD,
  NOT_ENOUGH_STAMINA,
  HERO_SLOT_FULL,
  INVALID_NAME,
  SUSPENDED_ACCOUNT,
  UPDATE_NEW_VERSION,
  SUSPENDED_ACCOUNT_AND_BLOCK_DEVICE,
  SERVER_MAINTANCE,
  CAN_NOT_USE_SKILL,
};

enum class MessageTemplateType { PURCHASE_SUCCESS, COMEBACK_TOMORROW, COMING_SOON };
enum class PrepareBattleMode { ADVENTURE, DUAL, BOSS };
enum class FadeColor { White, Black };
enum class PopupNoticeType { Yes, YesNo, YesNoClose };

/// What `UIManager::ShowNotice` shows. Name only what differs from the defaults:
/// `{.content = "Sell this gear?", .popupType = PopupNoticeType::YesNo, .yesCallback = {this, [this] { Sell(); }}}`.
struct Notice {
  std::string content = {};
  bool isLocalizeContent = true;
  PopupNoticeType popupType = PopupNoticeType::Yes;
  /// The back key closes the notice without any callback.
  bool isBackable = true;
  TextAlign textAnchor = TextAlign::Center;
  std::string title = "Notice";
  std::string labelYes = "Confirm";
  std::string labelNo = "Cancel";
  Callback<> yesCallback = {};
  Callback<> noCallback = {};
  Callback<> closeCallback = {};
};

struct ScreenOptions {
  bool isBackable = true;
  /// Kept when closed, and reused as it was left.
  bool isPoolingWhenClose = false;
  /// Drawn above the shared popups.
  bool isOverlay = false;
};

}  // namespace qm
