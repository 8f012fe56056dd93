#pragma once
// The running program on a desktop: the application tests' program with a window manager
// (openbox) that places, stacks and decorates its windows as a user's desktop does. A machine
// without one skips the test.

#include "tests/app/app_fixture.h"
#include "tests/support/window_manager.h"

#include <gtest/gtest.h>

#include <optional>

namespace tessra::test {

// A fixture of the running program (AppTest or one made from it), on a desktop.
template <class Fixture>
class OnDesktop : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        m_windowManager.emplace();
        if (m_windowManager->Missing()) GTEST_SKIP() << m_windowManager->Problem();
        ASSERT_EQ(m_windowManager->Problem(), "");
    }

    void TearDown() override
    {
        Fixture::TearDown();
        m_windowManager.reset();
    }

private:
    std::optional<ScopedWindowManager> m_windowManager;
};

using DesktopAppTest = OnDesktop<AppTest>;

}  // namespace tessra::test
