#pragma once

#include "framework/Screen.h"
#include "player/records/ServerData.h"

/// Shows the start-up record's banners in turn, shuffled, once their pictures are cached. A tap opens the link.
class UICustomBanner : public Y8Layer {
public:
    void DisposeObject() override;
    void Initialization() override;
    void Show() override;
    void Hide() override;

    void UpdateUI();
    void PlayCoroutine();
    void StopCoroutine() const { m_Coroutine.Stop(); }
    void OnTouch();

    static std::string GetImageFilePath(std::string_view imagePath);
    static bool IsLoadTexture(std::string_view imagePath);
    static void SaveTexture(std::string_view imagePath, std::string_view bytes);

private:
    void LoadTexture();
    void MoveNextDownLoad();
    void ResponseDownloadDone(const std::string& error, const std::string& bytes);
    void ShuffleBannerData();
    Routine Rotate();
    void NextTexture();
    void UpdateTexture(std::string_view imagePath);

    Handle<TextureView> m_Texture;
    Handle<SceneObject> m_RootOfBanner;
    std::vector<CustomBannerData> m_ListOfCustomBannerData;
    std::size_t m_BannerCount = 0;
    /// The banners whose pictures are missing, and which of them is being fetched.
    std::vector<CustomBannerData> m_ListOfDownloadData;
    std::size_t m_PacketCount = 0;
    bool m_IsLoad = false;
    RoutineHandle m_Coroutine;

    DESCRIBE_COMPONENT(UICustomBanner, Y8Layer, m_Texture, m_RootOfBanner, OnTouch)
};
