#pragma once
// The running program on a desktop: the application tests' program with a window manager
// (openbox) that places, stacks and decorates its windows as a user's desktop does. A machine
// without one skips the test.

#include "tests/app/app_fixture.h"
#include "tests/support/window_manager.h"

#include <gtest/gtest.h>

#include <optional>

namespace tessra::test {

class DesktopAppTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_windowManager.emplace();
        if (m_windowManager->Missing()) GTEST_SKIP() << m_windowManager->Problem();
        ASSERT_EQ(m_windowManager->Problem(), "");
    }

    void TearDown() override
    {
        AppTest::TearDown();
        m_windowManager.reset();
    }

private:
    std::optional<ScopedWindowManager> m_windowManager;
};

}  // namespace tessra::test
