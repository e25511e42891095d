/*
 * Holds one run of a game together, from opening its content and store to taking it all down in
 * order. Create builds the State, the constructor registers components and queues scene 0, and the
 * platform's loop then calls PushInput, RunFrame and Draw. Scene loads and native messages go
 * through Post, so they happen at the start of a frame and not in the middle of an update. App()
 * finds the run through one global pointer.
 */
#include "engine/runtime/ApplicationState.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/runtime/Time.h"
#include "engine/widgets/Canvas.h"

namespace Engine {
namespace {

// Set by the constructor and cleared late in the destructor. It is still null while State is being
// built, so nothing called from there may use App().
Application* g_Current = nullptr;

/// The one group of the theme that the engine reads for itself.
struct ThemeFonts {
    FontLibrary::Files fonts;
};
BOOST_DESCRIBE_STRUCT(ThemeFonts, (), (fonts))

FontLibrary::Files FontFiles(const Json& theme) {
    // A theme that cannot be read gives an empty set of files here instead of stopping the start.
    const Result<ThemeFonts> read = FromJson<ThemeFonts>(theme);
    return read ? read->fonts : FontLibrary::Files{};
}

// The returned function keeps a reference, so the Resources must outlive the template library.
// State sees to that by declaring them first.
TemplateLibrary::Source TextsOf(Resources& resources) {
    return [&resources](std::string_view path) {
        const auto asset = resources.Load<TextAsset>(path);
        return asset ? std::optional(asset->text) : std::nullopt;
    };
}

} // namespace

// Members are set up in the order of their declaration: the fonts need the theme from the
// templates, which need the resources. The parameter of the same name has been moved from by then,
// hence this->resources.
Application::State::State(Platform& platform, GameDefinition game, std::unique_ptr<Resources> resources,
                          std::unique_ptr<KeyValueStore> store)
    : platform(platform), game(std::move(game)), resources(std::move(resources)), store(std::move(store)),
      bundleCache(platform.DataFolder() / "bundles", web), templates(TextsOf(*this->resources)),
      fonts(this->resources->FontsFolder(), FontFiles(templates.Theme())), random(platform.RandomSeed()),
      startedAt(platform.GetClock().RealSeconds()) {}

Result<std::unique_ptr<Application>> Application::Create(Platform& platform, GameDefinition game) {
    // Must come before anything is built, because the constructor overwrites g_Current without
    // looking.
    if (g_Current)
        return Failure{"Another application is running in this process"};
    auto resources = Resources::Open(platform.ContentFolder());
    if (!resources)
        return Failure{resources.Error()};
    auto store = KeyValueStore::Open(platform.DataFolder());
    if (!store)
        return Failure{store.Error()};
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Application>(
        new Application(std::make_unique<State>(platform, std::move(game), std::move(*resources), std::move(*store))));
}

Application::Application(std::unique_ptr<State> state) : m_State(std::move(state)) {
    // Comes first, so that App() already works inside the game's registerComponents.
    g_Current = this;
    RegisterEngineComponents(Templates().Components());
    Invoke(Game().registerComponents, Templates().Components());
    // This only queues the load. By the time RunFrame carries it out, both sets of components are
    // registered.
    if (!Game().scenes.empty())
        LoadScene(0);
}

Application::~Application() {
    // Queued actions are dropped unrun before the scene goes. The singletons are popped one by one
    // because a vector does not promise an order when it destroys its elements. g_Current is
    // cleared after them, so their destructors can still call App(); the members of State die
    // later, without it.
    State& state = *m_State;
    state.scene->NotifyQuit();
    state.posted.clear();
    state.scene.reset();
    while (!state.singletonsByAge.empty())
        state.singletonsByAge.pop_back();
    g_Current = nullptr;
}

void Application::PushInput(InputEvent event) {
    if (m_State->focused)
        m_State->input.Push(std::move(event));
}

// Quit or a loss of focus during a frame does not cut it short, since both flags are read only
// here.
void Application::RunFrame() {
    State& state = *m_State;
    if (!state.running || !state.focused)
        return;

    ++state.frame;
    // At a time scale of 0.5 this is 1/120 s. It is worked out before any game code runs, so a
    // scale set during this frame leaves it alone.
    state.delta = Time::UnscaledDelta() * state.timeScale;
    state.input.BeginFrame();
    state.web.Poll();
    // The list is taken out before it is run, so an action may call Post without disturbing the
    // loop. What it posts in frame 7 runs in frame 8.
    for (const Action& action : std::exchange(state.posted, {}))
        action();

    state.pointer.DispatchPress();
    state.scene->RunUpdates();
    state.pointer.DispatchMoveAndRelease();
    state.scene->RunRoutines(state.delta, Time::UnscaledDelta());
    state.scene->RunLateUpdates();
    state.scene->EndFrame();
}

void Application::Draw() {
    State& state = *m_State;
    Renderer& renderer = state.platform.GetRenderer();
    state.drawList.pixelScale = renderer.PixelScale();
    DrawScene(state.drawList, state.camera ? state.camera->Background() : kBlack);
    renderer.Present(state.drawList);
}

void Application::SetFocus(bool focused) {
    // The new state is recorded even after Quit, but then no component is told.
    if (std::exchange(m_State->focused, focused) == focused || !m_State->running)
        return;
    if (!focused)
        m_State->input.Cancel();
    // Components are told before the flush, so that what they store in answer is written too.
    m_State->scene->NotifyFocus(focused);
    // A game in the background may be ended without another word.
    if (!focused)
        m_State->store->Flush();
}

bool Application::HasFocus() const {
    return m_State->focused;
}

bool Application::IsRunning() const {
    return m_State->running;
}

void Application::Quit() {
    m_State->running = false;
}

void Application::LoadScene(int number) {
    // With two scenes, 0 and 1 pass; any other number is logged and the present scene stays.
    if (number < 0 || number >= std::ssize(Game().scenes)) {
        Log::Error("There is no scene {}", number);
        return;
    }
    // The path is copied into the action. Two loads in one frame both run, in order, and the later
    // one remains.
    Post([this, path = Game().scenes[static_cast<std::size_t>(number)]] {
        GetScene().Unload();
        Templates().Instantiate(path, GetScene().Root());
    });
}

void Application::Post(Action action) {
    // Empty actions are dropped here, so RunFrame can call each entry without a test.
    if (action)
        m_State->posted.push_back(std::move(action));
}

void Application::DeliverMessage(std::string objectName, std::string method, std::string text) {
    Post([this, objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // The object is looked up when the message is handed over, so one made by a scene load
        // queued earlier is found. Components are asked in order until one takes the text. Going
        // by index and reading the size anew lets a handler add components.
        const SceneObject* object = GetScene().FindByName(objectName);
        for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
            if (object->Components()[i]->OnMessage(method, text))
                return;
        }
        Log::Warning("Nothing took the message \"{}\" to \"{}\"", method, objectName);
    });
}

