#pragma once
// Any error logged during a test fails it, unless the test says it expects errors.

namespace testsupport {

/// While alive, logged errors are counted instead of failing the test.
class ExpectLoggedErrors {
public:
    ExpectLoggedErrors();
    ~ExpectLoggedErrors();
    ExpectLoggedErrors(const ExpectLoggedErrors&) = delete;
    ExpectLoggedErrors& operator=(const ExpectLoggedErrors&) = delete;
    int count() const;
};

}  // namespace testsupport
