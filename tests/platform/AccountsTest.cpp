/*
 * Checks when a session ends, with a clock moved by hand so that weeks pass at once.
 */
#include "platform/backend/Accounts.h"

#include <gtest/gtest.h>

#include "platform/backend/SqliteDatabase.h"

namespace qm {
namespace {

class AccountsTest : public testing::Test {
 protected:
  bool IsOpen(const Session& session) { return accounts.FindByToken(session.token).has_value(); }

  std::unique_ptr<Database> database = OpenSqliteDatabase({});
  ManualClock clock{DateTime::FromEpoch(TimeSpan::FromDays(20'000))};
  Accounts accounts{*database, clock};
};

TEST_F(AccountsTest, ASessionEndsWhenIdleAndInAnyCase) {
  const Session idle = accounts.SignUp("idle", "correct horse");
  const Session busy = accounts.SignIn("idle", "correct horse");
  EXPECT_NE(idle.token, busy.token) << "Each sign-in gets a token of its own.";
  // The lookup every ten days is the only use of the busy session, and has to keep it open until
  // the longest session is over. The idle one is not looked up until the end.
  for (TimeSpan elapsed; elapsed <= Accounts::kLongestSession; elapsed = elapsed + TimeSpan::FromDays(10)) {
    EXPECT_TRUE(IsOpen(busy));
    clock.Advance(TimeSpan::FromDays(10));
  }
  EXPECT_FALSE(IsOpen(busy));
  EXPECT_FALSE(IsOpen(idle));

  const Session fresh = accounts.SignIn("idle", "correct horse");
  clock.Advance(Accounts::kLongestIdleSession - TimeSpan::FromDays(1));
  EXPECT_TRUE(IsOpen(fresh));
  // The lookup above restarted the idle time, so it is counted from there.
  clock.Advance(Accounts::kLongestIdleSession + TimeSpan::FromDays(1));
  EXPECT_FALSE(IsOpen(fresh));
}

}  // namespace
}  // namespace qm
