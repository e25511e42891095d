#pragma once

#include "framework/Screen.h"

/// Sends a gift code to the publisher, and grants what the answer names. The publisher alone knows which codes are
/// spent.
class IvroUIGiftPanel : public Y8Layer {
public:
    IvroUIGiftPanel() { EscapeEvent = true; }

    void OnEscapeEvent() override;
    void OnTouchIvroCode(const std::string& str);

private:
    /// Static, because the answer may come after the panel has closed.
    static void OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg,
                               const std::string& list);
    void ShowResult(bool isGranted) const;

    Handle<Label> ivroLabel;

    DESCRIBE_COMPONENT(IvroUIGiftPanel, Y8Layer, ivroLabel, OnTouchIvroCode)
};
