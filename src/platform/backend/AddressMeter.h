#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/Clock.h"

namespace qm {

/// Lets each address, or other key, do something a few times at once, then once in so long: a bucket of tries that
/// refills.
class AddressMeter {
 public:
  AddressMeter(const Clock& clock, int burst, TimeSpan refill) : clock(clock), burst(burst), refill(refill) {}

  /// Takes that many tries, or none and false if the address has fewer left. The empty address, the game's own, is
  /// never metered.
  bool TryTake(const std::string& address, double tries = 1);
  /// Gives back a try that turned out not to count.
  void GiveBack(const std::string& address);

 private:
  struct Bucket {
    double tries = 0;
    DateTime filledAt;
  };
  static constexpr size_t kMostAddresses = 100'000;

  void ForgetFullBuckets(DateTime now);
  double TriesOf(const Bucket& bucket, DateTime now) const;

  const Clock& clock;
  int burst;
  TimeSpan refill;
  std::mutex mutex;
  std::map<std::string, Bucket> buckets;
};

}  // namespace qm
