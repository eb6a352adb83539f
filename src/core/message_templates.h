// The catalogue's message templates as the program ships them.
#pragma once

#include <array>

namespace kv {

constexpr int kCatalogueSize = 244;

// Template n of the catalogue, or nullptr for a number that has none.
const std::array<const char16_t*, kCatalogueSize>& MessageTemplates();

}  // namespace kv
