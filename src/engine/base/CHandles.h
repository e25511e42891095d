#pragma once

#include <cstdio>
#include <memory>

// Declared here so that no library's header reaches ours.
struct curl_slist;
struct evp_md_ctx_st;
struct libdeflate_compressor;
struct libdeflate_decompressor;
struct sqlite3;
struct sqlite3_stmt;
struct zip;
struct zip_file;
struct FT_FaceRec_;
struct FT_LibraryRec_;
struct UBreakIterator;
struct hb_buffer_t;
struct hb_font_t;

namespace Engine {

/// Gives a handle back to the C library that it came from.
struct HandleCloser {
    void operator()(std::FILE* file) const;
    void operator()(curl_slist* list) const;
    void operator()(evp_md_ctx_st* digest) const;
    void operator()(libdeflate_compressor* compressor) const;
    void operator()(libdeflate_decompressor* decompressor) const;
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
    /// Drops any changes: an archive is written only by an explicit zip_close.
    void operator()(zip* archive) const;
    void operator()(zip_file* entry) const;
    void operator()(FT_FaceRec_* face) const;
    void operator()(FT_LibraryRec_* library) const;
    void operator()(UBreakIterator* breaker) const;
    void operator()(hb_buffer_t* buffer) const;
    void operator()(hb_font_t* font) const;
};

template <class Handle>
using Owned = std::unique_ptr<Handle, HandleCloser>;

// libcurl's two main handles are both void*, so the type cannot tell how to close them.
struct CurlEasyCloser {
    void operator()(void* easy) const;
};
struct CurlMultiCloser {
    void operator()(void* multi) const;
};
using OwnedCurlEasy = std::unique_ptr<void, CurlEasyCloser>;
using OwnedCurlMulti = std::unique_ptr<void, CurlMultiCloser>;

} // namespace Engine
