#pragma once

#include <cstdint>

/// Counts what this program takes from the heap, through its own `operator new` and `operator
/// delete`. Counting is always on; reading the counters allocates nothing.
namespace Allocations {

/// Allocations made since the program started.
std::uint64_t count();
/// Bytes allocated and not yet freed.
std::int64_t liveBytes();

}  // namespace Allocations
