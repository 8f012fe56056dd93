#pragma once
// The colour-mode set of one file: the five colour modes (ids 101 to 105) and the choice of the
// active one. The document writes it as five "CBCM_1" blocks.

#include "model/color_mode.h"
#include "model/color_mode_kinds.h"
#include "model/zef_parameter.h"

#include <istream>
#include <map>
#include <memory>
#include <ostream>

class CStackFile;

class CColorModeParameter {
public:
    using Selection = ZefItemParameter<ColorModeKinds>;

    // The five modes with their defaults; mode 101 is active.
    CColorModeParameter();
    CColorModeParameter(const CColorModeParameter& other);
    // Takes the other set's selection and a copy of each of its modes.
    CColorModeParameter& operator=(const CColorModeParameter& other);
    ~CColorModeParameter();

    // A new mode of the class that the argument's id names; null for another id (or a mode whose
    // class does not match its id).
    static std::unique_ptr<CColorMode> Clone(const CColorMode& mode);
    // Stores a copy of mode in place of the set's mode of the same id (the options pages hand back
    // the edited copy of the active mode). Throws std::logic_error for a mode that cannot be cloned.
    void ReplaceColorMode(const CColorMode& mode);

    int GetSelectedId() const { return m_selection.GetValue(); }
    // Throws std::logic_error for an id outside the five, keeping the selection.
    void SelectColorMode(int id) { m_selection.SetValue(id); }
    CColorMode& GetActiveColorMode();
    const CColorMode& GetActiveColorMode() const;
    // The mode of an id 101 to 105; null for any other id.
    CColorMode* GetColorMode(int id);
    const CColorMode* GetColorMode(int id) const;
    Selection& GetSelection() { return m_selection; }
    const Selection& GetSelection() const { return m_selection; }

    // The blocks of modes 101 to 105, in id order.
    void WriteAll(std::ostream& out) const;
    // The blocks of modes 101 to 104, and with version 2 the block of mode 105. False at the first
    // block that fails; the blocks read before it keep their new settings.
    bool ReadAll(std::istream& in, int version);
    // Fits every mode's scale to the file, each while it is the active mode; the active mode
    // stays the one it was.
    void AdaptRanges(const CStackFile& file);

private:
    std::map<int, std::unique_ptr<CColorMode>> m_modes;
    Selection m_selection;
};
