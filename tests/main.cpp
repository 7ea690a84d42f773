#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace {

/// A test that expects an error report takes it with `TakeErrorReports`.
class FailOnErrorReports final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& report : qm::TakeErrorReports()) ADD_FAILURE() << "Error report: " << report;
  }
};

struct Share {
  int index = 0;
  int count = 0;
};

constexpr std::string_view kShareFlag = "--suite-share=";

/// Reads `--suite-share=I/N`, I counting from 1. A share of 1/1 is all the suites.
std::optional<Share> ShareAsked(int argc, char** argv) {
  Share share{1, 1};
  for (int i = 1; i < argc; ++i) {
    if (!std::string_view(argv[i]).starts_with(kShareFlag)) continue;
    if (std::sscanf(argv[i] + kShareFlag.size(), "%d/%d", &share.index, &share.count) != 2 || share.count < 1 ||
        share.index < 1 || share.index > share.count) {
      return std::nullopt;
    }
  }
  return share;
}

/// Runs only one of that many shares of the test suites. The suites are shuffled by the run's seed and each goes,
/// whole, to the share that holds the fewest tests so far: so the shares are about as long, each seed deals them
/// differently, and the tests of a suite, which are the likeliest to touch the same state, still run in one process.
void KeepOnlyTheShare(Share share) {
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  std::vector<int> suites(static_cast<size_t>(tests.total_test_suite_count()));
  std::iota(suites.begin(), suites.end(), 0);
  std::mt19937 random(static_cast<std::mt19937::result_type>(GTEST_FLAG_GET(random_seed)));
  std::shuffle(suites.begin(), suites.end(), random);
  std::vector<int> testsIn(static_cast<size_t>(share.count));
  std::string filter;
  for (const int suite : suites) {
    const testing::TestSuite& found = *tests.GetTestSuite(suite);
    const auto fewest = std::ranges::min_element(testsIn);
    *fewest += found.total_test_count();
    if (fewest - testsIn.begin() != share.index - 1) continue;
    filter += (filter.empty() ? "" : ":") + std::string(found.name()) + ".*";
  }
  GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const std::optional<Share> share = ShareAsked(argc, argv);
  if (!share || (share->count > 1 && GTEST_FLAG_GET(filter) != "*")) {
    std::fprintf(stderr, "%.*sI/N takes I from 1 to N, and no --gtest_filter.\n", static_cast<int>(kShareFlag.size()),
                 kShareFlag.data());
    return 2;
  }
  if (share->count > 1) KeepOnlyTheShare(*share);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnErrorReports);  // The list takes ownership.
  return RUN_ALL_TESTS();
}
