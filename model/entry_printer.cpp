#include "model/entry_printer.h"

#include "model/stack_entry.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Page margin, card size and pitch, the cut-mark frame around a card and the inset of the card's
// text, all in tenths of a millimetre.
constexpr int kMargin = 100;
constexpr int kCardWidth = 500;
constexpr int kCardHeight = 700;
constexpr int kCardPitchX = 560;
constexpr int kCardPitchY = 760;
constexpr int kCutMarkOffset = 30;
constexpr int kCutMarkReach = 100;
constexpr int kCardInset = 30;

// Font heights of the layouts.
constexpr int kCardFontHeight = 50;
constexpr int kCardTranslationFontHeight = 40;
constexpr int kListFontHeight = 40;
constexpr int kFooterFontHeight = 20;
constexpr int kMinimumGeneralHeight = 50;

// List rows: the first row's distance from the page top, the gap added per item, the line under a
// heading, the tallest row in lines, and the line above the page bottom below which a page is full.
constexpr int kListTop = 110;
constexpr int kListItemGap = 10;
constexpr int kHeadingRuleGap = 20;
constexpr int kMaxRowLines = 40;
constexpr int kListFullLine = 200;

// The entries printed as heading or title rows carry this id.
constexpr std::uint32_t kHeadingRowId = 1;

struct PrintResources {
    EntryPrintFonts fonts;
    int listPosition = 0;      // height used on the current list page
    int entryRowsOnPage = 0;   // entry rows printed on the current list page
};

PrintResources& Resources()
{
    static PrintResources resources;
    return resources;
}

bool IsValidIndex(int index)
{
    return index >= 0 && index < CStackEntry::kAttributeCount;
}

// The part of a horizontal or vertical line that lies on the page; false when none does.
bool ClipToPage(int& x1, int& y1, int& x2, int& y2, PrintSize page)
{
    x1 = std::clamp(x1, 0, page.width);
    x2 = std::clamp(x2, 0, page.width);
    y1 = std::clamp(y1, -page.height, 0);
    y2 = std::clamp(y2, -page.height, 0);
    return x1 != x2 || y1 != y2;
}

}  // namespace

const char CEntryPrinter::kCardFooter[] = "Tessra";

// ---- print fonts ----------------------------------------------------------------------------------

void CEntryPrinter::SetGeneralLogFont(const tessra::LogFont& lf)
{
    Resources().fonts.general = lf;
}

void CEntryPrinter::SetPrintFonts(const tessra::LogFont* lf0, const tessra::LogFont* lf1, const tessra::LogFont* lf2,
                                  const tessra::LogFont* lf3)
{
    SetPrintFont(0, lf0);
    SetPrintFont(1, lf1);
    SetPrintFont(2, lf2);
    SetPrintFont(3, lf3);
}

void CEntryPrinter::SetPrintFont(int index, const tessra::LogFont* lf)
{
    if (!IsValidIndex(index)) return;
    tessra::LogFont& target = Resources().fonts.attributes[static_cast<std::size_t>(index)];
    if (lf && lf->height != 0) {
        target = *lf;
    } else {
        target = Resources().fonts.general;
        target.height = std::max(target.height, kMinimumGeneralHeight);
    }
}

void CEntryPrinter::MakePrintFont(int index, int height)
{
    if (!IsValidIndex(index)) return;
    Resources().fonts.attributes[static_cast<std::size_t>(index)].height = height;
}

const tessra::LogFont& CEntryPrinter::GetPrintFont(int index)
{
    return Resources().fonts.attributes[static_cast<std::size_t>(std::clamp(index, 0, CStackEntry::kAttributeCount - 1))];
}

tessra::LogFont CEntryPrinter::GetFooterFont()
{
    tessra::LogFont font = Resources().fonts.general;
    font.height = kFooterFontHeight;
    return font;
}

EntryPrintFonts CEntryPrinter::GetPrintFontSet()
{
    return Resources().fonts;
}

void CEntryPrinter::SetPrintFontSet(const EntryPrintFonts& fonts)
{
    Resources().fonts = fonts;
}

void CEntryPrinter::ReleasePrintFonts()
{
    Resources() = PrintResources{};
}

// ---- page geometry --------------------------------------------------------------------------------

int CEntryPrinter::CardColumns(int pageWidth)
{
    return std::max(1, (pageWidth - 2 * kMargin) / kCardPitchX);
}

int CEntryPrinter::CardRows(int pageHeight)
{
    return std::max(1, (pageHeight - 2 * kMargin) / kCardPitchY);
}

