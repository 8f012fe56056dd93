/*
 * Keeps one object per mode, 101 to 105, in a map keyed by id, while the selection holds only the
 * id of the active one; finding the active mode joins the two. Copies go through Clone, which
 * picks the concrete class by id, so two sets never share a mode object. Reading and writing walk
 * the ids upwards, and that walk fixes the order of the blocks in the stream. AdaptRanges gathers
 * the largest values from the entries first and then hands each mode its own.
 */
#include "model/color_mode_parameter.h"

#include "model/color_modes.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int kFirstModeId = 101;
constexpr int kLastModeId = 105;

// Copies through the concrete class, so that settings of a derived mode, such as the intervals of
// mode 104, come along. An object whose class does not fit its id fails the cast and gives null
// instead of a wrongly typed copy.
template <class Mode>
std::unique_ptr<CColorMode> CloneAs(const CColorMode& mode)
{
    const auto* concrete = dynamic_cast<const Mode*>(&mode);
    return concrete != nullptr ? std::make_unique<Mode>(*concrete) : nullptr;
}

std::vector<int> TableIds()
{
    std::vector<int> ids;
    for (const ZefItemRow& row : ColorModeKinds::Rows())
        ids.push_back(row.id);
    return ids;
}

}  // namespace

CColorModeParameter::CColorModeParameter() : m_selection(true, true)
{
    // The items go in before the value is set, because the selection refuses an id that it does
    // not hold.
    m_selection.AddItems(TableIds());
    m_selection.SetValue(CColorModeRefreshDate::kId);
    m_modes[CColorModeRefreshDate::kId] = std::make_unique<CColorModeRefreshDate>();
    m_modes[CColorModeSuccessRatio::kId] = std::make_unique<CColorModeSuccessRatio>();
    m_modes[CColorModeFailureCount::kId] = std::make_unique<CColorModeFailureCount>();
    m_modes[CColorModeRepeatAdvisor::kId] = std::make_unique<CColorModeRepeatAdvisor>();
    m_modes[CColorModeSuccessCount::kId] = std::make_unique<CColorModeSuccessCount>();
}

CColorModeParameter::CColorModeParameter(const CColorModeParameter& other) : m_selection(other.m_selection)
{
    for (const auto& [id, mode] : other.m_modes)
        m_modes[id] = Clone(*mode);
}

CColorModeParameter& CColorModeParameter::operator=(const CColorModeParameter& other)
{
    if (this == &other)
        return *this;
    // The selection is taken over first: if it throws, the modes of this set are still untouched.
    SelectColorMode(other.GetSelectedId());
    for (const auto& [id, mode] : other.m_modes)
        m_modes[id] = Clone(*mode);
    return *this;
}

CColorModeParameter::~CColorModeParameter() = default;

std::unique_ptr<CColorMode> CColorModeParameter::Clone(const CColorMode& mode)
{
    switch (mode.GetId()) {
    case CColorModeRefreshDate::kId: return CloneAs<CColorModeRefreshDate>(mode);
    case CColorModeSuccessRatio::kId: return CloneAs<CColorModeSuccessRatio>(mode);
    case CColorModeFailureCount::kId: return CloneAs<CColorModeFailureCount>(mode);
    case CColorModeRepeatAdvisor::kId: return CloneAs<CColorModeRepeatAdvisor>(mode);
    case CColorModeSuccessCount::kId: return CloneAs<CColorModeSuccessCount>(mode);
    default: return nullptr;
    }
}

void CColorModeParameter::ReplaceColorMode(const CColorMode& mode)
{
    std::unique_ptr<CColorMode> copy = Clone(mode);
    // Tested before the map is changed, so after the throw the set still has its earlier mode.
    if (!copy)
        throw std::logic_error("CColorModeParameter: no colour mode of id " + std::to_string(mode.GetId()));
    // Stored under its own id, so that every stored mode is the class of its id.
    m_modes[copy->GetId()] = std::move(copy);
}

CColorMode& CColorModeParameter::GetActiveColorMode()
{
    // A selected id without a stored mode throws std::out_of_range here, unlike GetColorMode,
    // which answers null.
    return *m_modes.at(GetSelectedId());
}

const CColorMode& CColorModeParameter::GetActiveColorMode() const
{
    return *m_modes.at(GetSelectedId());
}

CColorMode* CColorModeParameter::GetColorMode(int id)
{
    const auto found = m_modes.find(id);
    return found == m_modes.end() ? nullptr : found->second.get();
}

const CColorMode* CColorModeParameter::GetColorMode(int id) const
{
    const auto found = m_modes.find(id);
    return found == m_modes.end() ? nullptr : found->second.get();
}

void CColorModeParameter::WriteAll(std::ostream& out) const
{
    for (int id = kFirstModeId; id <= kLastModeId; ++id)
        m_modes.at(id)->Write(out);
}

bool CColorModeParameter::ReadAll(std::istream& in, int version)
{
    // Stops before 105, whose block is read only with version 2; with another version that mode
    // keeps the settings it had before the call.
    for (int id = kFirstModeId; id < kLastModeId; ++id) {
        if (!m_modes.at(id)->Read(in))
            return false;
    }
    if (version == 2)
        return m_modes.at(kLastModeId)->Read(in);
    return true;
}

void CColorModeParameter::AdaptRanges(const CStackFile& file)
{
    // One walk over the entries finds the largest value of every mode: in a large document each
    // walk costs a cache miss an entry. -9999 is the floor of a file's largest value.
    std::vector<std::pair<CColorMode*, int>> largest;
    // The raw pointers stay valid during the walk because the map is not changed meanwhile. Sort
    // values of -4 and 6 leave 6 for a mode; a file without entries passes -9999 on.
    for (int id = kFirstModeId; id <= kLastModeId; ++id) largest.emplace_back(m_modes.at(id).get(), -9999);
    for (const auto& lesson : file.GetLessons()) {
        for (const auto& stack : lesson->GetStacks()) {
            for (const CStackEntry* entry : stack->GetEntries()) {
                for (auto& [mode, value] : largest) value = std::max(value, mode->GetSortValue(*entry, 0));
            }
        }
    }
    for (const auto& [mode, value] : largest) mode->AdaptRangeToMaximum(value);
}
