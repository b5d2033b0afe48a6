/*
 * Encodes a Picture as JPEG in memory through libjpeg. encodeJpeg checks the dimensions against
 * the pixel count and supplies a row buffer. encodeWithLibjpeg then runs the compressor; its fatal
 * errors come back through longjmp to the setjmp and make it return false. The output buffer that
 * libjpeg allocates is copied into Bytes and then freed.
 */
#include "CardsetWriters.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace writers {

namespace {

// manager comes first, so the jpeg_error_mgr pointer in cinfo->err can be cast back to the whole
// trap to reach resume.
struct ErrorTrap {
    jpeg_error_mgr manager;
    jmp_buf resume;
};

extern "C" void onEncodeError(j_common_ptr cinfo)
{
    // error_exit must not return to libjpeg; jumping back to the setjmp abandons the encode.
    longjmp(reinterpret_cast<ErrorTrap *>(cinfo->err)->resume, 1);
}

// Everything that may longjmp stays in this function; its locals hold no C++ objects.
bool encodeWithLibjpeg(const Picture *picture, int quality, unsigned char *row, unsigned char **buffer,
                       unsigned long *size)
{
    jpeg_compress_struct cinfo;
    ErrorTrap trap;
    cinfo.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onEncodeError;
    // setjmp returns non-zero only after the jump, and the compressor is then destroyed so its
    // memory is released.
    if (setjmp(trap.resume)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(picture->width);
    cinfo.image_height = static_cast<JDIMENSION>(picture->height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // Each pass packs one picture row into row as RGB triples and writes that single scanline.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int32_t y = static_cast<int32_t>(cinfo.next_scanline);
        for (int32_t x = 0; x < picture->width; ++x) {
            const uint32_t p = picture->at(x, y);
            row[3 * x] = redOf(p);
            row[3 * x + 1] = greenOf(p);
            row[3 * x + 2] = blueOf(p);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

// An empty result means bad dimensions, a pixel count other than width × height, or a failed
// encode.
Bytes encodeJpeg(const Picture &picture, int quality)
{
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        return {};
    std::vector<unsigned char> row(static_cast<size_t>(picture.width) * 3);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    const bool ok = encodeWithLibjpeg(&picture, quality, row.data(), &buffer, &size);
    Bytes out;
    if (ok && buffer != nullptr)
        out.assign(buffer, buffer + size);
    // free does nothing on null, so this runs whether or not a buffer was allocated.
    std::free(buffer);
    return out;
}

} // namespace writers
