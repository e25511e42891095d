/*
 * Decodes a PNG from an archive on demand and shares the pixels while anyone holds them. Pixels
 * does it all at once; a caller can instead run the function from StartDecoding elsewhere and pass
 * its result to Adopt.
 */
#include "engine/assets/PackedPicture.h"

#include "engine/assets/ZipReader.h"

namespace Engine {

std::shared_ptr<const Image> PackedPicture::Pixels() const {
    if (m_Damaged)
        return nullptr;
    if (auto pixels = m_Pixels.lock())
        return pixels;
    // The two checks above are the ones for which StartDecoding returns an empty function, and
    // calling that would throw.
    return Adopt(StartDecoding()());
}

std::function<Result<Image>()> PackedPicture::StartDecoding() const {
    if (m_Damaged || !m_Pixels.expired())
        return {};
    // The archive is read here, since it may not be read from two threads at once; only the decoding may move.
    Result<std::string> bytes = m_Zip->Read(m_Path);
    // The function owns the bytes and the size and does not refer to this picture, so it can
    // outlive it. A failed read is carried along too and surfaces in Adopt.
    return [bytes = std::move(bytes), width = Width(), height = Height()]() -> Result<Image> {
        if (!bytes)
            return Failure{bytes.Error()};
        Result<Image> image = DecodePng(*bytes);
        if (image && (image->width != width || image->height != height))
            return Failure{"the picture is not of the size it was listed with"};
        return image;
    };
}

std::shared_ptr<const Image> PackedPicture::Adopt(Result<Image> decoded) const {
    if (m_Damaged)
        return nullptr;
    // If two decodings were started, the later result is dropped in favour of the pixels already
    // in use.
    if (auto pixels = m_Pixels.lock())
        return pixels;
    if (!decoded) {
        m_Damaged = true;
        m_Zip->ReportDamage(m_Path, decoded.Error());
        return nullptr;
    }
    auto pixels = std::make_shared<const Image>(std::move(*decoded));
    m_Pixels = pixels;
    return pixels;
}

} // namespace Engine
