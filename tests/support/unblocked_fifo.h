#pragma once
// A FIFO for the tests of the guards against one. An open that waits for a writer would block the
// test for ever. So, once a grace period has passed, a thread opens the FIFO's writing end and
// closes it again and again while the object lives: a reader that opened the FIFO all the same
// (the fault the guards keep away) then finds its end and goes on, and the test fails instead of
// hanging. A call that takes longer than the grace period waited for a writer.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessra::test {

class UnblockedFifo {
public:
    static constexpr std::chrono::seconds kGrace{2};

    explicit UnblockedFifo(std::string path) : m_path(std::move(path))
    {
        if (::mkfifo(m_path.c_str(), 0600) != 0) throw std::runtime_error("no FIFO at " + m_path);
        m_writer = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (m_stopped.wait_for(lock, kGrace, [this] { return m_stop; })) return;
            while (!m_stopped.wait_for(lock, std::chrono::milliseconds(1), [this] { return m_stop; })) {
                // Opens only while a reader has the FIFO open (otherwise ENXIO), which ends the
                // wait of a reader that blocks in its open.
                const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        });
    }
    ~UnblockedFifo()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_writer.join();
    }
    UnblockedFifo(const UnblockedFifo&) = delete;
    UnblockedFifo& operator=(const UnblockedFifo&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_writer;
};

// Runs the call and tells whether it returned before the FIFO's grace period ended, that is
// without waiting for a writer.
template <typename Call>
bool ReturnsAtOnce(Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - start < UnblockedFifo::kGrace;
}

}  // namespace tessra::test
