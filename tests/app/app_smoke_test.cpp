#include "app/main_frame.h"
#include "app/tessra_app.h"

#include <gtest/gtest.h>
#include <wx/docview.h>

// The program starts with its main frame shown and shuts down cleanly.
TEST(AppSmoke, StartsAndCloses)
{
    auto* app = static_cast<CTessraApp*>(wxTheApp);
    ASSERT_TRUE(app->CallOnInit());
    auto* frame = dynamic_cast<CMainFrame*>(app->GetTopWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), wxS("Tessra!"));
    frame->Close(true);
    app->ProcessPendingEvents();
    app->OnExit();
}
