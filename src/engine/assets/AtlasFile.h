#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// An atlas as the packer writes it into an archive, beside the pictures of its pages.
struct AtlasFile {
    struct Page {
        std::string path;
        int width = 0;
        int height = 0;
    };

    struct Sprite {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<int> border; ///< Left, top, right and bottom of a nine-slice sprite; else empty.
    };

    std::vector<Page> pages;
    std::map<std::string, Sprite> sprites;
};

BOOST_DESCRIBE_STRUCT(AtlasFile::Page, (), (path, width, height))
BOOST_DESCRIBE_STRUCT(AtlasFile::Sprite, (), (page, x, y, width, height, border))
BOOST_DESCRIBE_STRUCT(AtlasFile, (), (pages, sprites))

} // namespace Engine
