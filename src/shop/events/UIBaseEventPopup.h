#pragma once

#include "framework/Screen.h"
#include "framework/util/DateTime.h"
#include "framework/util/SecondTicker.h"
#include "player/tables/EventData.h"

#include <deque>

/// Shows the events that run now, one after another, each with its countdown. A subclass gives the button its meaning.
class UIBaseEventPopup : public Y8Layer {
public:
    void DisposeObject() override;
    /// Moves on to the next event, or closes.
    void OnEscapeEvent() override;

    /// These two queue the events that apply, and close the popup when none does. serverDT is when the game clock
    /// started, in universal time.
    void UpdateUI(std::string_view json, std::int64_t serverDT);
    void UpdateUI(const std::vector<EventData>& events, std::int64_t serverDT);
    void UpdateTexture(std::shared_ptr<const Picture> texture) const;
    void OnTouch();

    /// The game time, to the second.
    std::int64_t GetCurrentDT() const;
    static bool IsValidPlatform(std::string_view platform) { return platform.empty() || platform == "AOS"; }

protected:
    UIBaseEventPopup() = default;

    virtual void UpdateButton(const EventActionData& action) = 0;
    virtual void ExecuteEvent(const EventActionData& action) = 0;
    /// Null when it is missing.
    virtual std::shared_ptr<const Picture> GetBundleTexture(const std::string& imageName) const = 0;

    /// The bundle texts that format a countdown and an offerwall's dates.
    void SetExpireStringIndex(int defaultCode, int offerwallCode);

    Handle<Label> m_LabelOfButton;

private:
    /// The countdown stands still while the popup is hidden, so it is read from the clock again.
    void OnEnable() override { UpdateExpire(); }
    void Update() override;

    bool IsOnOffer(const EventData& event) const;
    /// Shows the next event of the queue.
    void UpdateUI();

    bool IsCountingDown() const;
    void UpdateExpire();
    void UpdateOfferwallExpire() const;
    void CheckExpireDT();
    void UpdateDefaultExpire() const;
    static DateTime ParseToGMTTime(std::int64_t milliseconds) { return {milliseconds, DateTime::Kind::Utc}; }

    Handle<Label> m_LabelOfTitle;
    Handle<SceneObject> m_RootOfImageContent;
    Handle<TextureView> m_TextureOfContent;
    Handle<SceneObject> m_RootOfTextContent;
    Handle<Label> m_LabelOfContent;
    Handle<Label> m_LabelOfDesc;
    Handle<Label> m_LabelOfExpire;
    std::deque<EventData> m_QueueOfData;
    std::optional<EventData> m_CurrentData;
    SecondTicker m_Tick;
    std::int64_t m_RemainTime = 0; ///< Seconds.
    int m_OfferwallExpireStringIndex = 0;
    int m_DefaultExpireStringIndex = 0;
    std::int64_t m_ServerDT = 0;

    DESCRIBE_COMPONENT(UIBaseEventPopup, Y8Layer, m_LabelOfTitle, m_RootOfImageContent, m_TextureOfContent,
                       m_RootOfTextContent, m_LabelOfContent, m_LabelOfDesc, m_LabelOfExpire, m_LabelOfButton, OnTouch)
};