PrintRect CEntryPrinter::CardRect(int index, int columns)
{
    columns = std::max(1, columns);
    PrintRect card;
    card.left = (index % columns) * kCardPitchX + kMargin;
    card.right = card.left + kCardWidth;
    card.top = -((index / columns) * kCardPitchY + kMargin);
    card.bottom = card.top - kCardHeight;
    return card;
}

PrintSize CEntryPrinter::MinimumPage(int mode)
{
    // A card with the margin all round; a list page with four columns of 2 cm.
    if (mode == kPrintAsFlashcards) return {kCardWidth + 2 * kMargin, kCardHeight + 2 * kMargin};
    return {1000, 1000};
}

double CEntryPrinter::PageScale(PrintSize page, int mode)
{
    if (page.width <= 0 || page.height <= 0) return 0.0;
    const PrintSize minimum = MinimumPage(mode);
    const double scaleX = static_cast<double>(page.width) / minimum.width;
    const double scaleY = static_cast<double>(page.height) / minimum.height;
    return std::min({1.0, scaleX, scaleY});
}

// ---- one item of a page ---------------------------------------------------------------------------

int CEntryPrinter::PrintPage(const CStackEntry& entry, IPrintSurface& surface, int mode, int index)
{
    switch (mode) {
    case kPrintAsFlashcards:
        MakePrintFont(0, kCardFontHeight);
        MakePrintFont(1, kCardFontHeight);
        MakePrintFont(2, kCardTranslationFontHeight);
        return PrintCard(entry, surface, index);
    case kPrintAsList:
        for (int i = 0; i < CStackEntry::kAttributeCount; ++i) MakePrintFont(i, kListFontHeight);
        return PrintListRow(entry, surface, index);
    default:
        return 0;
    }
}

// ---- flashcards -----------------------------------------------------------------------------------

int CEntryPrinter::PrintCard(const CStackEntry& entry, IPrintSurface& surface, int index)
{
    const PrintSize page = surface.GetPageSize();
    const int columns = CardColumns(page.width);
    const int cardsPerPage = columns * CardRows(page.height);
    if (index < 0 || index >= cardsPerPage) return kItemDoesNotFit;

    const PrintRect card = CardRect(index, columns);
    DrawCutMarks(surface, card, page);
    PaintCard(entry, surface, card);
    return index + 1 >= cardsPerPage ? 0 : 1;
}

void CEntryPrinter::DrawCutMarks(IPrintSurface& surface, const PrintRect& card, PrintSize page)
{
    const PrintRect frame{card.left - kCutMarkOffset, card.top + kCutMarkOffset, card.right + kCutMarkOffset,
                          card.bottom - kCutMarkOffset};
    const PrintPen pen{PrintPenStyle::Solid, 0};
    for (const int x : {frame.left, frame.right}) {
        for (const int y : {frame.top, frame.bottom}) {
            int x1 = x - kCutMarkReach, y1 = y, x2 = x + kCutMarkReach, y2 = y;
            if (ClipToPage(x1, y1, x2, y2, page)) surface.DrawLine(x1, y1, x2, y2, pen);
            x1 = x, y1 = y - kCutMarkReach, x2 = x, y2 = y + kCutMarkReach;
            if (ClipToPage(x1, y1, x2, y2, page)) surface.DrawLine(x1, y1, x2, y2, pen);
        }
    }
}

void CEntryPrinter::PaintCard(const CStackEntry& entry, IPrintSurface& surface, const PrintRect& card)
{
    surface.DrawFrame(card, {PrintPenStyle::Solid, 3});

    const PrintRect inner{card.left + kCardInset, card.top - kCardInset, card.right - kCardInset,
                          card.bottom + kCardInset};
    const int band = inner.Height() / 3;
    const PrintPen dotted{PrintPenStyle::Dotted, 0};
    for (int i = 0; i < 3; ++i) {
        const PrintRect box{inner.left, inner.top - i * band, inner.right, inner.top - (i + 1) * band};
        DrawTextInBox(surface, box, entry.GetAttribute(i), GetPrintFont(i));
        if (i < 2) surface.DrawLine(inner.left, box.bottom, inner.right, box.bottom, dotted);
    }

    // One line in the strip between the text and the card's lower edge, centred on the card.
    const tessra::LogFont footerFont = GetFooterFont();
    const int lineHeight = surface.GetLineHeight(footerFont);
    const int top = inner.bottom - (kCardInset - lineHeight) / 2;
    surface.DrawText(footerFont, {card.left, top, card.right, top - lineHeight}, kCardFooter, true);
}

