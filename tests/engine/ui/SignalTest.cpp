#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Signal.h"

namespace engine {
namespace {

TEST(SignalTest, HandlersMayRemoveAddOrDestroyWhileItRuns) {
    Signal<int> signal;
    int first = 0, second = 0, added = 0;
    int secondId = 0;
    signal.add([&](int v) {
        first += v;
        signal.remove(secondId);
        signal.add([&](int w) { added += w; });
    });
    secondId = signal.add([&](int v) { second += v; });
    signal(2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);  // removed during the call: not called afterwards
    EXPECT_EQ(added, 0);   // added during the call: waits for the next
    signal(3);
    EXPECT_EQ(added, 3);

    // A handler that destroys the signal (a button whose click closes its own dialog).
    auto owned = std::make_unique<Signal<>>();
    int later = 0;
    owned->add([&] { owned.reset(); });
    owned->add([&] { ++later; });
    (*owned)();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace engine
