/*
 * Converts between encoded PNG or JPEG bytes and 8-bit RGBA pixels through libpng's simplified API
 * and libjpeg. Decode picks a decoder by signature, and both decoders check the size in the header
 * before they allocate pixels. The encoders first check that the pixel buffer fits the stated
 * size. libjpeg reports fatal errors through a callback that must not return, so its calls sit in
 * two bool helpers that turn a longjmp into false plus an error text. No state is kept between
 * calls.
 */
#include "engine/asset/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine::image {
namespace {

// Both sides are tested before the product, so w * h is at most 8192 * 8192 and cannot overflow.
// The pixel limit is the tighter one for large squares: 8192x4096 is exactly 33554432 pixels and
// passes, 8192x8192 is refused.
bool SizeAllowed(uint64_t w, uint64_t h, std::string& error) {
    if (w == 0 || h == 0) {
        error = "image has no pixels";
        return false;
    }
    if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
        error = "image of " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the size limit";
        return false;
    }
    return true;
}

bool ValidImage(const Image& image, std::string& error) {
    if (!SizeAllowed(image.width, image.height, error)) return false;
    // The encoders hand libpng and libjpeg a bare pointer with no length, so a short buffer would
    // be read past its end. A 2x2 image needs exactly 16 bytes.
    if (image.rgba.size() != uint64_t(image.width) * image.height * 4) {
        error = "pixel buffer does not match the image size";
        return false;
    }
    return true;
}

// mgr must stay the first member: libjpeg keeps a pointer to it, and JpegErrorExit casts that
// pointer back to the whole struct to reach jump and message.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    // libjpeg requires error_exit not to return. The message is formatted before the jump, while
    // cinfo still describes the error.
    std::longjmp(err->jump, 1);
}

// Takes the place of libjpeg's handler for warnings and trace messages, so damage that libjpeg can
// recover from neither prints anything nor fails the decode.
void JpegSilence(j_common_ptr, int) {}

jpeg_error_mgr* InitJpegError(JpegError& jerr) {
    jpeg_error_mgr* mgr = jpeg_std_error(&jerr.mgr);
    jerr.mgr.error_exit = JpegErrorExit;
    jerr.mgr.emit_message = JpegSilence;
    jerr.message[0] = 0;
    return mgr;
}

// Plain C-style bodies: the longjmp out of libjpeg lands in the frame that called setjmp
// and skips only libjpeg's own frames.
bool DecodeJpegInto(const uint8_t* data, size_t size, Image& out, std::string& error) {
    jpeg_decompress_struct cinfo;
    JpegError jerr;
    // The jump can come as early as jpeg_create_decompress. A zeroed struct lets
    // jpeg_destroy_decompress see that there is no memory manager to release yet.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = InitJpegError(jerr);
    if (setjmp(jerr.jump)) {
        error = std::string("bad JPEG: ") + jerr.message;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // The dimensions are known once the header is read, and jpeg_start_decompress has not yet
    // allocated its working buffers.
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height, error)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Set after jpeg_read_header, which fills in the default output colour space. This
    // libjpeg-turbo format writes four bytes per pixel with opaque alpha, matching the buffer
    // below.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    out.width = cinfo.output_width;
    out.height = cinfo.output_height;
    out.rgba.assign(size_t(out.width) * out.height * 4, 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the row address is worked out anew each
        // time. For a 100 pixel wide image, row 3 starts at byte 1200.
        JSAMPROW row = out.rgba.data() + size_t(cinfo.output_scanline) * out.width * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool EncodeJpegInto(const Image& image, int quality, unsigned char** buffer, unsigned long* size,
                    std::string& error) {
    jpeg_compress_struct cinfo;
    JpegError jerr;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = InitJpegError(jerr);
    if (setjmp(jerr.jump)) {
        error = std::string("JPEG encode failed: ") + jerr.message;
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = image.width;
    cinfo.image_height = image.height;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so that is set first; the quality comes afterwards
    // because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The cast is needed because JSAMPROW is not const; the compressor just reads the row.
        JSAMPROW row = const_cast<uint8_t*>(image.rgba.data()) + size_t(cinfo.next_scanline) * image.width * 4;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Finishing flushes the last bytes and stores the final address and length in buffer and size,
    // so neither is usable before this call.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool IsPng(std::span<const uint8_t> data) {
    static constexpr uint8_t kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return data.size() >= 8 && std::memcmp(data.data(), kSig, 8) == 0;
}

bool IsJpeg(std::span<const uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<Image> Decode(std::span<const uint8_t> data, std::string& error) {
    if (IsPng(data)) return DecodePng(data, error);
    if (IsJpeg(data)) return DecodeJpeg(data, error);
    error = "not a PNG or JPEG image";
    return std::nullopt;
}

std::optional<Image> DecodePng(std::span<const uint8_t> data, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
        error = std::string("bad PNG: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    if (!SizeAllowed(png.width, png.height, error)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // PNG_IMAGE_SIZE works from the format, so RGBA must be set before the buffer is sized. A row
    // stride of 0 in the read below means tightly packed rows, top first.
    png.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = png.width;
    out.height = png.height;
    out.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
        error = std::string("bad PNG: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    png_image_free(&png);
    return out;
}

std::optional<Image> DecodeJpeg(std::span<const uint8_t> data, std::string& error) {
    if (data.empty()) {
        error = "bad JPEG: no data";
        return std::nullopt;
    }
    Image out;
    if (!DecodeJpegInto(data.data(), data.size(), out, error)) return std::nullopt;
    return out;
}

std::vector<uint8_t> EncodePng(const Image& image, std::string& error) {
    if (!ValidImage(image, error)) return {};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output memory this call just computes the encoded size; the second call writes into
    // a buffer of that size.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encode failed: ") + png.message;
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encode failed: ") + png.message;
        return {};
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality, std::string& error) {
    if (!ValidImage(image, error)) return {};
    // Out-of-range quality is clamped, not refused: 0 becomes 1 and 250 becomes 100.
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool ok = EncodeJpegInto(image, quality, &buffer, &size, error);
    std::vector<uint8_t> out;
    // jpeg_mem_dest allocates with malloc when it is given a null buffer, so the bytes are copied
    // into the vector and the buffer is released with free, not delete.
    if (ok && buffer) out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace engine::image
