#pragma once
// The kanji windows' test set-up: the tool-window fixture with Debian's KANJIDIC configured, the
// kanji cache emptied, and a manager that makes the real kanji windows and records the requests
// that leave them (add to stack, the dictionary window).

#include "dictionary/kanji_cache.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/dictionary/wx/tool_window_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace tessra::test {

class RecordingToolWindowManager : public CJpnToolWindowManager {
public:
    RecordingToolWindowManager() : CJpnToolWindowManager(false) {}
    bool AddToStack(const Rect& from) override
    {
        addedFrom.push_back(from);
        return true;
    }
    void ShowListCreator(const std::string& text, int analyze) override { queries.push_back({text, analyze}); }

    std::vector<Rect> addedFrom;
    std::vector<std::pair<std::string, int>> queries;
};

class KanjiWindowTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        CacheClear();
        UseKanjidic(kDebianKanjidic);
        m_manager = std::make_shared<RecordingToolWindowManager>();
        m_manager->CreateAll();
        CToolWindowManager::SetInstance(m_manager);
        ASSERT_NE(Info(), nullptr);
        ASSERT_NE(Selection(), nullptr);
    }

    void TearDown() override
    {
        m_manager.reset();
        CacheClear();
        ToolWindowTest::TearDown();
    }

    static void UseKanjidic(const std::string& path) { Profile().WriteProfileString("DictFiles", "Kanjidic", path); }

    CKanjiInfoDialog* Info() const { return m_manager->GetKanjiInfo(); }
    CKanjiSelectionDialog* Selection() const { return m_manager->GetKanjiSelection(); }

    std::shared_ptr<RecordingToolWindowManager> m_manager;
};

}  // namespace tessra::test
