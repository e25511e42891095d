// What a shop row looks like.

#include "shop/store/UIShopSlot.h"

#include "engine/base/Log.h"
#include "framework/assets/ResourceManager.h"
#include "framework/text/FixedText.h"
#include "framework/text/LocalizationSettings.h"
#include "player/Counts.h"
#include "player/DataManager.h"
#include "player/IAPManager.h"
#include "player/TableManager.h"

#include <algorithm>

namespace {

using enum SystemLanguage;

constexpr int kTextRemovesAds = 600257;
constexpr int kTextQuietProgress = 615023;
constexpr const char* kFree = "获取";
// The 40 is part of the text, so it must change together with kVideosForQuiet.
constexpr const char* kQuietProgress = "免广告\n累积观看任意类型广告（{0}/40）次，永久去除广告";

// A banner named pack_01 in the folder French gives Shop/Banner/French/pack_01.png.
std::string PicturePath(const SHOP_DATA& row, bool isIcon, std::string_view folder) {
    return Format(isIcon ? "{0}/Icon/{1}/{2}.png" : "{0}/Banner/{1}/{2}.png", EnumName(kBUNDLE_NAME::Shop), folder,
                  row.SPRITE_NAME);
}

std::string LocalizedPath(const SHOP_DATA& row, bool isIcon) {
    return PicturePath(row, isIcon,
                       isIcon ? UIShopSlot::GetIconResourceLanguage() : UIShopSlot::GetPackageResourceLanguage());
}

std::shared_ptr<const Picture> LoadPicture(std::string_view path) {
    return ResourceManager::Instance().LoadBundleResource<Picture>(kBUNDLE_NAME::Shop, path);
}

// Rubies show as a number only above zero. Rubies at zero and the other ways except Cash read
// kFree; Cash takes the store's price, and falls back to kFree when that is empty or just Get.
std::string ItemPrice(const SHOP_DATA& row) {
    if (row.PAY_WAY == kPAY_WAY::Ruby && row.PRICE > 0)
        return std::to_string(row.PRICE);
    if (row.PAY_WAY != kPAY_WAY::Cash)
        return kFree;
    const std::string price = IAPManager::GetProductPriceString(std::to_string(row.AOS_ID));
    return price.empty() || price == "Get" ? kFree : price;
}

} // namespace

void UIShopSlot::DisposeObject() {
    // The slot goes back to the pool for another row, so neither row may stay behind.
    m_ShopData = {};
    m_DefaultData.reset();
    PoolManager::Instance().Push(*this);
}

void UIShopSlot::UpdateUI(const SHOP_DATA& row) {
    m_ShopData = row;
    // Must come after the copy and before UpdatePackage, which chooses its layout by
    // m_DefaultData.
    UpdateDefaultData();
    const bool isPackage = row.PACKAGE == 1;
    m_RootOfPackage->SetActive(isPackage);
    m_RootOfItem->SetActive(!isPackage);
    if (isPackage)
        UpdatePackage();
    else
        UpdateItem();
    Show();
}

void UIShopSlot::UpdateVideoProgress() const {
    if (m_ShopData.CODE == kRowOfEarnedQuiet)
        m_LabelOfItemDesc->SetText(Description());
}

void UIShopSlot::UpdateDefaultData() {
    const TableManager& tables = TableManager::Instance();
    const std::optional<EventShopData> sale = tables.TryGetShopSaleData(m_ShopData);
    // Stays empty without a sale, and also when the sale's index finds no regular row; the package
    // then shows as not on sale.
    m_DefaultData = sale ? tables.GetIndexShopData(sale->DefaultIndex()) : std::nullopt;
}

void UIShopSlot::UpdatePackage() const {
    // During a sale the picture is the regular row's, while the price to pay is the sale row's:
    // with 500 and 300, m_LabelOfDefaultPrice gets 500 and m_LabelOfSalePrice 300.
    UpdateTexture(*m_TextureOfPackage, m_DefaultData.value_or(m_ShopData), false);
    UpdateObjectActive(m_ListOfSaleObjects, m_DefaultData.has_value());
    UpdateObjectActive(m_ListOfNoneSaleObjects, !m_DefaultData);
    if (m_DefaultData) {
        UpdateSaleBonusLabel(*m_LabelOfSalePercentagePackage);
        UpdatePriceLabel(*m_LabelOfSalePrice, m_ShopData);
        UpdatePriceLabel(*m_LabelOfDefaultPrice, *m_DefaultData);
    } else {
        UpdatePriceLabel(*m_LabelOfPackagePrice, m_ShopData);
    }
    // Comes after UpdateTexture, because the picture decides the widget's size.
    FitTouchBox(*m_TextureOfPackage);
}

