// The menu templates: the default menu (no document open), the document menu and the tray menu.

#include "resources/main_menus.h"

#include "controls/command_ids.h"

namespace tessra {
namespace {

using Item = MenuTemplateItem;
// A template is one flat list, and these flags alone give it its shape: an MF_POPUP item opens a
// level whose items follow it directly, and an MF_END item is the last of its level. Print carries
// both: it is the last item of Stack and still opens a level of its own, which "as flashcards"
// then ends.
constexpr UINT kEnd = MF_END;
constexpr UINT kPopup = MF_POPUP;
constexpr UINT kSeparator = MF_SEPARATOR;

// Adds the items behind those already there, flags unchanged, so the order of the calls is the
// order on the menu bar. The two arguments must be different lists.
void Append(MenuTemplate& to, const MenuTemplate& part)
{
    to.insert(to.end(), part.begin(), part.end());
}

// MF_END stands on Exit in the shared tail, so the document items put in between need no such
// flag. 9 items come out without a document and 15 with one.
MenuTemplate FileMenu(bool document)
{
    MenuTemplate items{
        {kPopup, 0, L"&File"},
        {0, cmd::kFileNew, L"&New\tCtrl+N"},
        {0, cmd::kFileOpen, L"&Open...\tCtrl+O"},
    };
    if (document) {
        Append(items, {
                          {0, cmd::kFileClose, L"&Close"},
                          {0, cmd::kFileSave, L"&Save\tCtrl+S"},
                          {0, cmd::kFileSaveAs, L"Save &As..."},
                          {kSeparator, 0, L""},
                          {0, cmd::kFileOptions, L"&File Options..."},
                          {0, cmd::kPropagateFileOptions, L"&Propagate File Options..."},
                      });
    }
    Append(items, {
                      {kSeparator, 0, L""},
                      {0, cmd::kFilePrintSetup, L"P&rint Setup..."},
                      {kSeparator, 0, L""},
                      {0, cmd::kFileMruFirst, L"Recent File"},
                      {kSeparator, 0, L""},
                      {kEnd, cmd::kAppExit, L"E&xit"},
                  });
    return items;
}

// Lesson and Stack are not the last popups of the bar, so neither carries MF_END; CommonMenus has
// to follow and end the bar.
MenuTemplate DocumentMenus()
{
    return {
        {kPopup, 0, L"&Lesson"},
        {0, cmd::kNewLesson, L"Ne&w Lesson"},
        {0, cmd::kRemoveLesson, L"R&emove lesson"},
        {kSeparator, 0, L""},
        {0, cmd::kMoveLessonUp, L"Move lesson &up"},
        {0, cmd::kMoveLessonDown, L"Move lesson &down"},
        {kSeparator, 0, L""},
        {0, cmd::kAutoImport, L"Auto&Import lesson(s)..."},
        {kEnd, cmd::kListEntries, L"&List entries..."},
        {kPopup, 0, L"&Stack"},
        {0, cmd::kLearn, L"&Learn"},
        {0, cmd::kTest, L"&Test"},
        {0, cmd::kMatch, L"&Match"},
        {0, cmd::kEdit, L"&Edit"},
        {0, cmd::kShuffle, L"&Shuffle"},
        {kSeparator, 0, L""},
        {0, cmd::kCut, L"&Cut"},
        {0, cmd::kCopy, L"Cop&y"},
        {0, cmd::kPaste, L"&Paste"},
        {kSeparator, 0, L""},
        {0, cmd::kImportFromFile, L"&Import from file..."},
        {0, cmd::kExportToFile, L"E&xport to file..."},
        {kPopup | kEnd, 0, L"P&rint"},
        {0, cmd::kPrintAsList, L"as &list"},
        {kEnd, cmd::kPrintAsFlashcards, L"as &flashcards"},
    };
}

// Both forms send the same commands and differ only in labels and access keys: Setup takes S in
// the document form, so Select Kanji uses K there.
MenuTemplate JpnToolsMenu(bool document)
{
    if (document) {
        return {
            {kPopup, 0, L"&JpnTools"},
            {0, cmd::kDictionary, L"&Dictionary"},
            {0, cmd::kSelectKanji, L"Select &Kanji"},
            {0, cmd::kTextpad, L"&Textpad"},
            {kSeparator, 0, L""},
            {kEnd, cmd::kDictionaryFiles, L"&Setup..."},
        };
    }
    return {
        {kPopup, 0, L"&JpnTools"},
        {0, cmd::kDictionary, L"&Dictionary"},
        {0, cmd::kSelectKanji, L"&Select Kanji"},
        {0, cmd::kTextpad, L"&Textpad"},
        {kSeparator, 0, L""},
        {kEnd, cmd::kDictionaryFiles, L"Dictionary &files..."},
    };
}

// Has to come last in a bar, because Help carries the MF_END of the top level. Under Window, the
// JpnTools item ends the nested Toolbars popup, and Status Bar then ends Window itself.
MenuTemplate CommonMenus()
{
    return {
        {kPopup, 0, L"&Options"},
        {0, cmd::kDefaultFont, L"Default &Font..."},
        {kEnd, cmd::kOfficeXpMenus, L"Office &XP menus"},
        {kPopup, 0, L"&Window"},
        {kPopup, 0, L"&Toolbars"},
        {0, cmd::kToolbarFiles, L"&Files"},
        {0, cmd::kToolbarSelectedFile, L"&Selected File"},
        {0, cmd::kToolbarSelectedStack, L"S&elected Stack"},
        {kEnd, cmd::kToolbarJpn, L"&JpnTools"},
        {kEnd, cmd::kViewStatusBar, L"Status &Bar"},
        {kPopup | kEnd, 0, L"&Help"},
        {0, cmd::kTessraTopics, L"&Tessra topics..."},
        {0, cmd::kJpnToolsTopics, L"&JpnTools topics..."},
        {0, cmd::kTutorials, L"&Tutorials..."},
        {kSeparator, 0, L""},
        {0, cmd::kOnlineWordlistArchive, L"&Online Wordlist Archive..."},
        {0, cmd::kCheckForUpdate, L"&Check for update..."},
        {kSeparator, 0, L""},
        {kEnd, cmd::kAppAbout, L"&About"},
    };
}

}  // namespace

MenuTemplate DefaultMenuTemplate()
{
    MenuTemplate items = FileMenu(false);
    Append(items, JpnToolsMenu(false));
    Append(items, CommonMenus());
    return items;
}

// The bar reads File, Lesson, Stack, JpnTools, Options, Window, Help; the default bar is the same
// without Lesson and Stack.
MenuTemplate DocumentMenuTemplate()
{
    MenuTemplate items = FileMenu(true);
    Append(items, DocumentMenus());
    Append(items, JpnToolsMenu(true));
    Append(items, CommonMenus());
    return items;
}

// The popup is the only item of its bar and so carries both flags. The commands are one level
// below it, and the last of them needs an MF_END of its own.
MenuTemplate TrayMenuTemplate()
{
    return {
        {kPopup | kEnd, 0, L"menu"},
        {0, cmd::kPasteToKanjiSelection, L"Paste -> &Select Kanji"},
        {0, cmd::kPasteToKanjiInfo, L"Paste -> &Info"},
        {kEnd, cmd::kPasteToDictionary, L"Paste -> &Dictionary"},
    };
}

}  // namespace tessra
