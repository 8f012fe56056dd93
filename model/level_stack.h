#pragma once
// One grade (1 to 5) of one lesson: the entries of that grade, kept in the order of the active
// colour mode.

class CLevelStack {
public:
    explicit CLevelStack(int level = 1) : m_level(level) {}

    // The grade, 1 ("1 unknown") to 5 ("5 known").
    int GetLevel() const { return m_level; }

private:
    int m_level;
};
