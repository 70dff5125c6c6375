#pragma once

namespace Benchmarks {

/// How many times the program has allocated so far; the benchmarks replace the allocator to count.
long Allocations();

}  // namespace Benchmarks
