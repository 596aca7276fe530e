/*
 * Turns logged errors into test failures through a listener installed during static
 * initialization, while a live ExpectLoggedErrors makes them count instead.
 */
#include "support/LoggedErrors.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"

namespace testsupport {
namespace {

int gExpecting = 0;
int gCounted = 0;

void onLog(engine::log::Level level, std::string_view message) {
    if (level != engine::log::Level::Error) return;
    if (gExpecting > 0) {
        ++gCounted;
        return;
    }
    ADD_FAILURE() << "error logged: " << message;
}

const bool kInstalled = [] {
    engine::log::addListener(onLog);
    engine::log::setMinimumLevel(engine::log::Level::Warning);
    return true;
}();

}  // namespace

ExpectLoggedErrors::ExpectLoggedErrors() {
    // Only the outermost guard resets the count, so a nested one also sees errors counted before
    // it began.
    if (gExpecting++ == 0) gCounted = 0;
}
ExpectLoggedErrors::~ExpectLoggedErrors() {
    --gExpecting;
    engine::log::resetErrorCount();
}
int ExpectLoggedErrors::count() const { return gCounted; }

}  // namespace testsupport
