// Every allocation through operator new passes here and is counted. The live total uses the C
// library's own record of each block's size, so that counting costs no memory of its own and the
// program's memory figures stay those of the game.
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

// Atomic because several threads may allocate at once. Relaxed order is enough: each counter is a
// figure of its own and guards no other memory. Both are initialised as constants, so they are
// ready before static constructors that allocate.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::int64_t> live{0};

// A failed allocation passes through uncounted. The usable size may exceed the size asked for;
// Give subtracts the same measure, so the total balances.
void* Counted(void* block) {
    if (block) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        live.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    return block;
}

// malloc may answer null for size 0, which would look like a failure, while operator new has to
// give a real pointer; hence the one byte.
void* Take(std::size_t size) {
    return Counted(std::malloc(size ? size : 1));
}

void* TakeAligned(std::size_t size, std::size_t alignment) {
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    // Size 20 at alignment 16 becomes 35 / 16 * 16 = 32. Size 0 rounds to 0 and takes one whole
    // alignment instead.
    return Counted(std::aligned_alloc(alignment, rounded ? rounded : alignment));
}

void Give(void* block) noexcept {
    // Deleting null is allowed and changes no counter.
    if (!block)
        return;
    // The size has to be read before the block is freed, as the block may not be inspected
    // afterwards.
    live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

namespace Allocations {

std::uint64_t count() {
    return allocations.load(std::memory_order_relaxed);
}

std::int64_t liveBytes() {
    return live.load(std::memory_order_relaxed);
}

}  // namespace Allocations

void* operator new(std::size_t size) {
    if (void* p = Take(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Counted once, in the form it calls, which also throws on failure.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Failure is answered with null, since this form may not throw.
    return Take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = TakeAligned(size, static_cast<std::size_t>(alignment)))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TakeAligned(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TakeAligned(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* p) noexcept {
    Give(p);
}
void operator delete[](void* p) noexcept {
    Give(p);
}
// The size passed in is ignored: Give needs the usable size that Counted added.
void operator delete(void* p, std::size_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Give(p);
}
// free takes blocks from aligned_alloc as well as from malloc, so one Give serves both.
void operator delete(void* p, std::align_val_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Give(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Give(p);
}
// Called when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Give(p);
}
