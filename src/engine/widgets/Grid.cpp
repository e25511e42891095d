/*
 * Places the active children in cells around the object's own position, at Start and whenever
 * Reposition is called, in the order of the children or of a padded name key.
 */
#include "engine/widgets/Grid.h"

#include <cstring>

namespace Engine {
namespace {

/// The name with every run of digits padded to one width, so that comparing texts compares the numbers.
std::string SortKey(const SceneObject* object) {
    constexpr std::size_t kWidth = 20;
    std::string key;
    for (const char* rest = object->Name().c_str(); *rest != '\0';) {
        const std::size_t digits = std::strspn(rest, "0123456789");
        // A run longer than kWidth gets no padding; the min keeps the unsigned subtraction from
        // wrapping around.
        if (digits > 0)
            key.append(kWidth - std::min(digits, kWidth), '0');
        const std::size_t length = std::max<std::size_t>(digits, 1);
        key.append(rest, length);
        rest += length;
    }
    return key;
}

} // namespace

void Grid::Reposition() const {
    std::vector<std::pair<std::string, SceneObject*>> cells;
    for (const auto& child : Object().Children()) {
        // Without sorting by name the keys are all equal, and the stable sort then keeps the
        // children's order.
        if (child->IsActiveSelf())
            cells.emplace_back(m_Sorting == Sorting::ByName ? SortKey(child.get()) : "", child.get());
    }
    if (cells.empty())
        return;
    std::ranges::stable_sort(cells, {}, [](const auto& cell) -> const std::string& { return cell.first; });

    const int count = static_cast<int>(cells.size());
    const int columns = m_Columns > 0 ? std::min(m_Columns, count) : count;
    const auto offsetOf = [this](int column, int row) {
        return Vec2{static_cast<float>(column), -static_cast<float>(row)} * m_CellSize;
    };
    const Vec2 pivot = PivotOffset(m_Pivot);
    // Shifts the whole block so that the pivot lands on the object. Five children in two columns
    // of 100 by 100 cells end at (100, -200); a pivot of (0.5, 0.5) puts the first at (-50, 100).
    const Vec2 first = -(offsetOf(columns - 1, (count - 1) / columns) * Vec2{pivot.x, 1 - pivot.y});
    for (int index = 0; const auto& [key, object] : cells) {
        object->SetPosition(first + offsetOf(index % columns, index / columns));
        ++index;
    }
}

} // namespace Engine
