#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Result.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class BundleCache;
class Camera;
class ComponentRegistry;
class FontLibrary;
class InputState;
class KeyValueStore;
class Platform;
class PointerRouter;
class Resources;
class Scene;
class TemplateLibrary;
class WebClient;
struct DrawList;
struct InputEvent;

/// All that the engine needs to know about a game.
struct GameDefinition {
    /// Adds the game's components to the engine's own.
    std::function<void(ComponentRegistry&)> registerComponents;
    /// Built-in templates by scene number. The first frame loads scene 0, if there is one.
    std::vector<std::string> scenes;
    /// For tools: the names of the active screens, lowest first.
    std::function<std::vector<std::string>()> activeScreens;
};

/// One run of a game on a platform. Everything that the game makes belongs to it and dies with it, so a process can
/// hold one run after another, but only one at a time.
class Application {
public:
    /// Fails with one clear message when the content is missing or the data folder cannot be used.
    static Result<std::unique_ptr<Application>> Create(Platform& platform, GameDefinition game);
    /// Tells the components, if a frame has run, and flushes the store.
    ~Application();

    // What a platform's loop calls.

    void PushInput(InputEvent event);
    /// Runs 1/60 s of the game; nothing while out of focus or after Quit.
    void RunFrame();
    /// Hands the picture of the scene to the platform's renderer.
    void Draw();
    /// Repeats are dropped, so that losses and gains alternate and a loss comes first.
    void SetFocus(bool focused);
    bool HasFocus() const;
    bool IsRunning() const;

    // What a game calls.

    void Quit();
    /// Replaces the scene at the start of the next frame.
    void LoadScene(int number);
    /// Runs the action at the start of the next frame.
    void Post(Action action);
    /// Hands a text from the native side to the components of the named object, in the next frame.
    void DeliverMessage(std::string objectName, std::string method, std::string text);

    /// This run's one T, made on first use. They die after the scene, the youngest first.
    template <class T>
    T& Singleton() {
        static const std::size_t slot = NewSingletonSlot();
        if (void* instance = FindSingleton(slot))
            return *static_cast<T*>(instance);
        return *static_cast<T*>(KeepSingleton(slot, std::make_shared<T>()));
    }

    const GameDefinition& Game() const;
    Platform& GetPlatform() const;
    Scene& GetScene() const;
    KeyValueStore& Store() const;
    Resources& GetResources() const;
    BundleCache& GetBundleCache() const;
    WebClient& Web() const;
    TemplateLibrary& Templates() const;
    FontLibrary& Fonts() const;
    PointerRouter& Pointer() const;

    /// From UI units to screen pixels counted from the bottom left, through the running camera.
    Transform View() const;
    void SetCamera(Camera& camera);

    struct State;
    /// For the engine's own Time, Input and Random functions.
    State& GetState() const { return *m_State; }

private:
    explicit Application(std::unique_ptr<State> state);

    static std::size_t NewSingletonSlot();
    void* FindSingleton(std::size_t slot) const;
    void* KeepSingleton(std::size_t slot, std::shared_ptr<void> instance);

    std::unique_ptr<State> m_State;
};

/// The running application.
Application& App();

} // namespace Engine
