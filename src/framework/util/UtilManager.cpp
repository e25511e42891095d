/*
 * Answers small questions for the rest of the game: how far apart two times lie, what the pointer
 * touches, where a screen point falls in the UI, which rows a table holds. The time helpers
 * compare raw counts, so both sides must be read on the same clock. For tables, the header's
 * templates fetch a text through OptionalTableText or RequiredTableText and pass it to ReadRows,
 * which calls back for each array element. The device helpers forward to the platform.
 */
#include "framework/util/UtilManager.h"

#include "engine/assets/Image.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Random.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/TouchBox.h"
#include "framework/assets/ResourceManager.h"
#include "framework/core/GameManager.h"
#include "framework/util/ExtensionManager.h"

#include <algorithm>

namespace Yarrow8 {
namespace {

// Written as the JVM names classes: slashes between packages, and a dollar sign before a nested
// class.
constexpr std::string_view kANDROID_API_LEVEL_CLASS = "android/os/Build$VERSION";
constexpr std::string_view kANDROID_API_LEVEL_CLASS_FIELD_NAME = "SDK_INT";

Device& GetDevice() {
    return App().GetPlatform().GetDevice();
}

double SecondsBetween(const DateTime& from, const DateTime& to) {
    // The kinds are ignored here, so both readings must share a clock. Dividing as a double keeps
    // the fraction: 1500 ms gives 1.5.
    return static_cast<double>(to.Milliseconds() - from.Milliseconds()) / 1000;
}

} // namespace

DateTime UtilManager::ParseToLocalTime(std::int64_t milliseconds) {
    return ExtensionManager::ParseToLocalTime(milliseconds);
}

DateTime UtilManager::ParseToTime(std::int64_t gameTime) {
    return {gameTime, DateTime::Kind::Local};
}

double UtilManager::GetDifferentSec(std::int64_t a, std::int64_t b) {
    // The arguments are swapped because GetRemainTime subtracts its first from its second: a =
    // 5000 and b = 2000 give 3.
    return a == 0 || b == 0 ? 0 : GetRemainTime(b, a);
}

int UtilManager::GetDifferentDays(std::int64_t a, std::int64_t b) {
    // Subtracting day numbers makes 23:59 and 00:01 the next morning one day apart, though only
    // two minutes lie between them.
    return a == 0 || b == 0 ? 0 : static_cast<int>(ParseToTime(a).DayNumber() - ParseToTime(b).DayNumber());
}

double UtilManager::GetDifferentMin(std::int64_t a, const DateTime& date) {
    // Here `a` is a UTC count and is converted, while `date` is used as it reads, so it has to be
    // local.
    return SecondsBetween(date, ParseToLocalTime(a)) / 60;
}

double UtilManager::GetRemainTime(std::int64_t now, std::int64_t end) {
    // Game times are local already. Converting them again would count a change to summer time twice.
    return SecondsBetween(ParseToTime(now), ParseToTime(end));
}

bool UtilManager::IsDifferentDay(std::int64_t a, std::int64_t b) {
    // A time of 0 has no special meaning here, unlike in GetDifferentDays: it counts as 1970-01-01
    // and so differs from any later day.
    return ParseToTime(a).DayNumber() != ParseToTime(b).DayNumber();
}

bool UtilManager::IsValidTime(std::int64_t start, std::int64_t check, std::int64_t end) {
    // With no tick, a bound of 0 yields a difference of 0, which counts as inside.
    return IsValidTime(start, check, 0, end);
}

bool UtilManager::IsValidTime(std::int64_t start, std::int64_t check, double fixedTick, std::int64_t end) {
    // Each difference has to be zero or less. With start at 10 s, check at 8 s and a tick of 2,
    // the first is 2 - 2 = 0, so the window has just opened.
    return GetDifferentSec(start, check) - fixedTick <= 0 && GetDifferentSec(check, end) + fixedTick <= 0;
}

bool UtilManager::CheckRate(int rate) {
    return rate >= Random::Range(1, 100);
}

std::string UtilManager::GetNewGuid() {
    std::string bytes(16, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(Random::Range(0, 256));
    // Version 4 and its variant. The first three fields lie low byte first, which puts the version in byte 7.
    bytes[7] = static_cast<char>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    // Each slash removed shortens the text, so its length varies and it can't be relied on to
    // decode back into the 16 bytes.
    return ReplaceAll(EncodeBase64(bytes), "/", "");
}

void UtilManager::Vibrator(int milliseconds) const {
    if (milliseconds > 0 && m_Vibrate)
        GetDevice().Vibrate();
}

std::string UtilManager::Clipboard() {
    return GetDevice().Clipboard();
}

void UtilManager::SetClipboard(const std::string& text) {
    GetDevice().SetClipboard(text);
}

void UtilManager::KillApp() {
    App().Quit();
}

void UtilManager::ScreenShot() {
    Platform& platform = App().GetPlatform();
    const DateTime now = DateTime::UtcNow();
    // The name counts from midnight UTC and doesn't tell the day: 1.5 seconds after midnight gives
    // 1500.png on any date.
    const std::string name = Format("{0}.png", now.Milliseconds() - now.Date().Milliseconds());
    if (const Status saved = WriteFile(platform.DataFolder() / name, EncodePng(platform.GetRenderer().Capture()));
        !saved)
        Log::Error("The screenshot was not saved: {}", saved.Error());
}

int UtilManager::GetAndoridAPILevel() {
    JavaBridge& java = App().GetPlatform().GetJava();
    const auto level = JavaResult<int>(java.GetStatic(kANDROID_API_LEVEL_CLASS, kANDROID_API_LEVEL_CLASS_FIELD_NAME));
    // A failed read becomes 0, which lies below any real API level, so a check for a minimum level
    // fails as well.
    return level ? *level : 0;
}

void UtilManager::OpenURL(std::string_view address) {
    GetDevice().OpenLink(address);
}

std::string UtilManager::EscapeURL(std::string_view url) {
    return EscapeUrl(url);
}

void UtilManager::SendToMail(std::string_view address, std::string_view subject, std::string_view frontBody,
                             std::string_view body, std::string_view uuid, std::string_view loginType,
                             int bundleVersion) {
    const Device& device = GetDevice();
    const std::string rule(38, '-');
    std::string text;
    for (const std::string& line :
         {std::string(frontBody), rule, Format("ID : {0}", uuid), "DEVICE MODEL : " + device.Model(),
          "VERSION : " + device.Version(), Format("BUNDLE VERSION : {0}", bundleVersion),
          "PLATFORM : " + device.PlatformName(), Format("LOGIN : {0}", loginType), rule}) {
        text += line + "<br>\n";
    }
    text += body;
    // Subject and body are escaped because a raw ampersand in either would begin a new field of
    // the address.
    OpenURL(Format("mailto:{0}?subject={1}&body={2}", address, EscapeURL(subject), EscapeURL(text)));
}

SceneObject* UtilManager::FindObject(std::string_view tag) {
    return App().GetScene().FindByTag(tag);
}

SceneObject* UtilManager::GetTouchObject(std::string_view tag) {
    return GetTouchObject(Input().PointerPosition(), tag);
}

SceneObject* UtilManager::GetTouchObject(Vec2 screenPosition, std::string_view tag) {
    const TouchBox* hit = App().Pointer().Hit(screenPosition);
    // Only the topmost box is tested. A tagged object lying under another gives null here, though
    // ContainsObject would still find it.
    return hit && (tag.empty() || hit->Object().Tag() == tag) ? &hit->Object() : nullptr;
}

bool UtilManager::ContainsObject(const SceneObject& object) {
    // Compares identity, so a hit on a parent or child of the object doesn't count.
    return std::ranges::any_of(App().Pointer().HitAll(Input().PointerPosition()),
                               [&object](const TouchBox* hit) { return &hit->Object() == &object; });
}

Vec2 UtilManager::InputPosToUIPos(Vec2 screenPosition) {
    const GameManager& game = GameManager::Instance();
    const Vec2 share = screenPosition / game.DeviceScreenSize();
    // UI units start at the screen's centre. With a device width of 1920, a game width of 1280 and
    // a ratio of 1, x = 1440 is a share of 0.75 and gives 0.25 * 1280 = 320. Points off the screen
    // are moved to its edge.
    return Vec2{Clamp01(share.x) - 0.5F, Clamp01(share.y) - 0.5F} * game.GameScreenSize() * game.Ratio();
}

Vec2 UtilManager::UIPosToInputPos(Vec2 uiPosition) {
    const GameManager& game = GameManager::Instance();
    return UIPosToInputPos(uiPosition, game.GameScreenSize(), game.DeviceScreenSize(), game.Ratio());
}

Vec2 UtilManager::UIPosToInputPos(Vec2 uiPosition, Vec2 sourceSize, Vec2 destinationSize, Vec2 ratio) {
    // The inverse, without the clamping: with the same sizes, 320 gives 960 + 320 * 1.5 = 1440.
    return destinationSize / 2 + uiPosition * (destinationSize / sourceSize) / ratio;
}

Vec2 UtilManager::FixedToMaxSize(float maxWidth, float maxHeight, float width, float height) {
    // The smaller factor makes both sides fit, and the 1 prevents enlarging. In a box of 100 by
    // 100, 200 by 400 takes min(0.5, 0.25) and becomes 50 by 100.
    const float scale = std::min(width > maxWidth ? maxWidth / width : 1, height > maxHeight ? maxHeight / height : 1);
    return Vec2{width, height} * scale;
}

void UtilManager::ReadRows(std::string_view json, std::string_view name,
                           const std::function<void(const JsonReader&)>& readRow) {
    const auto tree = ParseJson(json);
    if (!tree) {
        Log::Error("{}: {}", name, tree.Error());
        return;
    }
    const JsonReader table(**tree);
    if (!table.IsArray()) {
        Log::Error("{}: expected an array of rows", name);
        return;
    }
    for (const JsonReader& element : table.Elements()) {
        // Caught inside the loop, so a bad row costs only itself. Later rows move up: if the
        // second of three fails, the third lands at index 1, so an index into the result need not
        // match the table.
        try {
            readRow(element);
        } catch (const MappingError& error) {
            Log::Error("{}: {}", name, error.what());
        }
    }
}

std::string UtilManager::OptionalTableText(const BundleName& bundle, std::string_view path) {
    // A missing table turns into an empty text, which ParseToBundleJson takes as no rows before
    // any parsing could log an error.
    return ResourceManager::LoadBundleJson(bundle, path).value_or("");
}

std::optional<std::string> UtilManager::RequiredTableText(const BundleName& bundle, std::string_view path) {
    // The path has to include its extension, which ParseToBundleData appends beforehand.
    if (const auto asset = ResourceManager::Instance().LoadBundleResource<TextAsset>(bundle, path))
        return asset->text;
    Log::Error("The bundle \"{}\" has no table \"{}\"", bundle.Key(), path);
    return std::nullopt;
}

} // namespace Yarrow8
