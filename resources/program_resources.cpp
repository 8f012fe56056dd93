/*
 * Hands the menu templates, toolbars and toolbar pictures to the menu code under their numeric
 * ids, and lists the menu commands that show a check mark. A toolbar and its bitmap are registered
 * under the same id, and the commands here stand in the same order as the pictures in the strip,
 * so a button added, moved or removed has to change in both places.
 */
#include "resources/program_resources.h"

#include "controls/command_ids.h"
#include "controls/menu_resources.h"
#include "resources/main_menus.h"
#include "resources/toolbar_images.h"

namespace tessra {

void RegisterProgramResources()
{
    RegisterMenuTemplate(res::kMenuDefault, DefaultMenuTemplate());
    RegisterMenuTemplate(res::kMenuDocument, DocumentMenuTemplate());
    RegisterMenuTemplate(res::kMenuTray, TrayMenuTemplate());

    RegisterToolbar(res::kToolbarFiles, MakeToolbar(16, 15, {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave}));
    // Each 0 is a gap between groups and has no picture: these seven places go with six images, so
    // the move-up command belongs to the third.
    RegisterToolbar(res::kToolbarSelectedFile,
                    MakeToolbar(16, 15, {cmd::kFileOptions, cmd::kPropagateFileOptions, 0, cmd::kMoveLessonUp, cmd::kMoveLessonDown,
                                         cmd::kNewLesson, cmd::kRemoveLesson}));
    RegisterToolbar(res::kToolbarSelectedStack,
                    MakeToolbar(16, 15, {cmd::kTest, cmd::kLearn, cmd::kMatch, 0, cmd::kEdit, cmd::kShuffle, cmd::kImportFromFile,
                                         cmd::kExportToFile, 0, cmd::kCut, cmd::kCopy, cmd::kPaste}));
    RegisterToolbar(res::kToolbarJpn, MakeToolbar(16, 16, {cmd::kDictionary, cmd::kSelectKanji, cmd::kTextpad}));
    RegisterToolbar(res::kToolbarTextpad,
                    MakeToolbar(16, 16, {cmd::kQuery, cmd::kAnalyze, cmd::kSelectKanjiOfText, cmd::kKanjiInfo, cmd::kConvertToKanji,
                                         cmd::kAddToTextpad, 0, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste, 0,
                                         cmd::kKanaEntryMode, cmd::kRomajiEntryMode}));

    RegisterBitmap(res::kToolbarFiles, FilesToolbarBitmap());
    RegisterBitmap(res::kToolbarSelectedFile, SelectedFileToolbarBitmap());
    RegisterBitmap(res::kToolbarSelectedStack, SelectedStackToolbarBitmap());
    RegisterBitmap(res::kToolbarJpn, JpnToolbarBitmap());
    RegisterBitmap(res::kToolbarTextpad, TextpadToolbarBitmap());
}

// The list is built on the first call and lives until the program ends, so a caller may keep the
// reference.
const std::vector<UINT>& CheckMarkCommands()
{
    static const std::vector<UINT> commands{cmd::kOfficeXpMenus, cmd::kToolbarFiles, cmd::kToolbarSelectedFile,
                                            cmd::kToolbarSelectedStack, cmd::kToolbarJpn, cmd::kViewStatusBar};
    return commands;
}

}  // namespace tessra
