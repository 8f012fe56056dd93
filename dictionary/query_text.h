#pragma once
// The text of a dictionary query as it arrives from outside (the clipboard, another window): read
// as EUC only when it is not valid Shift-JIS, and handed on in Shift-JIS.

#include "japanese/jstring.h"

#include <string_view>

CJString QueryTextToSjis(std::string_view text);
