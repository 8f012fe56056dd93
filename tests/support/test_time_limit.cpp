/*
 * A watcher thread sleeps until a test starts, then until that test's deadline. The gtest
 * callbacks set the running name and deadline under the mutex and wake it; a test still running at
 * its deadline ends the process with a failure exit code.
 */
#include "tests/support/test_time_limit.h"

#include <cstdio>
#include <cstdlib>

namespace tessra::test {

int SecondsFromEnvironment(const char* variable, int fallback)
{
    const char* text = std::getenv(variable);
    const int seconds = text != nullptr ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : fallback;
}

// m_watcher is declared last, so everything Watch reads exists before the thread starts.
TestTimeLimit::TestTimeLimit(std::chrono::seconds limit) : m_limit(limit), m_watcher([this] { Watch(); }) {}

TestTimeLimit::~TestTimeLimit()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_watcher.join();
}

void TestTimeLimit::OnTestStart(const testing::TestInfo& test)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_running = std::string(test.test_suite_name()) + "." + test.name();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_all();
}

void TestTimeLimit::OnTestEnd(const testing::TestInfo&)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_running.clear();
    }
    m_changed.notify_all();
}

void TestTimeLimit::Watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (m_running.empty()) {
            m_changed.wait(lock);
            continue;
        }
        const std::string running = m_running;
        m_changed.wait_until(lock, m_deadline);
        // The wake-up may be spurious or for another test; the deadline check also covers a repeat
        // under the same name.
        if (m_running != running || std::chrono::steady_clock::now() < m_deadline) continue;
        // The test still runs, and nothing it does can be trusted to end it: the program ends here.
        std::fprintf(stderr, "\n[  FAILED  ] %s ran longer than %lld s; the test program ends here\n", running.c_str(),
                     static_cast<long long>(m_limit.count()));
        // _Exit runs no destructors and need not flush stdio, so this comes first.
        std::fflush(stderr);
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace tessra::test
