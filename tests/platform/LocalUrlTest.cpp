#include "platform/LocalUrl.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(LocalUrlTest, KnowsAnAddressOfThisMachineByItsWholeText) {
  for (const char* url : {"http://localhost", "http://localhost:8080/", "http://127.0.0.1", "http://127.255.10.2:1/a?b",
                          "http://[::1]", "http://[::1]:99999/game/x", "http://localhost/"}) {
    EXPECT_TRUE(IsLocalHttpUrl(url)) << url;
  }
  for (const char* url :
       {"", "https://localhost", "http://localhost.example.org", "http://127.0.0.1@example.org", "http://127.0.0",
        "http://127.0.0.1234", "http://128.0.0.1", "http://localhost:", "http://localhost:80x", "http://localhost/a\nb",
        "http://localhost/\r", "http://[::1", "http://LOCALHOST", " http://localhost", "http://localhostx"}) {
    EXPECT_FALSE(IsLocalHttpUrl(url)) << url;
  }
}

}  // namespace
}  // namespace qm
