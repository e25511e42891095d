/*
 * Keeps the open screens in one registry, keyed by class name, and drives them from there. Open
 * registers a new instance before initialising it, and Close disposes it before taking it out.
 * Other code may destroy a screen with its parent, so lookups go through handles that can be null.
 * While Clear walks the registry, m_Cleaning makes Open and Close do nothing. Each frame Update
 * advances the tick, shows the touch effect and routes the Back key.
 */
#include "framework/core/GameManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Camera.h"
#include "engine/templates/TemplateLibrary.h"
#include "framework/core/PoolManager.h"
#include "framework/util/UtilManager.h"

#include <algorithm>

namespace Yarrow8 {
namespace {

// Disposal runs while the object still exists. Null stands for a screen that is already gone.
void DisposeAndDestroy(Y8Object* screen) {
    if (!screen)
        return;
    screen->DisposeObject();
    screen->Object().Destroy();
}

} // namespace

void GameManager::Initialization() {
    static_assert(Time::kFramesPerSecond == 60, "The game is paced for 60 frames a second");
    App().GetPlatform().GetDevice().KeepAwake(true);
}

Y8Object* GameManager::Find(std::string_view key) const {
    const ScreenRegistry::Entry* entry = m_Screens.Find(key);
    return entry ? entry->object.Get() : nullptr;
}

Y8Object* GameManager::Open(std::string_view key, std::string_view templatePath, SceneObject* parent) {
    // During Clear a DisposeObject may push a screen; adding it would change the registry under
    // the loop.
    if (m_Cleaning || Find(key))
        return nullptr;
    // A screen that was destroyed along with its parent has left its entry behind.
    m_Screens.Remove(key);

    if (!parent)
        parent = m_TransUIRoot ? m_TransUIRoot.Get() : &App().GetScene().Root();
    SceneObject* object = App().Templates().Instantiate(templatePath, *parent);
    if (!object)
        return nullptr;
    auto* screen = object->GetComponent<Y8Object>();
    if (!screen) {
        Log::Error("The template \"{}\" has no screen on its root", templatePath);
        return nullptr;
    }
    // Registered first, so that Initialization can already find its own screen, and a second Push
    // of the class from inside it is refused.
    m_Screens.Add(key, *screen);
    screen->Initialization();
    return screen;
}

void GameManager::Close(std::string_view key) {
    ScreenRegistry::Entry* entry = m_Screens.Find(key);
    // The flag is set by the first call, so a Pop from within the screen's own DisposeObject
    // returns here instead of disposing it twice.
    if (m_Cleaning || !entry || std::exchange(entry->isClosing, true))
        return;
    DisposeAndDestroy(entry->object.Get());
    m_Screens.Remove(key);
}

Routine GameManager::Clear(Action onCleared) {
    // The wait lets a caller that is itself a screen finish before it is destroyed.
    co_await NextFrame{};

    m_Cleaning = true;
    for (const Handle<Y8Object>& screen : m_Screens.Objects())
        DisposeAndDestroy(screen.Get());
    m_Screens.Clear();
    m_Cleaning = false;

    m_EventOfApplicationFocus.Clear();
    // Called last, with m_Cleaning off again, so the callback can open screens.
    Invoke(onCleared);
}

void GameManager::NotifyAll(const Notification& notification) {
    for (const Handle<Y8Object>& screen : m_Screens.Objects()) {
        if (screen)
            screen->Notify(notification);
    }
}

bool GameManager::IsLayerActive(std::string_view className) const {
    for (const ScreenRegistry::Entry& entry : m_Screens.Entries()) {
        if (entry.className == className && dynamic_cast<Y8Layer*>(entry.object.Get()))
            return entry.object->Object().IsActiveSelf();
    }
    return false;
}

bool GameManager::IsLayerTop(std::string_view className) const {
    const Y8Layer* top = GetTopLayer();
    // typeid of the object gives its real class, so a class derived from the wanted one does not
    // count.
    return top && FullTypeName(typeid(*top)) == className;
}

// `takesPart` picks the flag that a layer must have set: TopCheckable for the top layer,
// EscapeEvent for the Back key. Of equal depths the earlier entry wins: with 10, 30 and 30 it is
// the second.
Y8Layer* GameManager::HighestLayer(bool Y8Layer::* takesPart) const {
    Y8Layer* highest = nullptr;
    for (const ScreenRegistry::Entry& entry : m_Screens.Entries()) {
        auto* layer = dynamic_cast<Y8Layer*>(entry.object.Get());
        if (layer && layer->*takesPart && layer->Object().IsActiveSelf() && (!highest || layer->Depth > highest->Depth))
            highest = layer;
    }
    return highest;
}

std::vector<std::string> GameManager::ActiveScreens() const {
    std::vector<const ScreenRegistry::Entry*> shown;
    for (const ScreenRegistry::Entry& entry : m_Screens.Entries()) {
        if (entry.object && entry.object->Object().IsActiveInHierarchy())
            shown.push_back(&entry);
    }
    // Screens of equal depth keep their registry order, and one without a panel counts as 0.
    std::ranges::stable_sort(shown, {}, [](const ScreenRegistry::Entry* entry) {
        const Panel* panel = entry->object->Object().GetComponentInParents<Panel>();
        return panel ? panel->Depth() : 0;
    });

    std::vector<std::string> names;
    names.reserve(shown.size());
    for (const ScreenRegistry::Entry* entry : shown)
        names.emplace_back(entry->key);
    return names;
}

void GameManager::Update() {
    m_Tick += Time::Delta();
    if (Input().PointerWentUp())
        OnScreenTouchEvent(UtilManager::InputPosToUIPos(Input().PointerPosition()));
    if (Input().KeyWentDown(Key::Back))
        RouteBackKey();
}

void GameManager::RouteBackKey() const {
    // While the network progress is active, Back is swallowed.
    if (IsActive<UINetworkProgress>())
        return;
    if (Y8Layer* layer = HighestLayer(&Y8Layer::EscapeEvent))
        layer->OnEscapeEvent();
}

void GameManager::OnScreenTouchEvent(Vec2 position) const {
    if (Y8Object* effect = PoolManager::Instance().Pop(m_TouchParticleType)) {
        effect->Object().SetPosition(position);
        effect->Show();
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused)
        m_Tick += Time::RealSinceStart() - m_PauseTime;
    else
        m_PauseTime = Time::RealSinceStart();
    m_EventOfApplicationFocus.Raise(focused);
}

Subscription GameManager::AddApplicationFocusEvent(std::function<void(bool)> listener) {
    return m_EventOfApplicationFocus.Subscribe(std::move(listener));
}

void GameManager::SetUIRootTag(std::string_view tag) {
    if (SceneObject* root = UtilManager::FindObject(tag))
        m_TransUIRoot = root;
}

void GameManager::SetDefaultScreenSize(float width, float height) {
    m_DeviceScreenSize = kScreenSize;
    m_GameScreenSize = {width, height};
    const Vec2 scale = m_DeviceScreenSize / m_GameScreenSize;
    // The tighter axis becomes 1: a 1440x3200 device and a 1080x1920 design give (1, 1.25).
    // Neither design side may be 0.
    m_Ratio = scale / std::min(scale.x, scale.y);
}

} // namespace Yarrow8
