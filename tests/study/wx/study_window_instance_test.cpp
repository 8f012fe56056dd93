// The one window of a study tool when it cannot be made.

#include "tests/study/wx/study_gui_fixture.h"
#include "study/wx/study_window_instance.h"

using namespace tessra;
using namespace tessra::test;

namespace {

constexpr UINT kToolbarWithoutResource = 1;

// A study window whose toolbar has no resource, so that making it fails.
class CUnmakeableWindow final : public CStackToolFrameWnd, public CStudyWindowInstance<CUnmakeableWindow> {
public:
    static constexpr int kInitialWidth = 300;
    static constexpr int kInitialHeight = 200;
    ~CUnmakeableWindow() override { ForgetInstance(this); }

private:
    friend class CStudyWindowInstance<CUnmakeableWindow>;
    CUnmakeableWindow() : CStackToolFrameWnd(kToolbarWithoutResource) {}
    void OnCreateClient() override {}
};

using StudyWindowInstanceTest = StudyWindowTest;

TEST_F(StudyWindowInstanceTest, AWindowThatCannotBeMadeIsReportedAndLeavesTheMainWindowInUse)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        prompter->messages.clear();
        // As the study host opens a window.
        if (CUnmakeableWindow* window = CUnmakeableWindow::GetInstance()) window->ShowTool(false);
        EXPECT_EQ(CUnmakeableWindow::PeekInstance(), nullptr);
        EXPECT_TRUE(main->IsEnabled());
        EXPECT_TRUE(main->IsShown());
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].text, "The window could not be created.");
        EXPECT_EQ(prompter->messages[0].caption, "Error");
        CUnmakeableWindow::DestroyInstance();
    }
}

}  // namespace
