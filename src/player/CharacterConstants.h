#pragma once

#include "engine/base/Math.h"
#include "framework/core/Namespaces.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

/// Where faces, clothes and accessories sit on the figures: the built-in settings asset "CharacterConstants".
class CharacterConstants {
public:
    struct POS_DATA {
        int CODE = 0;
        Vec2 POS;
    };

    /// A pose for the popups that show a character from the waist up.
    struct UPPER_BODY_DATA {
        int CODE = 0;
        int BODY = 0;
        int FACE = 0;
        Vec2 POS;
    };

    /// The asset, read once a run.
    static const CharacterConstants& Instance();

    /// These four give the zero offset for a code without an entry.
    Vec2 GetMyClothesPos(int code) const;
    Vec2 GetMainAccPos(int code) const;
    Vec2 GetSubAccPos(int code) const;
    Vec2 GetFacePos(int code) const;

    static std::string GetItemDesc(int code);

    /// Null when there is none.
    const UPPER_BODY_DATA* GetUpperData(int charCode) const;
    const UPPER_BODY_DATA* GetRndUpperData() const;

private:
    std::vector<POS_DATA> m_ClothesPosition;
    std::vector<POS_DATA> m_MainAccPosition;
    std::vector<POS_DATA> m_SubAccPosition;
    std::vector<POS_DATA> m_ListOfFacePos;
    std::vector<UPPER_BODY_DATA> m_ListOfBodyUpper;

    BOOST_DESCRIBE_CLASS(CharacterConstants, (), (), (),
                         (m_ClothesPosition, m_MainAccPosition, m_SubAccPosition, m_ListOfFacePos, m_ListOfBodyUpper))
};
BOOST_DESCRIBE_STRUCT(CharacterConstants::POS_DATA, (), (CODE, POS))
BOOST_DESCRIBE_STRUCT(CharacterConstants::UPPER_BODY_DATA, (), (CODE, BODY, FACE, POS))
