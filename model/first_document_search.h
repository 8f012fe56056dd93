#pragma once
// The documents that start-up opens when no file is named and no recent file is known: a search
// from a folder downwards in which every visited folder offers its first document (in name order),
// and the sub-folders met before that document are searched first. A folder's entries after its
// first document are not visited.
//
// The search looks at regular ".tsq" files only, follows no symbolic links, skips hidden folders
// and stops at a bounded depth and after a bounded number of folder entries, so that a start from
// the home folder stays quick.

#include <string>
#include <vector>

struct FirstDocumentSearchLimits {
    // Folders this many levels below the start folder are still searched; deeper ones are not.
    int maxDepth = 4;
    // Folder entries read in all; the search ends when they are used up.
    int maxEntries = 20000;
};

// The documents to open, in the order in which the search meets them. An empty folder searches
// the current folder, and the paths found are then relative to it.
std::vector<std::string> FindFirstDocuments(const std::string& folder, const FirstDocumentSearchLimits& limits = {});

// True for a file name that the search takes as a document: a name before the extension ".tsq",
// compared case-sensitively.
bool IsDocumentFileName(const std::string& name);
