// Counts every heap allocation of the program: malloc, calloc, realloc and
// operator new. Include it in exactly one source file of a benchmark
// program; g_allocations then says how many allocations have been made.
#ifndef KELMARIS_BENCH_HEAP_COUNTING_H
#define KELMARIS_BENCH_HEAP_COUNTING_H

#include <atomic>
#include <cstddef>
#include <new>

// glibc's own entry points stay reachable under these names, so the
// program's malloc can count and pass on.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);
extern "C" void __libc_free(void* block);

static std::atomic<long> g_allocations{0};

extern "C" void* malloc(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
extern "C" void free(void* block)
{
    __libc_free(block);
}

void* operator new(size_t size)
{
    void* block = malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    return block;
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void operator delete(void* block) noexcept
{
    free(block);
}
void operator delete[](void* block) noexcept
{
    free(block);
}
void operator delete(void* block, size_t) noexcept
{
    free(block);
}
void operator delete[](void* block, size_t) noexcept
{
    free(block);
}

#endif
