// Waiting in a widget test until something holds. QTest's QTRY_ macros only log and return inside
// a GoogleTest test; this gives a result that ASSERT_TRUE / EXPECT_TRUE turn into a failure.
#pragma once

#include <gtest/gtest.h>
#include <QTest>

namespace rv::test {

// Runs events until `condition` holds, at most `timeoutMs`.
template <typename Condition>
::testing::AssertionResult eventually(Condition condition, int timeoutMs = 10000) {
    if (QTest::qWaitFor(condition, timeoutMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still not so after " << timeoutMs << " ms";
}

}  // namespace rv::test
