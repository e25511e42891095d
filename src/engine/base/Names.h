#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine {

/// An enumeration whose names are known, through BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.
template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Every member of an enumeration with its name, in the order described.
template <DescribedEnum E>
inline constexpr auto kEnumMembers = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{std::pair<std::string_view, E>{Member::name, Member::value}...};
}(boost::describe::describe_enumerators<E>{});

/// The member's name, or its number when it has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    for (const auto& [name, member] : kEnumMembers<E>) {
        if (member == value)
            return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view wanted) {
    for (const auto& [name, member] : kEnumMembers<E>) {
        if (name == wanted)
            return member;
    }
    return std::nullopt;
}

/// A class's name with its namespace, and without it.
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
