// Creating and destroying the main form again and again leaves the memory in use flat, with and
// without its windows. The measure is malloc's own statistics, which the sanitizer build does
// not keep (its allocator replaces malloc's); LeakSanitizer checks the same thing there, and
// these tests are skipped.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <string>

#include <QApplication>

#include "Unit1.h"

#if defined(__SANITIZE_ADDRESS__)
#define PF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PF_ASAN 1
#endif
#endif

namespace {

// What malloc has handed out and not had back: from its heaps, and in blocks mapped on their own
// (large allocations).
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Why the measure cannot be trusted here, or "" when it can: it must rise by at least what an
// allocation takes while it is held, both for one from the heap and for one mapped on its own.
// (Called through a volatile pointer, so that the compiler cannot leave the allocation out.)
std::string UntrustedMeasure() {
    void* (*volatile allocate)(std::size_t) = std::malloc;
    for (const std::size_t size : {std::size_t{16} * 1024, std::size_t{64} * 1024 * 1024}) {
        const std::size_t before = HeapInUse();
        void* block = allocate(size);
        const std::size_t during = HeapInUse();
        std::free(block);
        if (!block) return "no block of " + std::to_string(size) + " bytes could be allocated";
        if (during < before + size) {
            return "malloc's statistics rose by " + std::to_string(static_cast<long long>(during) - static_cast<long long>(before)) +
                   " bytes while a block of " + std::to_string(size) + " bytes was held";
        }
    }
    return "";
}

class Memory : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef PF_ASAN
        GTEST_SKIP() << "AddressSanitizer's allocator keeps no malloc statistics; LeakSanitizer checks this build";
#endif
        if (const std::string why = UntrustedMeasure(); !why.empty()) GTEST_SKIP() << "cannot measure: " << why;
    }
};

// Heap growth over `rounds` create/destroy cycles, after as many cycles to settle caches.
template <class Cycle>
long long GrowthOver(int rounds, Cycle cycle) {
    for (int i = 0; i < rounds; ++i) cycle();
    const std::size_t before = HeapInUse();
    for (int i = 0; i < rounds; ++i) cycle();
    return static_cast<long long>(HeapInUse()) - static_cast<long long>(before);
}

TEST_F(Memory, ThousandFormsWithoutWindowsLeaveTheHeapFlat) {
    const long long growth = GrowthOver(1000, [] {
        Application->CreateForm(Form1);
        delete Form1;
        Form1 = nullptr;
    });
    RecordProperty("heap_growth_bytes", std::to_string(growth));
    EXPECT_LT(growth, 4096);
}

TEST_F(Memory, ThousandShownFormsLeaveTheHeapFlat) {
    const long long growth = GrowthOver(1000, [] {
        Application->CreateForm(Form1);
        Form1->Show();
        QApplication::processEvents();
        delete Form1;
        Form1 = nullptr;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    RecordProperty("heap_growth_bytes", std::to_string(growth));
    EXPECT_LT(growth, 64 * 1024);
}

}  // namespace
