#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qm {

class Driver;

/// Where the screens' benchmarks play from: a new game taken on late into the story, in the lobby.
inline constexpr std::string_view kLateLobby = "newgame\nlategame\nwait 1";

/// Opens every screen from where a player opens it: for each, the first button that names it, in the lobby's views
/// (shown by tapping their footer's tab, and the pages that their own tabs show, such as the heroes' gallery) and then
/// in the screens that those open, and so on. `open` is given each
/// screen's key once its opener shows, the lobby's view or the screen, which is opened over the lobby before and closed
/// after. Openers come first, so each screen's own first opening comes before it opens another; a screen that no
/// button names opens from the lobby's campaign view. Begins in the lobby.
void OpenFromEachOpener(Driver& driver, const std::function<void(const std::string& key)>& open);

/// The main thread's processor time, which the machine's other work does not lengthen.
double ThreadMilliseconds();

}  // namespace qm
