#pragma once

#include "engine/assets/Picture.h"

namespace Engine {

class ZipReader;

/// A PNG in an archive. It is decoded when its pixels are asked for, and they last only while someone holds them.
class PackedPicture : public Picture {
public:
    PackedPicture(std::string name, int width, int height, std::shared_ptr<const ZipReader> zip, std::string path)
        : Picture(std::move(name), width, height), m_Zip(std::move(zip)), m_Path(std::move(path)) {}

    std::shared_ptr<const Image> Pixels() const override;
    std::function<Result<Image>()> StartDecoding() const override;
    std::shared_ptr<const Image> Adopt(Result<Image> decoded) const override;

    std::shared_ptr<const ZipReader> m_Zip;
    std::string m_Path;
    mutable std::weak_ptr<const Image> m_Pixels;
    mutable bool m_Damaged = false; ///< So that the error is logged once, not every frame.
};

} // namespace Engine
