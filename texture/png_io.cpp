// 8-bit RGBA PNG through libpng, in memory: the file itself is read with ReadFile and written
// with WriteFileAtomic, so that a failed conversion never leaves half a picture behind.
// libpng reports errors by longjmp; the functions that call it hold no C++ object that would
// need unwinding, and the buffers they fill are owned by their callers.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "texture/texture.h"

namespace orv::texture {

namespace {

constexpr png_uint_32 kMaxEdge = 16384;

struct PngStatus {
    char message[256] = "";
};

void OnError(png_structp png, png_const_charp message) {
    auto* status = static_cast<PngStatus*>(png_get_error_ptr(png));
    std::snprintf(status->message, sizeof status->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct MemoryReader {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->offset) png_error(png, "unexpected end of data");
    std::memcpy(out, reader->data + reader->offset, count);
    reader->offset += count;
}

void WriteToString(png_structp png, png_bytep data, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
}

void FlushNothing(png_structp) {}

bool EncodePng(const Image& image, png_bytep* rows, std::string* out, PngStatus* status) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, status, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, WriteToString, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Reads the size first (pass 1) so that the caller can allocate, then the rows (pass 2).
struct PngReadJob {
    MemoryReader reader;
    png_uint_32 width;
    png_uint_32 height;
    png_size_t rowBytes;
};

bool ReadPngHeader(png_structp png, png_infop info, PngReadJob* job) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &job->reader, ReadFromMemory);
    png_read_info(png, info);
    // Whatever the file holds becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    job->width = png_get_image_width(png, info);
    job->height = png_get_image_height(png, info);
    job->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadPngRows(png_structp png, png_infop info, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

std::vector<png_bytep> RowPointers(const Image& image) {
    std::vector<png_bytep> rows(std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows[std::size_t(y)] = const_cast<png_bytep>(&image.rgba[std::size_t(y) * image.width * 4]);
    }
    return rows;
}

// One sentence for each way, so that a language words reading and writing as it likes.
constexpr const char* kCannotWrite = TrNoop("Messages", "Das Bild \"%1\" kann nicht geschrieben werden: %2.");
constexpr const char* kCannotRead = TrNoop("Messages", "Das Bild \"%1\" kann nicht gelesen werden: %2.");

[[noreturn]] void PngFailed(const char* sentence, const std::filesystem::path& path, const PngStatus& status) {
    Fail(kTextureError, FillIn(Tr("Messages", sentence), {PathToUtf8(path), status.message}));
}

void NoteInvalidSize(PngStatus& status) {
    std::snprintf(status.message, sizeof status.message, "%s", Tr("Messages", "ungültige Bildgröße").c_str());
}

}  // namespace

void WritePng(const Image& image, const std::filesystem::path& path) {
    PngStatus status;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4) {
        NoteInvalidSize(status);
        PngFailed(kCannotWrite, path, status);
    }
    std::vector<png_bytep> rows = RowPointers(image);
    std::string encoded;
    encoded.reserve(image.rgba.size() / 2);
    if (!EncodePng(image, rows.data(), &encoded, &status)) PngFailed(kCannotWrite, path, status);
    WriteFileAtomic(path, encoded);
}

Image ReadPng(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    PngStatus status;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &status, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngReadJob job{{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0}, 0, 0, 0};
    Image image;
    bool ok = info && ReadPngHeader(png, info, &job);
    // The same limit as for textures; the rows must have come out as 8-bit RGBA.
    if (ok && (job.width == 0 || job.height == 0 || job.width > kMaxEdge || job.height > kMaxEdge ||
               job.rowBytes != png_size_t(job.width) * 4)) {
        NoteInvalidSize(status);
        ok = false;
    }
    if (ok) {
        image.width = int(job.width);
        image.height = int(job.height);
        image.rgba.resize(std::size_t(image.width) * image.height * 4);
        std::vector<png_bytep> rows = RowPointers(image);
        ok = ReadPngRows(png, info, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) PngFailed(kCannotRead, path, status);
    return image;
}

}  // namespace orv::texture
