#pragma once

// Small records that the rows of several tables share.

#include <boost/describe/class.hpp>

/// The design tables' twin of ITEM_DATA.
struct ItemQtyData {
    int ITEM_CODE = 0;
    int QTY = 0;

    bool IsEmpty() const { return ITEM_CODE == 0 || QTY == 0; }
};
BOOST_DESCRIBE_STRUCT(ItemQtyData, (), (ITEM_CODE, QTY))

/// An index, mostly an item code, and a quantity.
struct QtyData {
    int INDEX = 0;
    int QTY = 0;
};
BOOST_DESCRIBE_STRUCT(QtyData, (), (INDEX, QTY))

/// A key of two levels.
struct GroupData {
    int MAIN = 0;
    int SUB = 0;
};
BOOST_DESCRIBE_STRUCT(GroupData, (), (MAIN, SUB))

/// The pointing arrow of a tutorial step.
struct ArrowData {
    enum class kDIRECTION { None, Left, Right };

    kDIRECTION TYPE = kDIRECTION::None;
    int POS_X = 0;
    int POS_Y = 0;
};
BOOST_DESCRIBE_STRUCT(ArrowData, (), (TYPE, POS_X, POS_Y))

/// The languages in which something exists.
struct LanguageBoolData {
    bool KOREAN = false;
    bool ENGLISH = false;
    bool JAPANESE = false;
    bool CHINESETRADITIONAL = false;
    bool CHINESESIMPLIFIED = false;
    bool SPANISH = false;
    bool RUSSIAN = false;
    bool GERMAN = false;
    bool FRENCH = false;

    bool IsSupportCurrentLanguage() const;
};
BOOST_DESCRIBE_STRUCT(LanguageBoolData, (),
                      (KOREAN, ENGLISH, JAPANESE, CHINESETRADITIONAL, CHINESESIMPLIFIED, SPANISH, RUSSIAN, GERMAN,
                       FRENCH))
