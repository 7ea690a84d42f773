#pragma once

namespace qm {

/// The screen in screen units, whatever the window's size: origin at the top left, y down.
inline constexpr float kScreenWidth = 720;
inline constexpr float kScreenHeight = 1280;

}  // namespace qm
