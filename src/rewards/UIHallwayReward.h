#pragma once

#include "engine/animation/Animation.h"
#include "framework/Screen.h"
#include "player/records/ItemData.h"

struct GachaRewardTableData;
struct ItemQtyData;
struct ItemTableData;

/// Shows what the player has just been given: one item, or several in turn. It grants nothing but its video bonus.
class UIHallwayReward : public Y8Layer {
public:
    void Initialization() override;

    /// With `isAdReward` it also offers to multiply an episode's rubies for a video.
    void UpdateUI(int itemCode, int qty, bool isAdReward = false);
    void UpdateUI(const ITEM_DATA& item) { UpdateUI(item.ITEM_CODE, item.QTY); }
    void UpdateUI(const ItemQtyData& item);
    void UpdateUI(const GachaRewardTableData& row);
    void UpdateUI(const ItemTableData& row);
    /// An empty list closes the popup.
    void UpdateUI(std::vector<ITEM_DATA> items);

    void OnTouchConfirm();
    void OnTouchAd();

private:
    /// False when the list is used up.
    bool ShowNext();
    void ShowIcon(int itemCode) const;

    Handle<Sprite> m_SpriteOfCommonItem;
    Handle<Sprite> m_SpriteOfPuzzleItem;
    Handle<Label> m_LabelOfItemName;
    Handle<Label> m_LabelOfDesc;
    Handle<Label> m_LabelOfItemDesc;
    Handle<Animation> m_Animation;
    Handle<Sprite> m_SpriteOfBtnConfirm;
    Handle<Label> m_LabelOfBtnConfirm;
    Handle<SceneObject> m_RootOfBtnAd;
    /// Beside the offer, the confirm button turns dark and needs a light caption.
    Color m_ColorOfSecondaryCaption;
    std::size_t m_Index = 0;
    std::vector<ITEM_DATA> m_List;

    DESCRIBE_COMPONENT(UIHallwayReward, Y8Layer, m_SpriteOfCommonItem, m_SpriteOfPuzzleItem, m_LabelOfItemName,
                       m_LabelOfDesc, m_LabelOfItemDesc, m_Animation, m_SpriteOfBtnConfirm, m_LabelOfBtnConfirm,
                       m_RootOfBtnAd, m_ColorOfSecondaryCaption, OnTouchConfirm, OnTouchAd)
};
