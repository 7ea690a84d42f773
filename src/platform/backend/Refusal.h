#pragma once

#include <stdexcept>

#include "platform/backend/Protocol.h"

namespace qm {

/// Ends the handling of a request, and undoes its transaction. The caller is told the message.
class Refusal : public std::runtime_error {
 public:
  Refusal(ReplyStatus status, const std::string& message) : std::runtime_error(message), status(status) {}

  ReplyStatus status;
};

}  // namespace qm
