#pragma once

// Searches of tables and of the save record's lists. All are short, so each is a walk from the front.

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace Rows {

/// The first row that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& rows, Test test) {
    const auto found = std::ranges::find_if(rows, test);
    return found == rows.end() ? nullptr : &*found;
}

/// The first row whose field holds the key, or null.
template <class List, class Field, class Key>
auto* Find(List& rows, Field field, const Key& key) {
    return FindIf(rows, [&](const auto& row) { return std::invoke(field, row) == key; });
}

template <class Row, class Test>
std::vector<Row> FindAllIf(const std::vector<Row>& rows, Test test) {
    std::vector<Row> found;
    std::ranges::copy_if(rows, std::back_inserter(found), test);
    return found;
}

template <class Row, class Field, class Key>
std::vector<Row> FindAll(const std::vector<Row>& rows, Field field, const Key& key) {
    return FindAllIf(rows, [&](const Row& row) { return std::invoke(field, row) == key; });
}

/// The row at a position, or null.
template <class Row>
const Row* At(const std::vector<Row>& rows, int position) {
    return position >= 0 && position < std::ssize(rows) ? &rows[static_cast<std::size_t>(position)] : nullptr;
}

template <class Row>
std::optional<Row> Copy(const Row* row) {
    return row ? std::optional(*row) : std::nullopt;
}

inline bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace Rows
