#pragma once
// The edit strategy: the object to which a strategy edit control delegates its typing, drawing and
// caret handling. The language support makes one per edit window whose font needs it.

class CEditStrategy {
public:
    virtual ~CEditStrategy() = default;
};