const GameDefinition& Application::Game() const {
    return m_State->game;
}

Platform& Application::GetPlatform() const {
    return m_State->platform;
}

Scene& Application::GetScene() const {
    return *m_State->scene;
}

KeyValueStore& Application::Store() const {
    return *m_State->store;
}

Resources& Application::GetResources() const {
    return *m_State->resources;
}

BundleCache& Application::GetBundleCache() const {
    return m_State->bundleCache;
}

WebClient& Application::Web() const {
    return m_State->web;
}

TemplateLibrary& Application::Templates() const {
    return m_State->templates;
}

FontLibrary& Application::Fonts() const {
    return m_State->fonts;
}

PointerRouter& Application::Pointer() const {
    return m_State->pointer;
}

Transform Application::View() const {
    const Handle<Camera>& camera = m_State->camera;
    // Without a running camera the UI origin lies in the middle of the screen, at (360, 640).
    return camera && camera->IsRunning() ? camera->View() : Transform{kScreenSize / 2};
}

void Application::SetCamera(Camera& camera) {
    // The first running camera keeps the view, so that a passing second one does not take it along when it goes.
    if (!m_State->camera || !m_State->camera->IsRunning())
        m_State->camera = &camera;
}

// Counts for the whole process, while the instances belong to a run. A type therefore keeps its
// slot from one run to the next.
std::size_t Application::NewSingletonSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void* Application::FindSingleton(std::size_t slot) const {
    return slot < m_State->singletonsBySlot.size() ? m_State->singletonsBySlot[slot] : nullptr;
}

// If a later run first asks for the type with slot 2, the table grows to three entries, with 0 and
// 1 null. The table only points; singletonsByAge owns. A singleton that makes another in its
// constructor is kept after it, and so dies before it.
void* Application::KeepSingleton(std::size_t slot, std::shared_ptr<void> instance) {
    auto& bySlot = m_State->singletonsBySlot;
    bySlot.resize(std::max(bySlot.size(), slot + 1));
    bySlot[slot] = instance.get();
    m_State->singletonsByAge.push_back(std::move(instance));
    return bySlot[slot];
}

Application& App() {
    if (!g_Current)
        Log::Fatal("No application is running");
    return *g_Current;
}

const InputState& Input() {
    return App().GetState().input;
}

} // namespace Engine
