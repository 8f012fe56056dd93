#include "app/doc_tool_window_manager.h"

#include "board/wx/board_canvas.h"
#include "board/wx/board_panel.h"
#include "app/main_frame.h"
#include "app/tessra_doc.h"
#include "app/tessra_view.h"
#include "base/prompter.h"
#include "controls/command_ids.h"
#include "dictionary/add_to_stack.h"
#include "model/board_selection.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"

#include <wx/display.h>

#include <ctime>

namespace {

// The local date and time in the C library's form ("Sat Dec 12 21:45:00 2026").
std::string DateTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64] = {};
    // The locale's own form is wanted here, whatever it does with the year.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
    std::strftime(text, sizeof text, "%c", &local);
#pragma GCC diagnostic pop
    return text;
}

tessra::Rect WorkArea()
{
    const wxRect area = wxGetClientDisplayRect();
    return {area.x, area.y, area.x + area.width, area.y + area.height};
}

}  // namespace

CDocToolWindowManager::CDocToolWindowManager(bool docked) : CJpnToolWindowManager(docked) {}

bool CDocToolWindowManager::GenerateList(std::vector<std::unique_ptr<CStackEntry>> entries)
{
    tessra::ShowMessage("A new file containing the list will be created.", "Tessra! list generation");
    CMainFrame* frame = TheMainFrame();
    if (frame == nullptr) return false;
    frame->ExecuteCommand(tessra::cmd::kFileNew);
    // Entries that find no document go with the list.
    CTessraDoc* doc = frame->GetActiveDocument();
    if (doc == nullptr || doc->GetModel()->GetLessons().empty()) return false;
    CLessonRow* lesson = doc->GetModel()->GetLessons().front().get();
    CLevelStack* stack = lesson->FindStack(3);
    if (stack == nullptr) return false;
    lesson->SetName(DateTimeNow(), true);
    for (std::unique_ptr<CStackEntry>& entry : entries) stack->AddEntry(entry.release(), 1);
    stack->SortByColorMode();
    lesson->Update(true);
    doc->GetModel()->SetModified(true);
    return true;
}

bool CDocToolWindowManager::AddToStack(const tessra::Rect& from)
{
    if (!tessra::CheckOneStackSelected()) return false;
    CMainFrame* frame = TheMainFrame();
    CTessraDoc* doc = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    if (doc == nullptr) return false;
    doc->PasteToSelectedStack();

    const tessra::Rect area = WorkArea();
    // A stack that no board shows counts as one scrolled off the screen.
    const tessra::Rect offScreen{area.right, area.bottom, area.right + 1, area.bottom + 1};
    const CLevelStack* stack = CBoardSelection::Instance().GetSingleSelected();
    const std::optional<tessra::Rect> button = stack != nullptr ? StackButtonOnScreen(*stack) : std::nullopt;
    AnimateZoomRect(tessra::AddToStackTarget(button.value_or(offScreen), area), from);
    return true;
}

std::optional<tessra::Rect> CDocToolWindowManager::StackButtonOnScreen(const CLevelStack& stack)
{
    CMainFrame* frame = TheMainFrame();
    wxDocManager* manager = frame != nullptr ? frame->GetDocumentManager() : nullptr;
    if (manager == nullptr) return std::nullopt;
    for (wxDocument* doc : manager->GetDocumentsVector()) {
        for (wxView* view : doc->GetViewsVector()) {
            auto* tessraView = dynamic_cast<CTessraView*>(view);
            CBoardPanel* board = tessraView != nullptr ? tessraView->GetBoard() : nullptr;
            if (board == nullptr) continue;
            CBoardCanvas* canvas = board->GetCanvas();
            const int row = canvas->FindRow(stack.GetLesson());
            if (row < 0) continue;
            const wxRect cell = canvas->GetCellClientRect(row, stack.GetLevel());
            const wxPoint origin = canvas->ClientToScreen(cell.GetTopLeft());
            return tessra::Rect{origin.x, origin.y, origin.x + cell.width, origin.y + cell.height};
        }
    }
    return std::nullopt;
}

void InstallDocToolWindowManager(bool docked)
{
    auto manager = std::make_shared<CDocToolWindowManager>(docked);
    manager->SetMainFrame(TheMainFrame());
    manager->CreateAll();
    CToolWindowManager::SetInstance(manager);
}
