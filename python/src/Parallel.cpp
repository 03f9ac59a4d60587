// The default thread count of the batch calls.
#include "Parallel.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace lumo {
namespace python {

unsigned DefaultThreadCount() {
#if defined(__linux__)
    // The affinity mask, not the machine: a container or taskset may allow fewer processors.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) {
            return static_cast<unsigned>(count) < kMostThreads ? static_cast<unsigned>(count)
                                                               : kMostThreads;
        }
    }
#endif
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : (count < kMostThreads ? count : kMostThreads);
}

}  // namespace python
}  // namespace lumo
