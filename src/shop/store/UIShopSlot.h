#pragma once

#include "framework/Screen.h"
#include "player/tables/ShopData.h"

#include <optional>

/// One row of the shop, as a package's banner or as an item with its price. It hangs from its object's position.
class UIShopSlot : public Y8Object {
public:
    /// The row that removes advertisements once enough videos have been watched.
    static constexpr int kRowOfEarnedQuiet = 9999;

    void DisposeObject() override;

    /// Fills and shows it.
    void UpdateUI(const SHOP_DATA& row);
    /// Shows the current count of videos, if this is the row that waits for them.
    void UpdateVideoProgress() const;
    float GetHeight() const { return m_BoxCollider->Size().y; }
    void OnBtn() { OnTouchPurcase(m_ShopData); }
    void OnTouchPromotion() {}

    /// Whether the row has its picture in the current language; `path` is where it was looked for.
    static bool HasLocalizedTexture(const SHOP_DATA& row, bool isIcon, std::string& path);
    static std::string GetPackageResourceLanguage();
    static std::string GetIconResourceLanguage();

private:
    static constexpr int kVideosForQuiet = 40;

    void UpdateDefaultData();
    void UpdatePackage() const;
    void UpdateItem() const;
    std::string Description() const;
    void UpdateSaleBonusLabel(Label& label) const;
    void FitTouchBox(const Widget& widget) const;
    static void UpdateTexture(TextureView& texture, const SHOP_DATA& row, bool isIcon);
    static void UpdateObjectActive(const std::vector<Handle<SceneObject>>& objects, bool active);
    static void UpdatePriceLabel(Label& label, const SHOP_DATA& row);

    // UIShopSlotPurchase.cpp. These work on a copy of the row: a purchase rebuilds the list, and a video may answer
    // long after the slot has been refilled.
    static void OnTouchPurcase(SHOP_DATA row);
    static void OfferVideo(const SHOP_DATA& row);
    static void PayForVideo(const SHOP_DATA& row);
    static void ShowReConfirmPopup(const SHOP_DATA& row);
    static void Purchase(const SHOP_DATA& row);
    static void ReqPurchase(const SHOP_DATA& row);
    static int VideosWatched();

    Handle<SceneObject> m_RootOfItem;
    Handle<SceneObject> m_RootOfPackage;
    Handle<TextureView> m_TextureOfIcon;
    Handle<TextureView> m_TextureOfPackage;
    /// The room that an item takes in the list.
    Handle<Widget> m_SpriteOfItemBG;
    Handle<Label> m_LabelOfItemDesc;
    Handle<SceneObject> m_RootOfRuby;
    Handle<SceneObject> m_RootOfCash;
    Handle<Label> m_LabelOfRubyQty;
    Handle<Label> m_LabelOfItemPrice;
    Handle<Label> m_LabelOfPackagePrice;
    Handle<TouchBox> m_BoxCollider;
    std::vector<Handle<SceneObject>> m_ListOfSaleObjects;
    std::vector<Handle<SceneObject>> m_ListOfNoneSaleObjects;
    Handle<Label> m_LabelOfSalePrice;
    Handle<Label> m_LabelOfDefaultPrice;
    Handle<Label> m_LabelOfSalePercentagePackage;
    Handle<SceneObject> m_ObjectOfSale;
    Handle<Label> m_LabelOfSalePercentageItem;
    SHOP_DATA m_ShopData;
    /// The regular row, while an event's sale row stands in for it.
    std::optional<SHOP_DATA> m_DefaultData;

    DESCRIBE_COMPONENT(UIShopSlot, Y8Object, m_RootOfItem, m_RootOfPackage, m_TextureOfIcon, m_TextureOfPackage,
                       m_SpriteOfItemBG, m_LabelOfItemDesc, m_RootOfRuby, m_RootOfCash, m_LabelOfRubyQty,
                       m_LabelOfItemPrice, m_LabelOfPackagePrice, m_BoxCollider, m_ListOfSaleObjects,
                       m_ListOfNoneSaleObjects, m_LabelOfSalePrice, m_LabelOfDefaultPrice,
                       m_LabelOfSalePercentagePackage, m_ObjectOfSale, m_LabelOfSalePercentageItem, OnBtn,
                       OnTouchPromotion)
};
