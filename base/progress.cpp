/*
 * Decides which progress object a long loop gets: one from the installed factory, or a silent one
 * without a window. The silent object keeps just an open flag, which its owner sets and clears.
 */
#include "base/progress.h"

namespace tessra {
namespace {

// No window: open between CreateModeless and Close, never stopped from outside.
class SilentProgress final : public IProgress {
public:
    void SetMode(int /*mode*/) override {}
    void CreateModeless(bool /*show*/) override { m_open = true; }
    void SetPos(int /*percent*/) override {}
    void StepIt() override {}
    void SetText(const std::string& /*caption*/) override {}
    // Also true before CreateModeless, so a loop that polls without opening it first ends at once.
    bool PumpMessages() override { return !m_open; }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }

private:
    bool m_open = false;
};

std::function<std::unique_ptr<IProgress>()>& Factory()
{
    static std::function<std::unique_ptr<IProgress>()> factory;
    return factory;
}

}  // namespace

std::unique_ptr<IProgress> MakeProgress()
{
    if (Factory()) {
        // A factory that returns null falls through to the silent object, so callers needn't test
        // for null.
        if (std::unique_ptr<IProgress> progress = Factory()()) return progress;
    }
    return std::make_unique<SilentProgress>();
}

void InstallProgressFactory(std::function<std::unique_ptr<IProgress>()> factory)
{
    Factory() = std::move(factory);
}

}  // namespace tessra
