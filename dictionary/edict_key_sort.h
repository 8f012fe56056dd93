#pragma once
// Sorts the keys of an EDICT index into the key order (edict_index.h): by the first
// kEdictKeyOrderBytes bytes of each key's text as CompareKey folds them, keys of equal texts in the
// order of their offsets.
//
// A merge sort that keeps, beside each key, how many bytes its text shares with the key before it
// (the longest common prefix) and compares two texts only from where both differ from the last key
// placed: a byte that two texts share is compared about once in the whole sort, not once in every
// comparison. With the bound on a text's length that makes the work at most about
// n (log2 n + kEdictKeyOrderBytes) steps for n keys, whatever the text: also for a dictionary that
// is one long line of a repeated word, or one whose lines all come several times, where texts
// share hundreds of bytes. Equal bytes are compared eight at a time.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Where the sort tells how far it got, and learns whether to go on.
class IEdictSortPace {
public:
    virtual ~IEdictSortPace() = default;
    // `steps` more steps of work are done (a key placed, or a byte of a key's text read or
    // compared), and the share (0 to 1) of the sort that is done. The sort tells this after every
    // few thousand steps. True: stop.
    virtual bool Worked(std::size_t steps, double share) = 0;
};

// Sorts the 0-based offsets of keys (each the first byte of a character) in the dictionary text
// into the key order. False, with no keys left, when the pace answered "stop".
bool SortEdictKeys(std::string_view text, std::vector<std::uint32_t>& keys, IEdictSortPace& pace);
