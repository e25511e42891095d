#pragma once

#include "framework/core/ScreenCatalogue.h"
#include "framework/core/ScreenRegistry.h"
#include "framework/core/Singletons.h"
#include "framework/core/Y8Layer.h"

namespace Yarrow8 {

/// Opens, finds and closes screens by class, one of each at a time. It also routes the Back key and keeps the game
/// tick. A call for a screen that is not open does nothing, and only calls that give a T need T's header.
class GameManager : public SingletonSceneObject<GameManager> {
public:
    /// Opens the screen, under the UI root unless given a parent, and initialises it. Nothing happens when it is open.
    template <class T>
    void Push(Action onDispose = {}, SceneObject* parent = nullptr) {
        if (auto* layer = dynamic_cast<Y8Layer*>(Open(Catalogued<T>::kName, Catalogued<T>::kTemplate, parent)))
            layer->SetDisposeCallback(std::move(onDispose));
    }
    /// The same, and then hands a newly opened screen to the callback.
    template <class T>
    void Push(const std::function<void(T&)>& onPushed) {
        if (auto* screen = dynamic_cast<T*>(Open(Catalogued<T>::kName, Catalogued<T>::kTemplate, nullptr)))
            Invoke(onPushed, *screen);
    }
    /// Push, then GetObject.
    template <class T>
    T* PushAndGet(Action onDispose = {}, SceneObject* parent = nullptr) {
        Push<T>(std::move(onDispose), parent);
        return GetObject<T>();
    }
    /// Disposes the screen while it is still registered. Its objects last until the end of the frame.
    template <class T>
    void Pop() {
        Close(Catalogued<T>::kName);
    }

    template <class T>
    void Show() {
        if (Y8Object* screen = Find<T>())
            screen->Show();
    }
    template <class T>
    void Hide() {
        if (Y8Object* screen = Find<T>())
            screen->Hide();
    }
    template <class T>
    void Init() {
        if (Y8Object* screen = Find<T>())
            screen->Initialization();
    }
    template <class T>
    void RefreshPanel() {
        if (auto* layer = dynamic_cast<Y8Layer*>(Find<T>()))
            layer->RefreshPanel();
    }
    template <class T>
    void Notify(typename Catalogued<T>::kNOTIFY value) {
        if (Y8Object* screen = Find<T>())
            screen->Notify(value);
    }
    template <class T>
    bool CheckResult(typename Catalogued<T>::kNOTIFY question) {
        Y8Object* screen = Find<T>();
        return screen && screen->CheckResult(question);
    }
    void NotifyAll(const Notification& notification);

    /// Null when it is not open.
    template <class T>
    T* GetObject() const {
        const Y8Object* screen = Find<T>();
        return screen ? screen->Object().GetComponent<T>() : nullptr;
    }
    template <class T>
    bool TryGetObject(T*& screen) const {
        screen = GetObject<T>();
        return HasKey<T>();
    }
    /// The screen as a plain layer, for its depth or its object, without its header.
    template <class T>
    Y8Layer* GetLayer() const {
        return dynamic_cast<Y8Layer*>(Find<T>());
    }
    template <class T>
    bool HasKey() const {
        return Find<T>() != nullptr;
    }
    /// A layer of exactly this class is open and not hidden.
    template <class T>
    bool IsActive() const {
        return IsLayerActive(Catalogued<T>::kName);
    }
    template <class T>
    bool IsTop() const {
        return IsLayerTop(Catalogued<T>::kName);
    }
    /// The highest of the shown layers that are TopCheckable, or null.
    Y8Layer* GetTopLayer() const { return HighestLayer(&Y8Layer::TopCheckable); }
    /// The names of the shown screens, lowest first.
    std::vector<std::string> ActiveScreens() const;

    /// Disposes each item, which sends a pooled one back to its pool, and empties the list.
    template <class T>
    static void DisposeObjectList(std::vector<Handle<T>>& list) {
        for (const Handle<T>& item : std::exchange(list, {})) {
            if (item)
                item->DisposeObject();
        }
    }

    /// In the next frame closes every screen, drops the focus listeners and calls back.
    Routine Clear(Action onCleared);

    void Initialization() override;
    /// Only drops the focus listeners: the manager lasts for the whole run.
    void DisposeObject() override { m_EventOfApplicationFocus.Clear(); }

    /// Seconds of game time, and of real time out of focus, since ClearTick.
    double GetTick() const { return m_Tick; }
    void ClearTick() { m_Tick = 0; }

    /// The listener hears of the focus until the subscription ends or the game restarts.
    Subscription AddApplicationFocusEvent(std::function<void(bool)> listener);
    static void RemoveApplicationFocusEvent(Subscription& subscription) { subscription.Reset(); }

    void SetUIRootTag(std::string_view tag);
    SceneObject* GetUIRoot() const { return m_TransUIRoot.Get(); }

    /// Sets the size that the screens are designed for, and works out how the device's shape differs from it.
    void SetDefaultScreenSize(float width, float height);
    Vec2 Ratio() const { return m_Ratio; }
    Vec2 DeviceScreenSize() const { return m_DeviceScreenSize; }
    Vec2 GameScreenSize() const { return m_GameScreenSize; }

    /// From now on an item of T's pool appears wherever a touch ends.
    template <class T>
    void SetTouchEffectType() {
        m_TouchParticleType = Catalogued<T>::kName;
    }
    void OnScreenTouchEvent(Vec2 position) const;

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    template <class T>
    Y8Object* Find() const {
        return Find(Catalogued<T>::kName);
    }
    Y8Object* Find(std::string_view key) const;
    Y8Object* Open(std::string_view key, std::string_view templatePath, SceneObject* parent);
    void Close(std::string_view key);
    bool IsLayerActive(std::string_view className) const;
    bool IsLayerTop(std::string_view className) const;
    Y8Layer* HighestLayer(bool Y8Layer::* takesPart) const;
    void RouteBackKey() const;

    ScreenRegistry m_Screens;
    bool m_Cleaning = false;
    Handle<SceneObject> m_TransUIRoot;
    Event<bool> m_EventOfApplicationFocus;
    // Doubles, because a float sum of frame times drifts within hours and stands still within days.
    double m_Tick = 0;
    double m_PauseTime = 0;
    std::string_view m_TouchParticleType;
    Vec2 m_Ratio{1, 1};
    Vec2 m_DeviceScreenSize;
    Vec2 m_GameScreenSize;
};

} // namespace Yarrow8
