#include "engine/core/JsonQuote.h"

#include <nlohmann/json.hpp>

namespace qm {

std::string QuoteJson(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace qm
