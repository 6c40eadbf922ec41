#pragma once
// Measures the largest single heap allocation made while a watch is open, so tests can show that a
// reader never sizes anything from an unchecked count. Exactly one test file of a test program
// defines SPY_DEFINE_ALLOCATION_WATCH before including this header, which installs the counting
// operator new for that program.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace spytest {

class AllocationWatch {
public:
    AllocationWatch() {
        largestSeen().store(0);
        watching().store(true);
    }
    ~AllocationWatch() { watching().store(false); }
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    size_t largest() const { return largestSeen().load(); }

    static void note(size_t n) {
        if (!watching().load(std::memory_order_relaxed)) return;
        size_t seen = largestSeen().load(std::memory_order_relaxed);
        while (n > seen && !largestSeen().compare_exchange_weak(seen, n)) {
        }
    }

private:
    static std::atomic<size_t>& largestSeen() {
        static std::atomic<size_t> value{0};
        return value;
    }
    static std::atomic<bool>& watching() {
        static std::atomic<bool> value{false};
        return value;
    }
};

} // namespace spytest

#ifdef SPY_DEFINE_ALLOCATION_WATCH
// The pair below is malloc and free underneath; the compiler cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    spytest::AllocationWatch::note(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif
