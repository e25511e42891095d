#pragma once

#include "engine/assets/Picture.h"
#include "framework/core/Namespaces.h"

#include <functional>

/// The downloaded pictures of notices and banners, kept in a folder of their own. Their addresses come from outside.
namespace WebPictures {

/// The file for the record of an address, and for its picture. Empty when the address ends in no plain file name.
std::string RecordPath(std::string_view address);
std::string ImagePath(std::string_view address);

/// Null when the picture is missing or broken.
std::shared_ptr<const Picture> Load(std::string_view address);
/// Caches the bytes if they are a picture, and gives that or null.
std::shared_ptr<const Picture> Keep(std::string_view address, std::string_view bytes);

/// Queues a download, over http or https only, and caches it if it is a picture. The callback gets that or null.
void Download(const std::string& address, std::function<void(std::shared_ptr<const Picture>)> onDone);

} // namespace WebPictures
