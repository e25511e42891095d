#pragma once

#include "engine/assets/Picture.h"
#include "framework/net/PacketQueue.h"

/// The downloaded pictures of notices and banners, kept in a folder of their own. Their addresses come from outside.
namespace WebPictures {

/// The file for the record of an address, and for its picture. Empty when the address ends in no plain file name.
std::string RecordPath(std::string_view address);
std::string ImagePath(std::string_view address);

/// Null when the picture is missing or broken.
std::shared_ptr<const Picture> Load(std::string_view address);
/// Caches the bytes if they are a picture, and gives that or null.
std::shared_ptr<const Picture> Keep(std::string_view address, std::string_view bytes);

/// Queues a download, over http or https only; any other address fails inside the call.
void Download(const std::string& address, Packet::WebCallback onAnswer);
/// Keep, for the answer to a download. A failure is logged.
std::shared_ptr<const Picture> Receive(std::string_view address, std::string_view error, std::string_view bytes);

} // namespace WebPictures
