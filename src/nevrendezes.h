#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "memoria.h"

// The positions of `nevek` in plain byte order (unsigned bytes, a prefix
// first). A radix sort on the names' first 8 bytes, so that a million short
// names sort without a string compare; names longer than that which share
// their first 8 bytes are then compared by the rest.
Vektor<std::int32_t> bajtSorrend(const Vektor<std::string_view> &nevek);