void CEntryPrinter::DrawTextInBox(IPrintSurface& surface, const PrintRect& box, const std::string& text,
                                  const tessra::LogFont& font)
{
    const bool nonAnsi = font.charset != tessra::kAnsiCharset;
    const PrintSize measured = surface.MeasureText(font, text, box.Width());
    if (measured.height >= box.Height()) {
        // Too tall: from the box's top, cut at its bottom.
        surface.DrawText(font, box, text, !nonAnsi);
        return;
    }
    const int width = std::min(measured.width, box.Width());
    PrintRect rect;
    if (nonAnsi) {
        // The measured block moved to the middle of the box; its lines start at its left edge.
        rect.left = box.left + (box.Width() - width) / 2;
        rect.top = box.top - (box.Height() - measured.height) / 2;
    } else {
        // The measured block centred on the box's centre; each line centred in it.
        rect.left = (box.left + box.right) / 2 - width / 2;
        rect.top = (box.top + box.bottom) / 2 + measured.height / 2;
    }
    rect.right = rect.left + width;
    rect.bottom = rect.top - measured.height;
    surface.DrawText(font, rect, text, !nonAnsi);
}

// ---- list -----------------------------------------------------------------------------------------

int CEntryPrinter::PrintListRow(const CStackEntry& entry, IPrintSurface& surface, int index)
{
    PrintResources& resources = Resources();
    if (index == 0) {
        resources.listPosition = 0;
        resources.entryRowsOnPage = 0;
    }
    const PrintSize page = surface.GetPageSize();
    const int lineHeight = std::max(1, surface.GetLineHeight(GetPrintFont(0)));
    const int top = -(kListTop + kListItemGap * index + resources.listPosition);
    const int pageBottom = -(page.height - kMargin);
    // A row is at most 40 lines tall; on the page it ends at the bottom margin, but keeps its first line.
    auto rowBox = [&](int rowTop, bool onPage) {
        const int bottom = rowTop - kMaxRowLines * lineHeight;
        return PrintRect{kMargin, rowTop, page.width - kMargin,
                         onPage ? std::min(rowTop - lineHeight, std::max(bottom, pageBottom)) : bottom};
    };

    int height = 0;
    if (entry.GetId() == kHeadingRowId) {
        const int headingTop = top - lineHeight;
        resources.listPosition += lineHeight;
        height = PrintHeadingRow(entry, surface, rowBox(headingTop, true));
    } else {
        // A row that would pass the bottom margin goes to the next page, unless it is the page's
        // first; that one is cut at the margin.
        const int fullHeight = PrintEntryColumns(entry, surface, rowBox(top, false), true, false);
        if (resources.entryRowsOnPage > 0 && top - fullHeight < pageBottom) return kItemDoesNotFit;
        height = PrintEntryColumns(entry, surface, rowBox(top, true), true, true);
        ++resources.entryRowsOnPage;
    }
    resources.listPosition += height;
    return top > kListFullLine - page.height ? std::max(height, 1) : 0;
}

int CEntryPrinter::PrintHeadingRow(const CStackEntry& entry, IPrintSurface& surface, const PrintRect& box)
{
    const int height = DrawCellText(surface, box, entry.GetAttribute(0), GetPrintFont(0), true);
    const int y = box.top - height - kHeadingRuleGap;
    surface.DrawLine(box.left, y, box.right, y, {PrintPenStyle::Solid, 2});
    Resources().listPosition += height;
    return height;
}

int CEntryPrinter::PrintEntryColumns(const CStackEntry& entry, IPrintSurface& surface, const PrintRect& box,
                                     bool withLine, bool draw)
{
    const int column = box.Width() / 4;
    const int gap = column / 10;
    const bool withComment = !entry.GetAttribute(3).empty();
    const int columnRight[4] = {box.left + column - gap, box.left + 2 * column - gap,
                                withComment ? box.left + 3 * column - gap : box.right, box.right};
    const int attributes = withComment ? 4 : 3;
    int height = 0;
    for (int i = 0; i < attributes; ++i) {
        const PrintRect cell{box.left + i * column, box.top, columnRight[i], box.bottom};
        height = std::max(height, DrawCellText(surface, cell, entry.GetAttribute(i), GetPrintFont(i), draw));
    }
    if (withLine && draw) {
        surface.DrawLine(box.left, box.top - height, box.right, box.top - height, {PrintPenStyle::Dotted, 0});
    }
    return height;
}

int CEntryPrinter::DrawCellText(IPrintSurface& surface, const PrintRect& box, const std::string& text,
                                const tessra::LogFont& font, bool draw)
{
    // The height of what shows: the text's lines, cut at the box's bottom.
    const PrintSize measured = surface.MeasureText(font, text, box.Width());
    if (draw) surface.DrawText(font, box, text, false);
    return std::min(measured.height, box.Height());
}
