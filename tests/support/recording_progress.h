#pragma once
// A progress window that records what is asked of it and presses Stop at the pump given.

#include "base/progress.h"

#include <string>

namespace tessra::test {

class RecordingProgress final : public IProgress {
public:
    struct Record {
        int mode = -1;
        int opened = 0;
        bool shown = false;
        int steps = 0;
        int pos = 0;  // the bar as last set
        int pumps = 0;
        std::string caption;
        int stopAtPump = 0;  // 0: never
    };
    explicit RecordingProgress(Record& record) : m_record(record) {}
    void SetMode(int mode) override { m_record.mode = mode; }
    void CreateModeless(bool show) override
    {
        m_open = true;
        m_record.shown = show;
        ++m_record.opened;
    }
    void SetPos(int percent) override { m_record.pos = percent; }
    void StepIt() override { ++m_record.steps; }
    void SetText(const std::string& caption) override { m_record.caption = caption; }
    bool PumpMessages() override
    {
        if (++m_record.pumps == m_record.stopAtPump) m_open = false;
        return !m_open;
    }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }

private:
    Record& m_record;
    bool m_open = false;
};

}  // namespace tessra::test
