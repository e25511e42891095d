/*
 * Brings a game up in an SDL window and turns the outcome into an exit status. SDL starts first,
 * then come the data folder, the window, the platform and the application, and a step that fails
 * returns its reason instead of going on. The objects that need SDL are locals of one function, so
 * they are gone before its caller shuts SDL down and logs that reason.
 */
#include "platform/desktop/Desktop.h"

#include "engine/assets/Resources.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/MainLoop.h"

namespace Engine {
namespace {

void SetIcon(const Window& window, const std::string& path) {
    const auto picture = App().GetResources().Load<Picture>(path);
    if (const auto image = picture ? picture->Pixels() : nullptr)
        window.SetIcon(*image);
}

Status Run(const DesktopIdentity& identity, GameDefinition game) {
    if (Status started = StartSdl(identity.title); !started)
        return started;
    const SdlOwned<char> dataFolder(SDL_GetPrefPath("", identity.dataFolderName.c_str()));
    if (!dataFolder)
        return SdlFailure("The data folder cannot be made");
    const Result<Window> window = Window::Open(identity.title);
    if (!window)
        return Failure{window.Error()};

    // Holds on to the window, and the application is built on it in turn. Locals are destroyed in
    // reverse order, so the declarations must stay in this one.
    DesktopPlatform platform(*window, dataFolder.get());
    auto application = Application::Create(platform, std::move(game));
    if (!application)
        return Failure{application.Error()};

    SetIcon(*window, identity.icon);
    window->Show();
    MainLoop(**application, *window, platform.GetRenderer()).Run();
    return {};
}

} // namespace

Status StartSdl(const std::string& title) {
    // Hints are set before SDL_Init, since the video driver reads some of them while it starts.
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A game in a window has no business turning the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return SdlFailure("There is no display to open a window on");

    // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return Failure{"There is no display to open a window on"};
    // SDL can begin with text input switched on; here it waits until a text field asks for it.
    SDL_StopTextInput();
    return {};
}

int RunOnDesktop(const DesktopIdentity& identity, GameDefinition game) {
    const Status status = Run(identity, std::move(game));
    // Must follow Run, whose window, renderer and sound device still call SDL as they are
    // destroyed.
    SDL_Quit();
    if (status)
        return EXIT_SUCCESS;
    Log::Error("{} cannot start. {}", identity.title, status.Error());
    return EXIT_FAILURE;
}

} // namespace Engine
