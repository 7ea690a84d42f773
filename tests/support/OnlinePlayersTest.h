#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "driver/Driver.h"
#include "engine/core/Format.h"
#include "engine/text/RichText.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "platform/backend/Backend.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

namespace qm {

/// Players of one server, each on a device of their own, far enough in the campaign for every challenge mode.
class OnlinePlayersTest : public GameTest {
 protected:
  OnlinePlayersTest() : server({"--data-dir", serverFolder.Path()}) {
    // The server keeps the seasons by its own clock, so the devices' clocks begin on its day, at noon.
    game.reset();
    options.startTime = Backend::SystemTime().UtcNow().Date().AddHours(12);
    options.serverUrl = server.Url();
    Restart();
  }
  ~OnlinePlayersTest() override { game.reset(); }

  /// Runs the game until the operation answers, and gives the answer's last value.
  template <class... Args, class Begin>
  auto Await(Begin begin) {
    std::optional<std::tuple<std::remove_cvref_t<Args>...>> answer;
    begin(Callback<Args...>(Owner::Forever(), [&](Args... args) { answer.emplace(args...); }));
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return std::get<sizeof...(Args) - 1>(answer.value());
  }

  /// A new game on a new device, signed in with a new account, with three heroes of `level`.
  void NewPlayer(std::string_view name, int level) {
    devices.emplace_back();
    options.dataFolder = devices.back().Path();
    Restart();
    Driver().Run(
        Format("newgame\nstage 320\nhero Bella Legendary {1}\nhero Kenji Legendary {1}\nhero Lucius Legendary {1}\n"
               "open ui_settings\ntap btLoginFacebook\ntap inputAccountName\ntype \"{0}\"\ntap inputPassword\n"
               "type \"long enough\"\ntap btCreateAccount\ntap ui_create_name/inputFieldName\ntype \"{0}\"\n"
               "tap ui_create_name/btConfirm\nuntil btLogout\ntap btClose",
               name, level));
  }
  /// Back on the device of the first player, who is still signed in there.
  void FirstPlayer() {
    options.dataFolder = devices.front().Path();
    Restart();
  }
  /// Empty when no such text is shown.
  static std::string ShownText(std::string_view path) {
    Text* text = dynamic_cast<Text*>(Interface::Find(path));
    return text ? PlainText(text->GetText()) : "";
  }

  const TemporaryFolder serverFolder;
  TestServer server;
  std::list<TemporaryFolder> devices;
};

}  // namespace qm
