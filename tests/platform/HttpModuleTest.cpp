#include "platform/HttpModule.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class HttpModuleTest : public testing::Test {
 protected:
  HttpModuleTest() { server.Answer("/ping", {.body = "pong"}); }

  HttpResponse Ping(const HttpModule& module) {
    return module.Perform({.url = server.Url() + "/ping"}, std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }

  LoopbackServer server;
  TemporaryFolder folder;
};

TEST_F(HttpModuleTest, AModuleThatDoesNotLoadLeavesEveryRequestUnanswered) {
  const std::filesystem::path notAModule = folder.Path() / HttpModule::kFileName;
  std::ofstream(notAModule) << "not a module";
  const HttpModule module({folder.Path() / "missing" / HttpModule::kFileName, notAModule});

  EXPECT_THAT(module.Failure(), AllOf(HasSubstr("missing/quillmoor-http.so"), HasSubstr("; " + notAModule.string())));
  const HttpResponse response = Ping(module);
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.body, "");
}

TEST_F(HttpModuleTest, TheFirstPlaceThatHoldsAModuleIsTaken) {
  const HttpModule module({folder.Path() / HttpModule::kFileName, Assets::ProgramFolder() / HttpModule::kFileName});

  EXPECT_EQ(module.Failure(), "");
  const HttpResponse response = Ping(module);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "pong");
}

}  // namespace
}  // namespace qm
