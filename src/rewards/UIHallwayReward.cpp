/*
 * Shows a popup with the icon, name and count of a reward and steps through a list, one item for
 * each confirm. The overloads lead to the one that takes a code and a quantity; for a list,
 * ShowNext feeds it the items, and m_Index points to the next one not yet shown. The popup removes
 * itself when nothing is left. For an episode's reward it can also offer a video, after which it
 * requests a bonus and tells other modules through RewardEvents.
 */
#include "rewards/UIHallwayReward.h"

#include "framework/assets/SpriteManager.h"
#include "framework/util/UtilManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "rewards/RewardEvents.h"
#include "services/account/AchievementManager.h"
#include "services/ads/RewardedVideo.h"

namespace {

constexpr int kIconSize = 130;
constexpr int kFirstPuzzleCode = 9000;
constexpr int kLastPuzzleCode = 9999;
constexpr int kVideoMultiplier = 5;

// A tuned reward of 10 requests 50. A value that is 0 or missing requests 1, so a watched video
// never pays nothing.
void PayVideoBonus(const Action& onPaid) {
    const int reward = TableManager::Instance().GetValue(Constants::kIVALUE_EPISODE_REWARD);
    NetworkManager::Instance().ReqEpisodeAdReward(reward == 0 ? 1 : reward * kVideoMultiplier, onPaid);
}

} // namespace

void UIHallwayReward::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
}

void UIHallwayReward::UpdateUI(int itemCode, int qty, bool isAdReward) {
    ShowIcon(itemCode);
    // Relies on ShowIcon having just switched the sprites: the common one is active only if the
    // item is no puzzle piece. Pieces and codes without an item row get no description and do not
    // count towards the achievement.
    const bool isDescribed =
        m_SpriteOfCommonItem->Object().IsActiveSelf() && TableManager::Instance().GetItemData(itemCode);
    if (isDescribed)
        AchievementManager::Instance().ReportProgress(kACHIEVEMENT::GetHallwayReward);
    m_LabelOfDesc->Object().SetActive(isDescribed);
    m_LabelOfItemDesc->Object().SetActive(false);
    // No space parts the count from the name, so a colour does.
    m_LabelOfItemName->SetText(Format("[{0}[F2B84B]x{1}[-]]", BundleText(itemCode), qty));

    m_RootOfBtnAd->SetActive(isAdReward);
    if (isAdReward) {
        m_SpriteOfBtnConfirm->SetSpriteName("BTN_1_2");
        m_LabelOfBtnConfirm->SetColor(m_ColorOfSecondaryCaption);
    }
}

void UIHallwayReward::UpdateUI(const ItemQtyData& item) {
    UpdateUI(item.ITEM_CODE, item.QTY);
}

void UIHallwayReward::UpdateUI(const GachaRewardTableData& row) {
    UpdateUI(row.ITEM_CODE, row.QTY);
}

void UIHallwayReward::UpdateUI(const ItemTableData& row) {
    UpdateUI(row.ITEM_CODE, 1);
}

void UIHallwayReward::UpdateUI(std::vector<ITEM_DATA> items) {
    m_Index = 0;
    m_List = std::move(items);
    if (!ShowNext())
        GameManager::Instance().Pop<UIHallwayReward>();
}

void UIHallwayReward::OnTouchConfirm() {
    PlaySound(kSOUND_EFFECT::GetItem);
    // After a single item shown without a list, m_List is empty, so the first confirm closes the
    // popup. With a list, the animation plays again for each further item.
    if (ShowNext())
        m_Animation->Play();
    else
        GameManager::Instance().Pop<UIHallwayReward>();
}

void UIHallwayReward::OnTouchAd() {
    PlayConfirmSound();
    // A video that answers late still pays, but the popup and the episode of that moment are no longer its own.
    const Action close = Guarded([] {
        RewardEvents::Instance().OnEpisodeAdRewarded.Raise();
        GameManager::Instance().Pop<UIHallwayReward>();
    });
    // Only the closing step is guarded. The payment is requested outside the guard and receives
    // that step as its callback.
    WatchRewardedVideo([close] { PayVideoBonus(close); });
}

bool UIHallwayReward::ShowNext() {
    if (m_Index >= m_List.size())
        return false;
    // The index moves on as the item is taken. After the third of three items it is 3, and the
    // next call reports the end.
    UpdateUI(m_List[m_Index++]);
    return true;
}

void UIHallwayReward::ShowIcon(int itemCode) const {
    // Both bounds belong to the range: 9000 and 9999 are pieces, 10000 is a common item.
    const bool isPuzzle = itemCode >= kFirstPuzzleCode && itemCode <= kLastPuzzleCode;
    m_SpriteOfPuzzleItem->Object().SetActive(isPuzzle);
    m_SpriteOfCommonItem->Object().SetActive(!isPuzzle);
    if (!isPuzzle) {
        SpriteManager::UpdateItemIcon(*m_SpriteOfCommonItem, itemCode, kIconSize);
        return;
    }

    Sprite& piece = *m_SpriteOfPuzzleItem;
    ShowSprite(piece, "Puzzle", Format("ITEM_{0}", itemCode));
    // The boxes share the pieces' codes but not their atlas.
    if (!piece.HasSprite())
        SpriteManager::UpdateItemIcon(piece, itemCode);
    // Measured only now, because the fallback above may have put another picture into the sprite,
    // and the size must fit the one finally shown.
    const Vec2 size = piece.NaturalSize();
    piece.SetSize(UtilManager::FixedToMaxSize(kIconSize, kIconSize, size.x, size.y));
}
