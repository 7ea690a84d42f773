#include <gmock/gmock.h>

#include "engine/core/Errors.h"

namespace {

/// A test that expects an error report takes it with `TakeErrorReports`.
class FailOnErrorReports final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& report : qm::TakeErrorReports()) ADD_FAILURE() << "Error report: " << report;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnErrorReports);  // The list takes ownership.
  return RUN_ALL_TESTS();
}
