#pragma once
// Romaji typed one key at a time and turned into kana by the romaji table: the keys that do not yet
// spell a syllable wait as pending romaji. The kana-typing edit feeds it the printable keys while
// romaji mode is on and inserts what comes back.

#include <string>

class CRomajiInput {
public:
    // Types one key (a lower-case letter counts as upper case) and answers the Shift-JIS kana to
    // insert, empty when nothing is inserted yet. The kana case is the table's current one.
    //   - a key completing a syllable inserts its kana: K A gives か, N A gives な;
    //   - a key continuing some syllable waits: K, then K Y;
    //   - after a pending N, any other key gives ん and is then typed afresh: N K A gives んか,
    //     N , gives ん、 (so no key is lost after an N);
    //   - a key doubling the last pending consonant gives っ and keeps the pending text: K K A
    //     gives っか;
    //   - any other key is not romaji and inserts nothing (a lone Q, a digit).
    std::string TypeRomaji(char ch);
    // The typing ends (the field loses the focus, Return or Tab finishes it, or the caret leaves
    // the place where it was typed) and answers the kana to insert there: a pending N stands alone
    // and gives ん, as N followed by a blank does; other pending letters stay pending and insert
    // nothing.
    std::string EndTyping();

    const std::string& GetPending() const { return m_pending; }
    // Removes the last pending key; false when nothing was pending.
    bool RemoveLastPending();
    void ClearPending() { m_pending.clear(); }

private:
    std::string m_pending;
};
