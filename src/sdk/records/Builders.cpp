/*
 * Completes payment and role records by filling the fields that still hold their default value,
 * and returns them as plain copies.
 */
#include "engine/runtime/Time.h"
#include "sdk/records/ZOVPayParams.h"
#include "sdk/records/ZOVUserExtraData.h"

namespace {

// Shifts UTC by the zone's offset at that moment: an offset of 3600 seconds adds 3600000
// milliseconds.
std::int64_t LocalMilliseconds() {
    const std::int64_t now = Engine::Time::UtcMilliseconds();
    return now + std::int64_t{Engine::Time::ZoneOffsetSeconds(now)} * 1000;
}

// A value set on purpose to 0 or to an empty string counts as unset too, so a buyNum of 0 becomes
// 1.
template <class T, class Value>
void FillIfUnset(T& field, const Value& value) {
    if (field == T{})
        field = value;
}

} // namespace

ZOVPayParams ZOVPayParamsBuilder::builder() {
    // The filled values stay in the builder, so a second call on the same one returns the same
    // extension.
    FillIfUnset(extension, std::to_string(LocalMilliseconds()));
    FillIfUnset(buyNum, 1);
    FillIfUnset(roleLevel, 1);
    FillIfUnset(vip, "0");
    for (std::string* field : {&serverId, &serverName, &roleId, &roleName})
        FillIfUnset(*field, "1");
    return static_cast<const ZOVPayParams&>(*this);
}

ZOVUserExtraData ZOVUserExtraDataBuilder::builder() {
    const std::int64_t now = LocalMilliseconds();
    FillIfUnset(roleCreateTime, now);
    FillIfUnset(roleLevelUpTime, now);
    FillIfUnset(vip, "0");
    for (std::string* field : {&professionID, &professionName, &power, &partyID, &partyName})
        FillIfUnset(*field, "1");
    return static_cast<const ZOVUserExtraData&>(*this);
}
