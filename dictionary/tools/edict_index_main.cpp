// tessra-edict-index [--force] DICTIONARY INDEX: writes the index file of an EDICT dictionary, so
// that the dictionary window and the lookup popup find words by binary search instead of a scan.
// An existing INDEX is replaced only when it is an index file, or with --force; never when it is
// the dictionary itself.

#include "dictionary/edict_index_builder.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const bool force = argc == 4 && std::strcmp(argv[1], "--force") == 0;
    if (argc != 3 && !force) {
        std::fprintf(stderr, "usage: %s [--force] DICTIONARY INDEX\n", argc > 0 ? argv[0] : "tessra-edict-index");
        return 2;
    }
    std::string error;
    if (!BuildEdictIndex(argv[argc - 2], argv[argc - 1], error, force)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
