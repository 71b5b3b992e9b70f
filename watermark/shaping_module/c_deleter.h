#pragma once

// Lets std::unique_ptr own objects of C libraries (fontconfig, HarfBuzz) with their own destroy
// function: std::unique_ptr<hb_blob_t, CDeleter<hb_blob_destroy>>.
namespace watermark {

template <auto destroy> struct CDeleter {
    template <typename T> void operator()(T* object) const { destroy(object); }
};

} // namespace watermark
