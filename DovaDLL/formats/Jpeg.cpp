#include "Jpeg.h"

#include "Limits.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace dova {

namespace {

// Scans beyond this many mean a hostile progressive stream; real card pictures have a handful.
constexpr long kMaxScans = 256;
constexpr long kMaxDecoderMemory = 128l * 1024 * 1024;

struct ErrorTrap {
    jpeg_error_mgr manager;
    jmp_buf resume;
};

extern "C" void onJpegError(j_common_ptr cinfo)
{
    longjmp(reinterpret_cast<ErrorTrap *>(cinfo->err)->resume, 1);
}

extern "C" void onJpegMessage(j_common_ptr) {} // warnings are not shown

extern "C" void onJpegProgress(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor) {
        auto *d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->progressive_mode && d->input_scan_number > kMaxScans)
            cinfo->err->error_exit(cinfo);
    }
}

// Everything that may longjmp lives in this one function, whose locals are all set up
// before setjmp and hold no C++ objects with destructors.
bool decodeWithLibjpeg(const uint8_t *data, unsigned long size, Image *out)
{
    jpeg_decompress_struct cinfo;
    ErrorTrap trap;
    jpeg_progress_mgr progress;
    cinfo.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onJpegError;
    trap.manager.output_message = onJpegMessage;
    progress.progress_monitor = onJpegProgress;

    if (setjmp(trap.resume)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        !pictureSizeAllowed(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_BGRX; // 0x00RRGGBB words in little-endian memory
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != cinfo.image_width || cinfo.output_height != cinfo.image_height ||
        cinfo.output_components != 4) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    out->resizeForOverwrite(static_cast<int32_t>(cinfo.output_width), static_cast<int32_t>(cinfo.output_height));
    while (cinfo.output_scanline < cinfo.output_height) {
        uint32_t *pixels = out->row(static_cast<int32_t>(cinfo.output_scanline));
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels);
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) { // a memory source never suspends; be safe anyway
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        // The fourth byte libjpeg writes is filler; keep pixels 0x00RRGGBB.
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x)
            pixels[x] &= 0x00FFFFFF;
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

bool decodeJpeg(ByteView stream, Image &out)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are decoded as little-endian words");
    if (stream.empty())
        return false;
    // The pixels written before a failure are of no use; keep the caller's picture defined.
    if (!decodeWithLibjpeg(stream.data(), static_cast<unsigned long>(stream.size()), &out)) {
        out.reset(0, 0);
        return false;
    }
    return true;
}

} // namespace dova
