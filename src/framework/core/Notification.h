#pragma once

#include "engine/base/Names.h"
#include "framework/core/Namespaces.h"

namespace Yarrow8 {

/// A member of any enumeration on its way to a screen, which reads it by name as a member of its own:
///
///     switch (notification.As<kNOTIFY>()) {
class Notification {
public:
    template <DescribedEnum E>
    Notification(E value) : m_Name(EnumName(value)) {}

    /// A name that E lacks is logged, and gives a value that is none of its members.
    template <DescribedEnum E>
    E As() const {
        if (const std::optional<E> member = EnumFromName<E>(m_Name))
            return *member;
        ReportUnknown(typeid(E));
        return static_cast<E>(-1);
    }

private:
    void ReportUnknown(const std::type_info& enumeration) const;

    std::string m_Name;
};

} // namespace Yarrow8
