// Creating and destroying the main form again and again leaves the memory in use flat, with and
// without its windows. (Under the sanitizer build malloc statistics are not kept; LeakSanitizer
// checks the same thing there.)
#include <gtest/gtest.h>

#include <malloc.h>

#include <QApplication>

#include "Unit1.h"

namespace {

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Heap growth over `rounds` create/destroy cycles, after as many cycles to settle caches.
template <class Cycle>
long long GrowthOver(int rounds, Cycle cycle) {
    for (int i = 0; i < rounds; ++i) cycle();
    const std::size_t before = HeapInUse();
    for (int i = 0; i < rounds; ++i) cycle();
    return static_cast<long long>(HeapInUse()) - static_cast<long long>(before);
}

TEST(Memory, ThousandFormsWithoutWindowsLeaveTheHeapFlat) {
    const long long growth = GrowthOver(1000, [] {
        Application->CreateForm(Form1);
        delete Form1;
        Form1 = nullptr;
    });
    RecordProperty("heap_growth_bytes", std::to_string(growth));
    EXPECT_LT(growth, 4096);
}

TEST(Memory, ThousandShownFormsLeaveTheHeapFlat) {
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
