#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

/// Places its object's active children in cells, row by row from the top left, when asked to.
class Grid : public Component {
public:
    /// ByName compares runs of digits as numbers, so "9_1" comes before "10_1".
    enum class Sorting { None, ByName };
    BOOST_DESCRIBE_NESTED_ENUM(Sorting, None, ByName)

    void Reposition() const;

    Vec2 CellSize() const { return m_CellSize; }
    /// Which cell centre lies on the object's position: TopLeft is the first one's, Center the middle of them all.
    void SetPivot(Pivot pivot) { m_Pivot = pivot; }

private:
    void Start() override { Reposition(); }

    Vec2 m_CellSize{100, 100};
    /// 0 puts every child in one row.
    int m_Columns = 1;
    Pivot m_Pivot = Pivot::TopLeft;
    Sorting m_Sorting = Sorting::None;

    DESCRIBE_COMPONENT(Grid, Component, m_CellSize, m_Columns, m_Pivot, m_Sorting)
};

} // namespace Engine
