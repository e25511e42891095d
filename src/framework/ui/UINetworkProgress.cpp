/*
 * Covers the screen while a connection is awaited, and lets the spinner appear only after a delay.
 * Two sources drive it through UpdateState: the service event, held from Initialization to
 * DisposeObject, and the download callback, which Notify sets and clears. Update advances the
 * delay and carries out a postponed hide.
 */
#include "framework/ui/UINetworkProgress.h"

#include "engine/runtime/Time.h"
#include "framework/core/GameEvents.h"
#include "framework/net/DownloadManager.h"

void UINetworkProgress::DisposeObject() {
    m_Services.Reset();
    DownloadManager::Instance().SetOnConnected(nullptr);
}

void UINetworkProgress::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    TopCheckable = false;
    m_Services = GameEvents::Instance().OnServiceConnection.Subscribe([this](bool connect) { UpdateState(connect); });
    Hide();
}

void UINetworkProgress::Show() {
    // Set before the early return, so a call that comes while a hide is pending cancels that hide.
    // The delay already running is kept.
    m_State = kSTATE::Show;
    if (Object().IsActiveSelf())
        return;
    m_ShowTime = 0;
    m_SpriteProgress->SetAlpha(0);
    Y8Layer::Show();
}

void UINetworkProgress::Hide() {
    // After UpdatePercent reports the end, this call only marks the hide; the next Update sees the
    // mark and calls again, which then really hides.
    if (m_State == kSTATE::End) {
        m_State = kSTATE::Hide;
        return;
    }
    m_SpriteProgress->SetAlpha(0);
    Y8Layer::Hide();
}

void UINetworkProgress::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::ConnectDownloadState:
        DownloadManager::Instance().SetOnConnected(Guarded([this](bool connect) { UpdateState(connect); }));
        break;
    case kNOTIFY::DisconnectDownloadState:
        Hide();
        DownloadManager::Instance().SetOnConnected(nullptr);
        break;
    }
}

void UINetworkProgress::UpdateState(bool connect) {
    if (connect)
        Show();
    else
        Hide();
}

void UINetworkProgress::UpdatePercent(float /*time*/, bool end) {
    if (end)
        m_State = kSTATE::End;
}

void UINetworkProgress::Update() {
    if (m_State == kSTATE::Hide) {
        Hide();
        return;
    }
    m_ShowTime += Time::Delta();
    if (m_ShowTime > kDELAY_TIME)
        m_SpriteProgress->SetAlpha(1);
}
