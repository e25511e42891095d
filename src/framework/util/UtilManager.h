#pragma once

#include "engine/json/Mapper.h"
#include "framework/assets/BundleName.h"
#include "framework/core/Singletons.h"
#include "framework/core/Tags.h"
#include "framework/util/DateTime.h"

namespace Yarrow8 {

/// Time arithmetic, chance, the device, picking and tables. Only vibration needs the instance.
///
/// A game time counts milliseconds since 1970 on the local wall clock, and 0 means "not set".
class UtilManager : public SingletonObject<UtilManager> {
public:
    /// Reads the milliseconds as UTC, so a game time comes out a zone offset away from the wall clock.
    static DateTime ParseToLocalTime(std::int64_t milliseconds);
    /// The wall-clock reading of a game time.
    static DateTime ParseToTime(std::int64_t gameTime);

    /// These two give a minus b, and 0 when either is not set. Days are counted between midnights.
    static double GetDifferentSec(std::int64_t a, std::int64_t b);
    static int GetDifferentDays(std::int64_t a, std::int64_t b);
    static double GetDifferentMin(std::int64_t a, const DateTime& date);
    /// Seconds; negative once the end has passed.
    static double GetRemainTime(std::int64_t now, std::int64_t end);
    static bool IsDifferentDay(std::int64_t a, std::int64_t b);
    /// Both ends belong to the window, and one that is not set is open.
    static bool IsValidTime(std::int64_t start, std::int64_t check, std::int64_t end);
    /// The same, `fixedTick` seconds after `check`.
    static bool IsValidTime(std::int64_t start, std::int64_t check, double fixedTick, std::int64_t end);

    /// Rolls 1 to 99, so 0 never passes and 99 always does.
    static bool CheckRate(int rate);
    /// A random GUID in Base64, without slashes.
    static std::string GetNewGuid();

    /// The platform decides for how long; 0 means not at all.
    void Vibrator(int milliseconds) const;
    void SetActiveVibrate(bool vibrate) { m_Vibrate = vibrate; }
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    static void KillApp();
    /// Saves the last picture in the data folder.
    static void ScreenShot();
    /// 0 on any other platform.
    static int GetAndoridAPILevel();
    /// Opens a web or mail address outside the game.
    static void OpenURL(std::string_view address);
    static std::string EscapeURL(std::string_view url);
    /// Opens a mail to support with the details of this installation filled in.
    static void SendToMail(std::string_view address, std::string_view subject, std::string_view frontBody,
                           std::string_view body, std::string_view uuid, std::string_view loginType, int bundleVersion);

    /// The first active object with the tag, or null.
    static SceneObject* FindObject(std::string_view tag);
    static SceneObject* FindObject(kTAG tag) { return FindObject(EnumName(tag)); }
    template <class T>
    static T* FindObject(const auto& tag) {
        const SceneObject* object = FindObject(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// The topmost object under the pointer, or at a screen position; null when it lacks a tag that is asked for.
    static SceneObject* GetTouchObject(std::string_view tag = {});
    static SceneObject* GetTouchObject(Vec2 screenPosition, std::string_view tag = {});
    /// The object is under the pointer, on top or not.
    static bool ContainsObject(const SceneObject& object);

    /// Between screen pixels from the bottom left and UI units. Only the first keeps to the screen.
    static Vec2 InputPosToUIPos(Vec2 screenPosition);
    static Vec2 UIPosToInputPos(Vec2 uiPosition);
    static Vec2 UIPosToInputPos(Vec2 uiPosition, Vec2 sourceSize, Vec2 destinationSize, Vec2 ratio);

    /// The size, shrunk in proportion if it does not fit the box.
    static Vec2 FixedToMaxSize(float maxWidth, float maxHeight, float width, float height);

    /// The rows of a JSON array. A malformed text or row is logged under the name, and left out.
    template <class T>
    static std::vector<T> ParseToJsonData(std::string_view json, std::string_view name = "A table") {
        std::vector<T> rows;
        ReadRows(json, name, [&rows](const JsonReader& element) {
            T row{};
            ReadJson(element, row);
            rows.push_back(std::move(row));
        });
        return rows;
    }
    /// The rows of path + ".json" in a bundle; none, silently, when it is missing or empty.
    template <class T>
    static std::vector<T> ParseToBundleJson(const BundleName& bundle, std::string_view path) {
        const std::string json = OptionalTableText(bundle, path);
        return json.empty() ? std::vector<T>() : ParseToJsonData<T>(json, path);
    }
    /// The same for a table that has to be there.
    template <class T>
    static std::vector<T> ParseToBundleData(const BundleName& bundle, std::string_view path,
                                            std::string_view extension = ".json") {
        const std::optional<std::string> json = RequiredTableText(bundle, std::string(path).append(extension));
        return json ? ParseToJsonData<T>(*json, path) : std::vector<T>();
    }

private:
    static void ReadRows(std::string_view json, std::string_view name,
                         const std::function<void(const JsonReader&)>& readRow);
    static std::string OptionalTableText(const BundleName& bundle, std::string_view path);
    static std::optional<std::string> RequiredTableText(const BundleName& bundle, std::string_view path);

    bool m_Vibrate = true;
};

} // namespace Yarrow8
