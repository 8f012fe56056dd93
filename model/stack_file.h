#pragma once
// The content of one document file: its lessons with their level stacks and entries, the
// attribute names and fonts, the options and the colour-mode set.

class CStackFile {
public:
    CStackFile() = default;
    virtual ~CStackFile() = default;

    // The largest (wantMax) or smallest value of the active colour mode over all entries of all
    // lessons; -9999 (largest) or 9999 (smallest) for a file without entries.
    int GetValueExtreme(bool wantMax) const;
};
