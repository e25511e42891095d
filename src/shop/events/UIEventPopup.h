#pragma once

#include "shop/events/UIBaseEventPopup.h"

/// The event popup, whose one button buys an offer, opens a link or leads to the screen that the event is about.
class UIEventPopup : public UIBaseEventPopup {
public:
    void Initialization() override;

private:
    void UpdateButton(const EventActionData& action) override;
    void ExecuteEvent(const EventActionData& action) override;
    std::shared_ptr<const Picture> GetBundleTexture(const std::string& imageName) const override;

    /// Moves on and opens the screen. Further events wait, hidden, until it closes.
    template <class Screen>
    void LeaveFor();

    DESCRIBE_COMPONENT(UIEventPopup, UIBaseEventPopup)
};
