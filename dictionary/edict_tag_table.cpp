/*
 * Holds the texts that explain the EDICT tags and hands them out as one shared map. EdictTagTable
 * is the only way in: its first call has MakeTable build the map, and later calls return the same
 * object. Nothing can change the map after that, so readers need no lock.
 */
#include "dictionary/edict_tag_table.h"

namespace {

// Assigning through operator[] would let a second row with the same tag silently replace the
// first, so each tag must stand here once. The order of the rows has no effect: the map sorts by
// bytes, which puts capitals first, so "MA" and "X" come before "abbr".
EdictTagMap MakeTable()
{
    EdictTagMap table;
    table["abbr"] = "abbreviation";
    table["adj"] = "adjective (keiyoushi)";
    table["adv"] = "adverb (fukushi)";
    table["adj-na"] = "adjectival noun or quasi-adjective (keiyodoshi)";
    table["adj-no"] = "noun which may take the genitive case particle 'no'";
    table["adj-pn"] = "pre-noun adjectival (rentaishi)";
    table["adj-s"] = "special adjective (e.g. ookii)";
    table["adj-t"] = "'taru' adjective";
    table["arch"] = "archaism";
    table["aux"] = "auxiliary word or phrase";
    table["aux-v"] = "auxiliary verb";
    table["conj"] = "conjunction";
    table["col"] = "colloquialism";
    table["exp"] = "Expression (phrase, clause, etc.)";
    table["ek"] = "exclusively kanji, rarely just in kana";
    table["fam"] = "familiar language";
    table["fem"] = "female term or language";
    table["gikun"] = "gikun (meaning) reading";
    table["gram"] = "grammatical term";
    table["hon"] = "honorific or respectful (sonkeigo) language";
    table["hum"] = "humble (kenjougo) language";
    table["id"] = "idiomatic expression";
    table["int"] = "interjection (kandoushi)";
    table["iK"] = "word containing irregular kanji usage";
    table["ik"] = "word containing irregular kana usage";
    table["io"] = "irregular okurigana usage";
    table["MA"] = "martial arts term";
    table["male"] = "male term or language";
    table["m-sl"] = "manga slang";
    table["n"] = "noun (futsuumeishi)";
    table["n-adv"] = "adverbial noun (fukushitekimeishi)";
    table["n-t"] = "noun (temporal) (jisoumeishi)";
    table["n-suf"] = "noun, used as a suffix";
    table["neg"] = "negative (in a negative sentence, or with negative verb)";
    table["neg-v"] = "negative verb (when used with)";
    table["obs"] = "obsolete term";
    table["obsc"] = "obscure term";
    table["oK"] = "word containing out-dated kanji";
    table["ok"] = "out-dated or obsolete kana usage";
    table["pol"] = "polite (teineigo) language";
    table["pref"] = "prefix";
    table["qv"] = "vide (see another entry)";
    table["sl"] = "slang";
    table["suf"] = "suffix";
    table["uK"] = "word usually written using kanji alone";
    table["uk"] = "word usually written using kana alone";
    table["v1"] = "Ichidan verb";
    // A look-up matches whole tags and does not fall back to a shorter one: "v5k-s" has its own
    // row beside "v5k", and an unlisted tag such as "v5x" is not found although "v5" is.
    table["v5"] = "Godan verb (not completely classified)";
    table["v5u"] = "Godan verb with `u' ending";
    table["v5k"] = "Godan verb with `ku' ending";
    table["v5g"] = "Godan verb with `gu' ending";
    table["v5s"] = "Godan verb with `su' ending";
    table["v5t"] = "Godan verb with `tsu' ending";
    table["v5n"] = "Godan verb with `nu' ending";
    table["v5b"] = "Godan verb with `bu' ending";
    table["v5m"] = "Godan verb with `mu' ending";
    table["v5r"] = "Godan verb with `ru' ending";
    table["v5k-s"] = "Godan verb - Iku/Yuku special class";
    table["v5z"] = "Godan verb - -zuru special class (alternative form of -jiru verbs)";
    table["v5aru"] = "Godan verb - -aru special class";
    table["v5uru"] = "Godan verb - Uru old class verb (old form of Eru)";
    table["vi"] = "intransitive verb";
    table["vs"] = "noun or participle which takes the aux. verb suru";
    table["vs-s"] = "suru verb - special class";
    table["vk"] = "Kuru verb - special class";
    table["vt"] = "transitive verb";
    table["vulg"] = "vulgar expression or word";
    table["X"] = "rude or X-rated term";
    return table;
}

}  // namespace

const EdictTagMap& EdictTagTable()
{
    // C++ runs this initialisation once, even when several threads make the first call together;
    // the others wait for it. The reference stays valid until static objects are destroyed at
    // exit. Since the map is const, callers look tags up with find, not operator[]; its
    // transparent comparison accepts a string_view without building a string.
    static const EdictTagMap table = MakeTable();
    return table;
}
