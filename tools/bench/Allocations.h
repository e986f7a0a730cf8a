#pragma once

#include <cstddef>

namespace Bench {

/// How often the calling thread has used `operator new` so far.
std::size_t AllocationCount();

}  // namespace Bench
