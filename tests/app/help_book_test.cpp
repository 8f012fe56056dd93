// The help book sends the learner where the program is: every menu path it names (marked
// <i class="menu">Menu / Item</i>) is an item of the menus the program shows, every toolbar button it
// names (<i class="button">...</i>) is a button of a tool window, no menu path goes unmarked, the
// dictionary setup is named as both menus call it, and every page of the book is in its contents.

#include "app/help_book.h"
#include "controls/command_ids.h"
#include "controls/drawn_menu.h"
#include "controls/menu_item_data.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/kanji_info_dialog.h"
#include "dictionary/wx/kanji_selection_dialog.h"
#include "dictionary/wx/list_creator.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "resources/program_resources.h"
#include "tests/app/app_fixture.h"

#include <wx/toolbar.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace tessra::test {
namespace {

namespace fs = std::filesystem;

// A menu label as the learner reads it: without its mnemonic marks and its key (and the blanks
// that set the key apart).
std::string Readable(const std::wstring& label)
{
    std::wstring text;
    for (std::size_t i = 0; i < label.size() && label[i] != L'\t'; ++i) {
        if (label[i] == L'&' && i + 1 < label.size() && label[i + 1] != L'&') continue;
        if (label[i] == L'&') ++i;
        text += label[i];
    }
    while (!text.empty() && text.back() == L' ') text.pop_back();
    return wxString(text).utf8_string();
}

// Every item of a menu as a path "Menu / Submenu / Item", with its command (0 for a submenu).
void CollectPaths(MenuHandle menu, const std::string& prefix, std::map<std::string, UINT>& paths)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // A drawn item keeps its text in its item data.
        const CMenuItemData* data = CDrawnMenu::ItemDataAt(menu, i);
        const std::string label = Readable(data != nullptr ? data->GetWideText() : GetMenuString(menu, static_cast<UINT>(i), MF_BYPOSITION));
        if (label.empty()) continue;  // a separator
        const std::string path = prefix.empty() ? label : prefix + " / " + label;
        if (const MenuHandle sub = GetSubMenu(menu, i)) {
            paths[path] = 0;
            CollectPaths(sub, path, paths);
        } else {
            paths[path] = GetMenuItemID(menu, i);
        }
    }
}

std::map<std::string, UINT> MenuPaths(UINT menuId)
{
    CDrawnMenu menu;
    EXPECT_TRUE(menu.LoadMenu(menuId));
    std::map<std::string, UINT> paths;
    CollectPaths(menu.GetSafeHmenu(), "", paths);
    return paths;
}

struct HelpPage {
    std::string name;
    std::string html;
};

std::vector<HelpPage> HelpPages()
{
    std::vector<HelpPage> pages;
    const fs::path book = fs::path(CHelpBook::FindBookFile()).parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(book)) {
        if (entry.path().extension() != ".htm") continue;
        pages.push_back({fs::relative(entry.path(), book).string(), ReadWholeFile(entry.path().string())});
    }
    return pages;
}

// The texts of the page's <i class="kind"> marks, blanks and line breaks made single blanks.
std::vector<std::string> Marked(const std::string& html, const std::string& kind)
{
    std::vector<std::string> texts;
    const std::regex mark("<i class=\"" + kind + "\">([^<]*)</i>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), mark); it != std::sregex_iterator(); ++it) {
        texts.push_back(std::regex_replace((*it)[1].str(), std::regex("\\s+"), " "));
    }
    return texts;
}

using HelpBookTest = AppTest;

TEST_F(HelpBookTest, MenuPathsAndButtonsThatItNamesAreThere)
{
    ASSERT_TRUE(Start());
    ASSERT_FALSE(CHelpBook::FindBookFile().empty());
    const std::map<std::string, UINT> document = MenuPaths(res::kMenuDocument);
    const std::map<std::string, UINT> standard = MenuPaths(res::kMenuDefault);
    ASSERT_TRUE(document.count("JpnTools / Setup..."));  // the collection works

    // The tool windows' toolbar buttons, by their tips; a window makes its toolbar when it first shows.
    const auto tools = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
    ASSERT_NE(tools, nullptr);
    for (const int index : {CToolWindowManager::kListCreator, CToolWindowManager::kKanjiInfo,
                            CToolWindowManager::kKanjiSelection, CToolWindowManager::kTextpad}) {
        tools->ShowToolWindow(index, true);
    }
    Idle();
    std::set<std::string> buttons;
    for (const CToolbarDialog* window : std::initializer_list<const CToolbarDialog*>{
             tools->GetListCreator(), tools->GetKanjiSelection(), tools->GetTextpad(), tools->GetKanjiInfo()}) {
        ASSERT_NE(window, nullptr);
        const wxToolBar* toolbar = window->GetToolBar();
        ASSERT_NE(toolbar, nullptr);
        for (std::size_t i = 0; i < toolbar->GetToolsCount(); ++i) {
            buttons.insert(toolbar->GetToolByPos(static_cast<int>(i))->GetShortHelp().utf8_string());
        }
    }

    std::set<std::string> named;
    const std::regex unmarked("\\b(File|Lesson|Stack|JpnTools|Options|Window|Help) ?[/|] ?\\w");
    for (const HelpPage& page : HelpPages()) {
        SCOPED_TRACE(page.name);
        for (const std::string& path : Marked(page.html, "menu")) {
            EXPECT_TRUE(document.count(path) || standard.count(path)) << "no menu item " << path;
            named.insert(path);
        }
        for (const std::string& button : Marked(page.html, "button")) {
            EXPECT_TRUE(buttons.count(button)) << "no toolbar button " << button;
        }
        // Every path of a menu is marked, so that the checks above see it.
        const std::string rest = std::regex_replace(page.html, std::regex("<i class=\"menu\">[^<]*</i>"), "");
        const std::string text = std::regex_replace(rest, std::regex("<[^>]*>"), "");
        std::smatch found;
        EXPECT_FALSE(std::regex_search(text, found, unmarked)) << "unmarked menu path near " << found.str();
    }

    // The dictionary setup, as the learner sees it with a document open and without.
    for (const auto* menu : {&document, &standard}) {
        bool setupNamed = false;
        for (const auto& [path, command] : *menu) setupNamed = setupNamed || (command == cmd::kDictionaryFiles && named.count(path));
        EXPECT_TRUE(setupNamed) << (menu == &document ? "with a document open" : "without a document");
    }
}

TEST(HelpBook, EveryPageIsInTheBookAndItsContents)
{
    const fs::path book = fs::path(CHelpBook::FindBookFile()).parent_path();
    ASSERT_FALSE(book.empty());
    const std::string project = ReadWholeFile((book / "tessra.hhp").string());
    const std::string contents = ReadWholeFile((book / "tessra.hhc").string());
    for (const HelpPage& page : HelpPages()) {
        EXPECT_NE(project.find("\n" + page.name + "\n"), std::string::npos) << page.name;
        EXPECT_NE(contents.find("value=\"" + page.name + "\""), std::string::npos) << page.name;
    }
}

}  // namespace
}  // namespace tessra::test
