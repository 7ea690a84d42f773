/*
 * Hashes and checks passwords with libsodium. The hash is a text that carries its own salt and
 * cost settings, so checking needs nothing else stored.
 */
#include "platform/backend/PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace qm {

std::string PasswordHasher::Hash(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("There is not enough memory to hash a password.");
  }
  return hash;
}

bool PasswordHasher::IsPasswordOf(const std::string& passwordHash, const std::string& password) {
  // Anything but 0 counts as no match, including a hash that cannot be parsed.
  return crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace qm
