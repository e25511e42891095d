/*
 * Looks up layout rows in the settings asset by code. The four position getters share one search,
 * which turns a missing row into a zero offset, while the pose getters return pointers into the
 * asset's own list, so null has to be handled by the caller.
 */
#include "player/CharacterConstants.h"

#include "engine/runtime/Random.h"
#include "framework/Shortcuts.h"
#include "framework/assets/SettingsAsset.h"
#include "player/Counts.h"
#include "player/Rows.h"

namespace {

Vec2 PositionOf(const std::vector<CharacterConstants::POS_DATA>& positions, int code) {
    const auto* entry = Rows::Find(positions, &CharacterConstants::POS_DATA::CODE, code);
    return entry ? entry->POS : Vec2{};
}

} // namespace

const CharacterConstants& CharacterConstants::Instance() {
    return SettingsAsset<CharacterConstants>("CharacterConstants");
}

Vec2 CharacterConstants::GetMyClothesPos(int code) const {
    return PositionOf(m_ClothesPosition, code);
}

Vec2 CharacterConstants::GetMainAccPos(int code) const {
    return PositionOf(m_MainAccPosition, code);
}

Vec2 CharacterConstants::GetSubAccPos(int code) const {
    return PositionOf(m_SubAccPosition, code);
}

Vec2 CharacterConstants::GetFacePos(int code) const {
    return PositionOf(m_ListOfFacePos, code);
}

std::string CharacterConstants::GetItemDesc(int code) {
    // The product is made in 64 bits because a large code times 100 would overflow an int; code 12
    // gives text 1202.
    return BundleText(ClampToInt(std::int64_t{code} * 100 + 2));
}

const CharacterConstants::UPPER_BODY_DATA* CharacterConstants::GetUpperData(int charCode) const {
    return Rows::Find(m_ListOfBodyUpper, &UPPER_BODY_DATA::CODE, charCode);
}

const CharacterConstants::UPPER_BODY_DATA* CharacterConstants::GetRndUpperData() const {
    // An empty list has no valid index, and Rows::At answers that with null.
    return Rows::At(m_ListOfBodyUpper, Random::Range(0, static_cast<int>(m_ListOfBodyUpper.size())));
}
