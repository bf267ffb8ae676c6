// What every fuzz target uses to state a property of the code under test: a
// broken property aborts, so that libFuzzer keeps the input that broke it.
#ifndef KELMARIS_TESTS_FUZZ_FUZZ_CHECK_H
#define KELMARIS_TESTS_FUZZ_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)

#endif
