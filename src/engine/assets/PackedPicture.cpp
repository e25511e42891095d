#include "engine/assets/PackedPicture.h"

#include "engine/assets/ZipReader.h"

namespace Engine {

std::shared_ptr<const Image> PackedPicture::Pixels() const {
    if (m_Damaged)
        return nullptr;
    if (auto pixels = m_Pixels.lock())
        return pixels;

    Result<Image> image = Decode();
    if (!image) {
        m_Damaged = true;
        m_Zip->ReportDamage(m_Path, image.Error());
        return nullptr;
    }
    auto pixels = std::make_shared<const Image>(std::move(*image));
    m_Pixels = pixels;
    return pixels;
}

Result<Image> PackedPicture::Decode() const {
    const Result<std::string> bytes = m_Zip->Read(m_Path);
    if (!bytes)
        return Failure{bytes.Error()};
    Result<Image> image = DecodePng(*bytes);
    if (image && (image->width != Width() || image->height != Height()))
        return Failure{"the picture is not of the size it was listed with"};
    return image;
}

} // namespace Engine
