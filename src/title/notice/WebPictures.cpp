/*
 * Turns picture addresses into decoded pictures, with a file cache under the data folder. An
 * address gives a record path and, from that, an image path, which loading and keeping share, so
 * what one writes the other finds. A download hands its answer to a callback; passing that answer
 * on to Receive decodes it, caches it and gives the picture, or null with a logged warning.
 */
#include "title/notice/WebPictures.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "framework/net/PacketManager.h"
#include "framework/util/ExtensionManager.h"

namespace WebPictures {
namespace {

constexpr std::string_view kFolder = "pictures";

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::shared_ptr<const Picture> Decode(std::string_view address, std::string_view bytes) {
    Result<Image> image = DecodePng(bytes);
    return image ? std::make_shared<DynamicPicture>(std::string(address), std::move(*image)) : nullptr;
}

} // namespace

std::string RecordPath(std::string_view address) {
    // Cuts at the last ".png", so ".../spring.png" becomes ".../spring". Without that ending rfind
    // gives npos and substr keeps the whole address.
    const std::string name = ExtensionManager::LastOfSlashString(address.substr(0, address.rfind(".png")));
    // The name comes from the address, so it joins the folder only after passing as a plain file
    // name.
    return IsPlainFileName(name) ? (App().GetPlatform().DataFolder() / kFolder / name).string() : "";
}

std::string ImagePath(std::string_view address) {
    const std::string record = RecordPath(address);
    return record.empty() ? record : record + "_IMAGE";
}

std::shared_ptr<const Picture> Load(std::string_view address) {
    const Result<std::string> bytes = ReadFile(ImagePath(address));
    return bytes ? Decode(address, *bytes) : nullptr;
}

std::shared_ptr<const Picture> Keep(std::string_view address, std::string_view bytes) {
    // Decoding comes before writing, so bytes that are no picture never replace a cached file.
    auto picture = Decode(address, bytes);
    if (!picture) {
        Log::Warning("No picture at {}: it does not decode", address);
        return nullptr;
    }
    if (const std::string path = ImagePath(address); !path.empty()) {
        // A failed write costs only the cache entry: it is logged, and the decoded picture is
        // still returned.
        if (const Status written = WriteFile(path, bytes, Durability::Cached); !written)
            Log::Warning("{}", written.Error());
    }
    return picture;
}

void Download(const std::string& address, Packet::WebCallback onAnswer) {
    if (IsWebAddress(address))
        PacketManager::Instance().AddPacket(std::make_shared<BytesPacket>(address, std::move(onAnswer)));
    else
        onAnswer("it is not a web address", {});
}

std::shared_ptr<const Picture> Receive(std::string_view address, std::string_view error, std::string_view bytes) {
    if (error.empty())
        return Keep(address, bytes);
    Log::Warning("No picture at {}: {}", address, error);
    return nullptr;
}

} // namespace WebPictures