void UIShopSlot::UpdateItem() const {
    m_ObjectOfSale->SetActive(m_ShopData.BONUS.TYPE == SHOP_BONUS::kTYPE::SALE);
    UpdateSaleBonusLabel(*m_LabelOfSalePercentageItem);
    UpdateTexture(*m_TextureOfIcon, m_ShopData, true);
    m_LabelOfItemDesc->SetText(Description());

    // Social rows count as ruby rows here and show kFree in the ruby label.
    const bool showsRuby = m_ShopData.PAY_WAY != kPAY_WAY::Cash && m_ShopData.PAY_WAY != kPAY_WAY::IvroAds;
    m_RootOfRuby->SetActive(showsRuby);
    m_RootOfCash->SetActive(!showsRuby);
    (showsRuby ? m_LabelOfRubyQty : m_LabelOfItemPrice)->SetText(ItemPrice(m_ShopData));
    FitTouchBox(*m_SpriteOfItemBG);
}

std::string UIShopSlot::Description() const {
    if (m_ShopData.CODE == kRowOfEarnedQuiet)
        return WithGloss(Format(kQuietProgress, VideosWatched()), BundleText(kTextQuietProgress));
    // CODE 1234 gives text 123401. The product is made in 64 bits, so a large code is clamped
    // instead of overflowing an int.
    std::string text = BundleText(ClampToInt(std::int64_t{m_ShopData.CODE} * 100 + 1));
    const bool removesAds = std::ranges::count(m_ShopData.ITEM, Constants::kITEM_REMOVE_AD, &ITEM_DATA::ITEM_CODE) > 0;
    if (removesAds && !DataManager::Instance().IsReviewVersion())
        text += "\n" + BundleText(kTextRemovesAds);
    return text;
}

void UIShopSlot::UpdateSaleBonusLabel(Label& label) const {
    const SHOP_BONUS& bonus = m_ShopData.BONUS;
    // A bonus of 30 gives -30%. Any other kind empties the label, which could otherwise keep the
    // text of the pooled slot's last row.
    label.SetText(bonus.TYPE == SHOP_BONUS::kTYPE::SALE ? Format("-{0}%", bonus.VALUE) : "");
}

void UIShopSlot::FitTouchBox(const Widget& widget) const {
    m_BoxCollider->SetSize(widget.Size());
    // The box hangs from the slot's origin: at height 120 it is centred at -60 and reaches from 0
    // to -120, which lets UIShop stack the slots by GetHeight.
    m_BoxCollider->SetCentre({0, -widget.Height() / 2});
}

void UIShopSlot::UpdateObjectActive(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (const Handle<SceneObject>& object : objects)
        object->SetActive(active);
}

void UIShopSlot::UpdatePriceLabel(Label& label, const SHOP_DATA& row) {
    label.SetText(row.PRICE > 0 ? std::to_string(row.PRICE) : kFree);
}

void UIShopSlot::UpdateTexture(TextureView& texture, const SHOP_DATA& row, bool isIcon) {
    const std::string path = LocalizedPath(row, isIcon);
    const std::string englishPath = PicturePath(row, isIcon, EnumName(English));
    auto picture = LoadPicture(path);
    // English is not loaded a second time when it was the path just tried.
    if (!picture && path != englishPath) {
        Log::Warning("[Shop] localized sprite missing : {} -> fallback to English", path);
        picture = LoadPicture(englishPath);
    }
    if (!picture)
        Log::Error("[Shop] sprite NOT FOUND : {}", row.SPRITE_NAME);
    // Set even when nothing was found, so the last row's picture does not stay; sizing follows, as
    // it depends on the picture.
    texture.SetPicture(std::move(picture));
    texture.MakePixelPerfect();
}

bool UIShopSlot::HasLocalizedTexture(const SHOP_DATA& row, bool isIcon, std::string& path) {
    // Filled before the test, so the caller can log it on a failure too.
    path = LocalizedPath(row, isIcon);
    return LoadPicture(path) != nullptr;
}

std::string UIShopSlot::GetPackageResourceLanguage() {
    return LocalizationSettings::Instance().FolderAmong(
        {French, German, Japanese, Korean, Portuguese, Russian, Spanish, ChineseSimplified, ChineseTraditional});
}

// Unlike the banners' list, this one has no Japanese or Korean.
std::string UIShopSlot::GetIconResourceLanguage() {
    return LocalizationSettings::Instance().FolderAmong(
        {French, German, Portuguese, Russian, Spanish, ChineseSimplified, ChineseTraditional});
}
