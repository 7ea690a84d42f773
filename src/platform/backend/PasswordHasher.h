#pragma once

#include <string>

namespace qm {

/// Makes and checks the Argon2id hashes of passwords, each of which takes about a tenth of a second of one core and
/// 64 MiB. This one works in the calling thread.
class PasswordHasher {
 public:
  virtual ~PasswordHasher() = default;

  virtual std::string Hash(const std::string& password);
  virtual bool IsPasswordOf(const std::string& passwordHash, const std::string& password);
};

}  // namespace qm
