#pragma once
// Printing of single entries: an entry drawn as a flashcard (cut-out card of 50 x 70 mm with cut
// marks) or as a row of the four-column list, as one item of the page being printed, and the
// class-wide print fonts that these layouts use. Lengths are tenths of a millimetre on the print
// surface (y upward, page top-left at (0, 0)).

#include "base/log_font.h"
#include "model/print_surface.h"

#include <array>

class CStackEntry;

enum EntryPrintMode : int {
    kPrintAsFlashcards = 0,
    kPrintAsList = 1,
};

// The print fonts of one job: the records of attributes 0 to 3 and of the general font.
struct EntryPrintFonts {
    std::array<tessra::LogFont, 4> attributes;
    tessra::LogFont general;
    bool operator==(const EntryPrintFonts&) const = default;
};

class CEntryPrinter {
public:
    // PrintPage's answer for an item that does not fit on the page any more: nothing was drawn and
    // the item goes first on the next page.
    static constexpr int kItemDoesNotFit = -1;

    // Draws the entry as item `index` (counted from 0 on each page) of the page: a card in mode 0,
    // a list row in mode 1 (an entry with id 1 is a heading row). Returns 0 when the page is full
    // after this item, kItemDoesNotFit when the item was not drawn because the page is full, and a
    // positive number otherwise. Other modes draw nothing and return 0.
    static int PrintPage(const CStackEntry& entry, IPrintSurface& surface, int mode, int index);

    // The general font's record: the font of the comment, of attributes without a font of their
    // own and of the card footer.
    static void SetGeneralLogFont(const tessra::LogFont& lf);
    static void SetPrintFonts(const tessra::LogFont* lf0, const tessra::LogFont* lf1, const tessra::LogFont* lf2,
                              const tessra::LogFont* lf3);
    // A given record with a height other than 0 becomes the print font of the attribute; otherwise
    // the general font's record does, at least 50 high. Indexes outside 0 to 3 are ignored.
    static void SetPrintFont(int index, const tessra::LogFont* lf);
    // Gives the print font of the attribute the height the layout draws it in.
    static void MakePrintFont(int index, int height);
    static const tessra::LogFont& GetPrintFont(int index);
    static tessra::LogFont GetFooterFont();
    static EntryPrintFonts GetPrintFontSet();
    static void SetPrintFontSet(const EntryPrintFonts& fonts);
    // Forgets the print fonts (at program exit).
    static void ReleasePrintFonts();

    // The card grid of a page: at least one column and one row, each card with its cut marks on
    // the page.
    static int CardColumns(int pageWidth);
    static int CardRows(int pageHeight);
    static PrintRect CardRect(int index, int columns);

    // The smallest page, in tenths of a millimetre, that a layout is made for; a smaller page is
    // printed at a scale that makes it this large in logical units.
    static PrintSize MinimumPage(int mode);
    // The scale at which a page of this size is printed: 1, or less for a page below the minimum;
    // 0 for a page without area.
    static double PageScale(PrintSize page, int mode);

    // The line printed at the foot of every card.
    static const char kCardFooter[];

private:
    static int PrintCard(const CStackEntry& entry, IPrintSurface& surface, int index);
    static void DrawCutMarks(IPrintSurface& surface, const PrintRect& card, PrintSize page);
    static void PaintCard(const CStackEntry& entry, IPrintSurface& surface, const PrintRect& card);
    static void DrawTextInBox(IPrintSurface& surface, const PrintRect& box, const std::string& text,
                              const tessra::LogFont& font);
    static int PrintListRow(const CStackEntry& entry, IPrintSurface& surface, int index);
    static int PrintHeadingRow(const CStackEntry& entry, IPrintSurface& surface, const PrintRect& box);
    static int PrintEntryColumns(const CStackEntry& entry, IPrintSurface& surface, const PrintRect& box,
                                 bool withLine, bool draw);
    static int DrawCellText(IPrintSurface& surface, const PrintRect& box, const std::string& text,
                            const tessra::LogFont& font, bool draw);
};
