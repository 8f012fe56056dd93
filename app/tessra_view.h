#pragma once
// CTessraView: the one view of a document, inside its child frame. The frame holds the document's
// board (CBoardPanel), which paints the rows, follows the model and the selection and takes the
// arrow keys; the view lays the board out anew when the document changes and supplies the board's
// context menu. The board goes before the document does.

#include <wx/docview.h>

class CBoardPanel;
class CStackFile;
class CTessraDoc;

class CTessraView : public wxView {
public:
    CTessraView() = default;
    ~CTessraView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    bool OnClose(bool deleteWindow = true) override;
    void OnChangeFilename() override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    CTessraDoc* GetTessraDoc() const;
    CStackFile* GetModel() const;
    // The board in the child frame; null once the view closed.
    CBoardPanel* GetBoard() const { return m_board; }

    // The context menu at a screen point: "Insert new lesson", "File Options".
    void ShowContextMenu(const wxPoint& screenPoint);
    void OnInsertLesson();
    void OnFileOptions();

private:
    void DestroyBoard();

    CBoardPanel* m_board = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CTessraView);
};
