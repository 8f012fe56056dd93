// The print operations of an entry, kept by the entry printer.

#include "model/stack_entry.h"

#include "model/entry_printer.h"

// Hands an entry's print calls on to CEntryPrinter with the arguments unchanged. Drawing passes
// this entry by reference and returns the printer's answer, while the font calls are static and
// carry no entry, so they act for no single card.
int CStackEntry::PrintPage(IPrintSurface& surface, int mode, int index) const
{
    return CEntryPrinter::PrintPage(*this, surface, mode, index);
}

void CStackEntry::SetPrintFonts(const tessra::LogFont* lf0, const tessra::LogFont* lf1, const tessra::LogFont* lf2,
                                const tessra::LogFont* lf3)
{
    CEntryPrinter::SetPrintFonts(lf0, lf1, lf2, lf3);
}

void CStackEntry::SetPrintFont(int index, const tessra::LogFont* lf)
{
    CEntryPrinter::SetPrintFont(index, lf);
}

void CStackEntry::MakePrintFont(int index, int height)
{
    CEntryPrinter::MakePrintFont(index, height);
}

void CStackEntry::ReleasePrintFonts()
{
    CEntryPrinter::ReleasePrintFonts();
}
