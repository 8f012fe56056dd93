// tessra-edict-index DICTIONARY INDEX: writes the index file of an EDICT dictionary, so that the
// dictionary window and the lookup popup find words by binary search instead of a scan.

#include "dictionary/edict_index_builder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DICTIONARY INDEX\n", argc > 0 ? argv[0] : "tessra-edict-index");
        return 2;
    }
    std::string error;
    if (!BuildEdictIndex(argv[1], argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
