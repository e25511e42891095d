#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>

namespace Engine {

/// Something to draw. It knows its size but need not hold pixels: a renderer asks for them when it first draws the
/// picture, and again when the version has changed.
class Picture {
public:
    virtual ~Picture() = default;

    const std::string& Name() const { return m_Name; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

    /// Null, with an error logged, when the picture is damaged.
    virtual std::shared_ptr<const Image> Pixels() const = 0;
    virtual std::uint64_t Version() const { return 0; }

    /// For a picture that is slow to decode and has no pixels at hand: the decoding, which may run on another thread,
    /// and whose result goes to Adopt on this one. Empty for the rest.
    virtual std::function<Result<Image>()> StartDecoding() const { return {}; }
    /// The pixels, given what a decoding made. Null, with an error logged, when it failed.
    virtual std::shared_ptr<const Image> Adopt(Result<Image> /*decoded*/) const { return Pixels(); }

protected:
    Picture(std::string name, int width, int height) : m_Name(std::move(name)), m_Width(width), m_Height(height) {}

private:
    std::string m_Name;
    int m_Width;
    int m_Height;
};

/// A picture whose pixels are in memory and may change: a page of glyphs, a video, a download.
class DynamicPicture : public Picture {
public:
    DynamicPicture(std::string name, Image image)
        : Picture(std::move(name), image.width, image.height), m_Image(std::make_shared<Image>(std::move(image))) {}

    std::shared_ptr<const Image> Pixels() const override { return m_Image; }
    std::uint64_t Version() const override { return m_Version; }

    /// The pixels, to be changed. The size must stay.
    Image& Edit() {
        ++m_Version;
        return *m_Image;
    }

private:
    std::shared_ptr<Image> m_Image;
    std::uint64_t m_Version = 0;
};

} // namespace Engine
