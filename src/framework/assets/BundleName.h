#pragma once

#include "engine/base/Format.h"
#include "engine/base/Names.h"
#include "framework/core/Namespaces.h"

BOOST_DEFINE_ENUM_CLASS(kBUNDLE_NAME, Scripts, Atlas, Shop, Sound, Textures, Event, DLC)

namespace Yarrow8 {

/// Names a bundle by a kBUNDLE_NAME or by a text in any case.
class BundleName {
public:
    BundleName(kBUNDLE_NAME bundle) : m_Key(ToLower(EnumName(bundle))) {}
    BundleName(const std::convertible_to<std::string_view> auto& name) : m_Key(ToLower(name)) {}

    /// Its file name, and its key in memory.
    const std::string& Key() const { return m_Key; }

private:
    std::string m_Key;
};

} // namespace Yarrow8
