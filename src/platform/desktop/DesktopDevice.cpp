#include "platform/desktop/DesktopDevice.h"

#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "platform/System.h"
#include "platform/desktop/Languages.h"
#include "platform/desktop/Window.h"

#include <fstream>

namespace Engine {
namespace {

std::string FirstLineOf(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

} // namespace

std::string DesktopDevice::UniqueId() const {
    // The host name serves only where the machine id is missing or empty, and there the result
    // changes when the computer is renamed.
    const std::string machine = FirstLineOf("/etc/machine-id");
    // Hashed with a word of our own, so that the id which other programs know the machine by is never passed on.
    return Hash128::Of("device:" + (machine.empty() ? FirstLineOf("/etc/hostname") : machine)).ToString();
}

std::string DesktopDevice::Model() const {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

std::string DesktopDevice::Language() const {
    // In the user's order of preference, ended by an entry whose language is null; a country may
    // be null as well. The first language with a name wins, so Polish followed by German gives
    // "German".
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const std::string_view name = LanguageName(locale->language, locale->country ? locale->country : "");
        if (!name.empty())
            return std::string(name);
    }
    return "Unknown";
}

std::string DesktopDevice::PlatformName() const {
    return SDL_GetPlatform();
}

std::string DesktopDevice::Version() const {
    return System::ApplicationVersion();
}

std::string DesktopDevice::Clipboard() const {
    const SdlOwned<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::KeepAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void DesktopDevice::StartTextInput(Rect screenArea) {
    const Viewport viewport = m_Window.ViewportInPoints();
    // The area's y runs upwards and the window's downwards, so its top edge is measured from the
    // top of the screen. On a screen 1000 high, an area from y 100 to 150 starts at 850. SDL takes
    // the rectangle in window points, and uses it to place the input method's list of candidates.
    const Vec2 corner = viewport.ToWindow({screenArea.min.x, kScreenSize.y - screenArea.max.y});
    const Vec2 size = screenArea.Size() * viewport.scale;
    const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void DesktopDevice::StopTextInput() {
    SDL_StopTextInput();
}

void DesktopDevice::OpenCheckedLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("The link cannot be opened: {}", SDL_GetError());
}

} // namespace Engine
