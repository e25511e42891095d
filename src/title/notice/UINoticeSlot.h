#pragma once

#include "framework/Screen.h"
#include "player/records/ServerData.h"

/// One notice's picture, from the cache or else from the web. A tap opens its link.
class UINoticeSlot : public Y8Object {
public:
    /// It goes with its picture instead of back to its pool.
    void DisposeObject() override { Object().DestroyNow(); }

    void UpdateUI(const NoticeData& notice);
    /// 0 without a picture.
    int GetTextureHeight() const;
    std::string GetImageFilePath() const;

    void OnBtn();

private:
    bool LoadTexture();
    void ResponseDownloadDone(const std::string& error, const std::string& bytes);
    /// Writes the record that marks the cached picture as whole.
    void SaveTexture(int width, int height) const;
    void UpdateTexture(const std::shared_ptr<const Picture>& picture);

    Handle<TouchBox> m_BoxCollider;
    Handle<TextureView> m_Texture;
    NoticeData m_Data;

    DESCRIBE_COMPONENT(UINoticeSlot, Y8Object, m_BoxCollider, m_Texture, OnBtn)
};
