#include "ScreenOpeners.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// A page of a lobby's view that a tab of the view shows, whose buttons are made as it first shows.
struct LobbyPage {
  std::string_view view, page, tab;
  /// The tab of the page that the view shows first.
  std::string_view firstTab;
};

constexpr LobbyPage kLobbyPages[] = {{"heroes", "gallery", "tabGallery", "tabInventory"}};

/// Where a screen opens from in play: a view of the lobby, or a page of one, or another screen, whose buttons name it.
struct Opener {
  std::string lobbyView;
  const LobbyPage* page = nullptr;
  std::string screen;
};

/// The lobby's view that shows what lies outside its views, and where a screen that no button names opens from.
constexpr std::string_view kLobbyOutsideViews = "campaign";

/// The lobby's views, each shown by the footer's tab of its name.
constexpr std::string_view kLobbyViews[] = {"town", "challenge", "campaign", "heroes", "merchant"};

/// What the buttons under the node name, hidden ones too, in their order.
void AddOpened(const Node& node, std::vector<std::string>& keys) {
  if (const Button* button = node.Get<Button>()) keys.insert(keys.end(), button->opens.begin(), button->opens.end());
  for (const auto& child : node.Children()) AddOpened(*child, keys);
}

Node* FindNamed(Node& node, std::string_view name) {
  if (node.Name() == name) return &node;
  for (const auto& child : node.Children()) {
    if (Node* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

/// Each screen's opener, the lobby's first and then those of the screens that they open, in the order in which a
/// player reaches them.
std::vector<std::pair<std::string, Opener>> OpenersOfEveryScreen() {
  std::vector<std::pair<std::string, Opener>> routes;
  std::set<std::string> routed;
  std::deque<std::string> reached;
  const auto reach = [&](const std::vector<std::string>& keys, const Opener& opener) {
    for (const std::string& key : keys) {
      if (!UIManager::HasScreen(key) || !routed.insert(key).second) continue;
      routes.emplace_back(key, opener);
      reached.push_back(key);
    }
  };
  Node* lobby = FindNamed(World::SceneRoot(), "lobby");
  for (const auto& part : lobby->Children()) {
    const bool isView = std::ranges::find(kLobbyViews, part->Name()) != std::end(kLobbyViews);
    // What a page names opens from that page, shown by its tab, rather than from the page that the view shows first.
    for (const LobbyPage& page : kLobbyPages) {
      if (page.view != part->Name()) continue;
      std::vector<std::string> keys;
      AddOpened(*FindNamed(*part, page.page), keys);
      reach(keys, {std::string(page.view), &page, {}});
    }
    std::vector<std::string> keys;
    AddOpened(*part, keys);
    reach(keys, {std::string(isView ? part->Name() : kLobbyOutsideViews), nullptr, {}});
  }
  for (; !reached.empty(); reached.pop_front()) {
    Node& copy = Prefab("UI/" + reached.front()).InstantiateHidden(World::HiddenRoot());
    std::vector<std::string> keys;
    AddOpened(copy, keys);
    copy.Destroy();
    reach(keys, {{}, nullptr, reached.front()});
  }
  for (const std::string& key : Sight::ScreenKeys()) reach({key}, {std::string(kLobbyOutsideViews), nullptr, {}});
  return routes;
}

void ShowLobbyView(Driver& driver, std::string_view view) {
  std::string tab = "tab" + std::string(view);
  tab[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(tab[3])));
  driver.Run("tap " + tab);
}

}  // namespace

void OpenFromEachOpener(Driver& driver, const std::function<void(const std::string& key)>& open) {
  std::string shownView(kLobbyOutsideViews);
  // Each page once, so that the buttons that it makes as it first shows name what they open.
  for (const LobbyPage& page : kLobbyPages) {
    ShowLobbyView(driver, page.view);
    driver.Run("tap " + std::string(page.tab) + "\ntap " + std::string(page.firstTab));
  }
  ShowLobbyView(driver, shownView);
  for (const auto& [key, opener] : OpenersOfEveryScreen()) {
    const std::string& view = opener.lobbyView.empty() ? shownView : opener.lobbyView;
    if (view != shownView) ShowLobbyView(driver, shownView = view);
    if (opener.page) driver.Run("tap " + std::string(opener.page->tab));
    const Ref<BaseUI> openerScreen = opener.screen.empty() ? nullptr : UIManager::LoadUI(opener.screen);
    open(key);
    if (openerScreen) openerScreen->BaseUI::Close();
    if (opener.page) driver.Run("tap " + std::string(opener.page->firstTab));
  }
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace qm
