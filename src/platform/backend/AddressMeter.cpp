/*
 * Gives each key a bucket of tries and works out its refill only when the bucket is looked at, so
 * no timer runs. `mutex` covers the buckets, and the helpers count on their caller to hold it.
 */
#include "platform/backend/AddressMeter.h"

#include <algorithm>

namespace qm {

bool AddressMeter::TryTake(const std::string& address, double tries) {
  if (address.empty()) return true;
  const DateTime now = clock.UtcNow();
  const std::scoped_lock lock(mutex);
  if (buckets.size() >= kMostAddresses) ForgetFullBuckets(now);
  const auto [found, isNew] = buckets.try_emplace(address, Bucket{static_cast<double>(burst), now});
  Bucket& bucket = found->second;
  bucket.tries = TriesOf(bucket, now);
  // Moves on even when the take fails: `tries` already holds the refill up to now, which would
  // otherwise be counted twice.
  bucket.filledAt = now;
  if (bucket.tries < tries) return false;
  bucket.tries -= tries;
  return true;
}

void AddressMeter::GiveBack(const std::string& address) {
  const std::scoped_lock lock(mutex);
  const auto found = buckets.find(address);
  if (found != buckets.end()) found->second.tries = std::min<double>(burst, found->second.tries + 1);
}

double AddressMeter::TriesOf(const Bucket& bucket, DateTime now) const {
  // With a refill of 2 s, 3 s give 1.5 tries. A clock set back gives none.
  const double refilled = (now - bucket.filledAt).TotalMilliseconds() / refill.TotalMilliseconds();
  return std::min<double>(burst, bucket.tries + std::max(0.0, refilled));
}

void AddressMeter::ForgetFullBuckets(DateTime now) {
  std::erase_if(buckets, [&](const auto& entry) { return TriesOf(entry.second, now) >= burst; });
  // A flood of addresses that each keep trying leaves no full bucket; the newest then start afresh.
  if (buckets.size() >= kMostAddresses) buckets.clear();
}

}  // namespace qm
