// The process's resident memory, for the soak's watch and the benchmarks'
// figures.
#ifndef KELMARIS_TESTS_SUPPORT_RESIDENT_MEMORY_H
#define KELMARIS_TESTS_SUPPORT_RESIDENT_MEMORY_H

namespace testsupport {

// The resident set in KiB, -1 when it cannot be read. Touches no heap, so
// that watching the memory does not move it.
long ResidentKib();

}  // namespace testsupport

#endif
