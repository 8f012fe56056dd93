#pragma once
// A limit on the time of each test. A test that runs longer (an endless loop, a dialog that nobody
// answers) ends its test program with a line that names it, so that the run goes on with the next
// program instead of waiting for ctest's limit on the whole program.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tessra::test {

// The whole seconds that an environment variable sets, or the fallback when it is unset or not a
// positive number.
int SecondsFromEnvironment(const char* variable, int fallback);

class TestTimeLimit final : public testing::EmptyTestEventListener {
public:
    explicit TestTimeLimit(std::chrono::seconds limit);
    ~TestTimeLimit() override;
    TestTimeLimit(const TestTimeLimit&) = delete;
    TestTimeLimit& operator=(const TestTimeLimit&) = delete;

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    void Watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_running;  // the test that runs now; empty between tests
    std::chrono::steady_clock::time_point m_deadline;
    bool m_stopping = false;
    std::thread m_watcher;
};

}  // namespace tessra::test
