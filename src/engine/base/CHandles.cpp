/*
 * Pairs C handles with the library calls that release them, so that the owning pointers in the
 * header can do it on destruction. The pointer type picks the overload, except for libcurl's void
 * handles, which have closers of their own.
 */
#include "engine/base/CHandles.h"

#include <curl/curl.h>
#include <libdeflate.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <zip.h>

namespace Engine {

void HandleCloser::operator()(std::FILE* file) const {
    // The result is dropped, so a writer that must know of a failed flush has to flush beforehand,
    // as FileWriter::Commit does.
    std::fclose(file);
}

void HandleCloser::operator()(curl_slist* list) const {
    curl_slist_free_all(list);
}

void HandleCloser::operator()(evp_md_ctx_st* digest) const {
    EVP_MD_CTX_free(digest);
}

void HandleCloser::operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
}

void HandleCloser::operator()(libdeflate_decompressor* decompressor) const {
    libdeflate_free_decompressor(decompressor);
}

void HandleCloser::operator()(sqlite3* database) const {
    // This variant puts off the real closing until the last statement is finalized, so database
    // and statements may be destroyed in either order.
    sqlite3_close_v2(database);
}

void HandleCloser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void HandleCloser::operator()(zip* archive) const {
    zip_discard(archive);
}

void HandleCloser::operator()(zip_file* entry) const {
    zip_fclose(entry);
}

void CurlEasyCloser::operator()(void* easy) const {
    curl_easy_cleanup(easy);
}

void CurlMultiCloser::operator()(void* multi) const {
    curl_multi_cleanup(multi);
}

} // namespace Engine
