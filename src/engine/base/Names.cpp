#include "engine/base/Names.h"

#include <boost/core/demangle.hpp>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace Engine
