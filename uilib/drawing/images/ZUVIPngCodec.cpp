/*
 * Decodes PNG data into a bottom-up DIB section and encodes bitmaps as PNG bytes in memory, with
 * libpng doing the format work. Both directions run alike: a PngIo on the entry function's stack
 * links libpng to a CFile, a guarded function sets the jump point, and the callbacks turn file
 * failures into libpng errors that jump back to it. The error text crosses the jump in PngIo,
 * since the libpng structures are destroyed before the exception is thrown. Buffers live in
 * DecodedImage or ImageRows, held by the entry function outside the jumped frames, so their
 * destructors run normally.
 */
#include "uilib/drawing/images/ZUVIPngCodec.h"

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcFile.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIPngException, CException)

BOOL CZUVIPngException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT) const
{
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    return CopyMessage(CString(m_message), lpszError, nMaxError);
}

namespace
{

// What the callbacks share with the code that drives libpng. Trivial on purpose: a longjmp may
// leave the frames that hold it.
struct PngIo
{
    // Borrowed: the entry function's file or memory file, which outlives the libpng structure.
    CFile* file;
    // Filled before the jump and still empty if libpng gave no message. Text beyond 159 characters
    // is cut.
    char message[160];
};

PngIo& IoOf(png_structp png)
{
    return *static_cast<PngIo*>(png_get_io_ptr(png));
}

// libpng requires that an error handler does not return. The text is copied first because the
// message may not outlive the structure, then control resumes at the setjmp in GuardedRead or
// GuardedWrite.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    auto* io = static_cast<PngIo*>(png_get_error_ptr(png));
    std::snprintf(io->message, sizeof(io->message), "%s", message != nullptr ? message : "");
    png_longjmp(png, 1);
}

// The file's exceptions stop at the border; libpng hears of them as its own error, raised outside
// the border since it leaves by longjmp.
void OnPngRead(png_structp png, png_bytep data, size_t length)
{
    // libpng asks for an exact number of bytes and has no notion of a partial read, so a short
    // read, as at the end of a truncated file, fails just as an exception does.
    const bool complete = CallBorder(false, [&] { return IoOf(png).file->Read(data, UINT(length)) == length; });
    if (!complete)
        png_error(png, "Read Error");
}

void OnPngWrite(png_structp png, png_bytep data, size_t length)
{
    // CFile::Write returns nothing, so the number of bytes written is taken from how far the file
    // position moved.
    const bool complete = CallBorder(false,
                                     [&]
                                     {
                                         CFile& file = *IoOf(png).file;
                                         const ULONGLONG before = file.GetPosition();
                                         file.Write(data, UINT(length));
                                         return file.GetPosition() - before == length;
                                     });
    if (!complete)
        png_error(png, "Write Error");
}

void OnPngFlush(png_structp png)
{
    // Flush has no result either; reaching the return statement is what counts as success.
    const bool flushed = CallBorder(false,
                                    [&]
                                    {
                                        IoOf(png).file->Flush();
                                        return true;
                                    });
    if (!flushed)
        png_error(png, "Write Error");
}

struct DecodedImage
{
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;
    // Taken after the transformations are set up, so it is the length of an output row and not of
    // a row in the file.
    size_t rowBytes = 0;
    std::vector<BYTE> pixels;
    // Addresses inside pixels, one for each row: resizing pixels after they are set would leave
    // them dangling.
    std::vector<png_bytep> rows;
};

// An exception must not pass through the libpng frames above, so a failed allocation becomes false
// and ReadImage raises it as a libpng error. Whatever was allocated is freed with the caller's
// DecodedImage.
bool AllocateRows(DecodedImage& image) noexcept
{
    try
    {
        image.pixels.resize(size_t(image.height) * image.rowBytes);
        image.rows.resize(image.height);
    }
    catch (...)
    {
        return false;
    }
    for (png_uint_32 y = 0; y < image.height; ++y)
        image.rows[y] = image.pixels.data() + size_t(y) * image.rowBytes;
    return true;
}

// Whether the decoded rows and the 32-bit DIB they become fit in memory sizes we can address.
bool FitsInMemory(png_uint_32 width, png_uint_32 height, size_t rowBytes)
{
    // The DIB is counted at four bytes a pixel even for an opaque image. At 30000 x 20000 the
    // 24-bit rows take 1.8 billion bytes and would pass, but 2.4 billion for the DIB exceeds
    // INT_MAX, so the image is refused.
    const std::uint64_t dibRow = std::uint64_t(width) * 4;
    return rowBytes <= size_t(INT_MAX) && std::uint64_t(rowBytes) * height <= std::uint64_t(INT_MAX) &&
           dibRow * height <= std::uint64_t(INT_MAX);
}

// Runs inside libpng's error scope: it must hold nothing that needs destroying, as an error
// leaves it by longjmp.
void ReadImage(png_structp png, png_infop info, DecodedImage& image)
{
    png_read_info(png, info);

    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &image.width, &image.height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    // The requests from here to the gamma bring each kind of PNG to 8-bit samples in three or four
    // channels: palettes and low depths are expanded, a tRNS chunk becomes an alpha channel, and
    // grey is spread over red, green and blue.
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_expand(png);
    if (bitDepth < 8)
        png_set_expand(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_expand(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    double fileGamma = 0;
    // Without a gAMA chunk the samples are left as stored. With one they are converted for a
    // display gamma of 2.2.
    if (png_get_gAMA(png, info, &fileGamma))
        png_set_gamma(png, 2.2, fileGamma);
    // Must follow the requests above and precede the size queries: from here on the info structure
    // describes the transformed rows, which are what gets allocated.
    png_read_update_info(png, info);
    png_get_IHDR(png, info, &image.width, &image.height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    image.rowBytes = png_get_rowbytes(png, info);
    image.channels = png_get_channels(png, info);

    if (image.channels != 3 && image.channels != 4)
        png_error(png, "Unsupported pixel format");
    if (!FitsInMemory(image.width, image.height, image.rowBytes))
        png_error(png, "Image is too large");
    if (!AllocateRows(image))
        png_error(png, "Vovudo REZ: out of memory");
    png_read_image(png, image.rows.data());
    // Reads on to the end of the PNG, so damage after the pixel data also fails the decoding.
    png_read_end(png, nullptr);
}

bool GuardedRead(png_structp png, png_infop info, DecodedImage& image)
{
    // setjmp returns a second time, with a nonzero value, when OnPngError jumps. The jump is valid
    // only while this frame is active, so the reading happens in a call made from here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    ReadImage(png, info, image);
    return true;
}

HBITMAP CreateDibFromRows(const DecodedImage& image)
{
    const int channels = image.channels;
    BITMAPINFO bitmapInfo{};
    bitmapInfo.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bitmapInfo.bmiHeader.biWidth = LONG(image.width);
    bitmapInfo.bmiHeader.biHeight = LONG(image.height);
    bitmapInfo.bmiHeader.biPlanes = 1;
    bitmapInfo.bmiHeader.biBitCount = channels == 4 ? 32 : 24;
    bitmapInfo.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &bitmapInfo, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr)
    {
        if (bitmap != nullptr)
            DeleteObject(bitmap);
        return nullptr;
    }
    // 24-bit rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, stored as
    // 16. 32-bit rows need no padding.
    const size_t stride = channels == 4 ? size_t(image.width) * 4 : (size_t(image.width) * 3 + 3) & ~size_t(3);
    for (png_uint_32 y = 0; y < image.height; ++y)
    {
        const BYTE* source = image.rows[y];
        // A positive biHeight means the bottom row is stored first, so in an image of 4 rows PNG
        // row 0 goes to stored row 3. The loop below also turns the RGB order of PNG into the BGR
        // order of a DIB.
        BYTE* target = static_cast<BYTE*>(bits) + size_t(image.height - 1 - y) * stride;
        for (png_uint_32 x = 0; x < image.width; ++x, source += channels, target += channels)
        {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            if (channels == 4)
                target[3] = source[3];
        }
    }
    return bitmap;
}

struct ImageRows
{
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    std::vector<std::vector<BYTE>> rows;
    // Addresses of the buffers in rows, in the form libpng takes them.
    std::vector<png_bytep> pointers;
};

// The bitmap's rows top to bottom; 32-bit colours are un-premultiplied for the file.
bool ExtractRows(HBITMAP bitmap, ImageRows& image)
{
    DIBSECTION section{};
    // For a DIB section GetObjectW fills the whole structure, for another bitmap just the BITMAP
    // at its start, so plain is usable in both cases. A device-dependent bitmap has no bits
    // pointer and is refused below.
    const int described = GetObjectW(bitmap, sizeof(section), &section);
    const BITMAP& plain = section.dsBm;
    if (described == 0 || plain.bmBitsPixel < 24 || plain.bmBits == nullptr)
        return false;
    // The sign of biHeight tells the row order, positive being bottom-up.
    const int signedHeight = described == sizeof(DIBSECTION) ? section.dsBmih.biHeight : plain.bmHeight;

    image.width = plain.bmWidth;
    image.height = std::abs(signedHeight);
    image.bytesPerPixel = plain.bmBitsPixel / 8;
    const size_t rowLength = size_t(image.width) * image.bytesPerPixel;
    const size_t stride = (rowLength + 3) & ~size_t(3);
    const auto* bits = static_cast<const BYTE*>(plain.bmBits);
    image.rows.resize(image.height);
    image.pointers.resize(image.height);
    for (int y = 0; y < image.height; ++y)
    {
        const int stored = signedHeight > 0 ? image.height - 1 - y : y;
        std::vector<BYTE>& row = image.rows[y];
        row.assign(bits + stored * stride, bits + stored * stride + rowLength);
        if (image.bytesPerPixel == 4)
        {
            for (size_t i = 0; i < rowLength; i += 4)
            {
                const unsigned alpha = row[i + 3];
                // Division by alpha with rounding: a stored 64 at alpha 128 becomes (16320 + 64) /
                // 128 = 128. A colour above its alpha would pass 255, hence the cap.
                for (int c = 0; c < 3; ++c)
                    row[i + c] = alpha == 0 ? 0 : BYTE(std::min(255u, (row[i + c] * 255u + alpha / 2) / alpha));
            }
        }
        image.pointers[y] = row.data();
    }
    return true;
}

void WriteImage(png_structp png, png_infop info, const ImageRows& image)
{
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 image.bytesPerPixel == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // The rows are still in DIB order, blue first, and libpng swaps them while writing.
    png_set_bgr(png);
    png_set_packing(png);
    png_write_image(png, const_cast<png_bytepp>(image.pointers.data()));
    png_write_end(png, nullptr);
}

bool GuardedWrite(png_structp png, png_infop info, const ImageRows& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    WriteImage(png, info, image);
    return true;
}

}  // namespace

HBITMAP ZUVIDecodePng(CFile& file)
{
    png_byte signature[8] = {};
    // Reading the signature moves the file past it, which is why png_set_sig_bytes below tells
    // libpng that those 8 bytes are gone.
    if (file.Read(signature, sizeof(signature)) != sizeof(signature) || png_sig_cmp(signature, 0, 8) != 0)
        return nullptr;

    PngIo io{&file, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, OnPngError, nullptr);
    if (png == nullptr)
        throw new CZUVIPngException("Vovudo REZ: out of memory");
    png_infop info = png_create_info_struct(png);
    png_set_sig_bytes(png, 8);
    DecodedImage image;
    png_set_read_fn(png, &io, OnPngRead);
    // A null info skips the reading and takes the same failure path, with an empty message.
    const bool decoded = info != nullptr && GuardedRead(png, info, image);
    // Freed before either way out, so neither the exception nor a failed DIB leaks the libpng
    // structures.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded)
        throw new CZUVIPngException(io.message);
    return CreateDibFromRows(image);
}

DWORD ZUVIEncodePng(HBITMAP bitmap, BYTE*& buffer)
{
    buffer = nullptr;
    ImageRows image;
    if (bitmap == nullptr || !ExtractRows(bitmap, image))
        return 0;

    CMemFile memory(1024);
    PngIo io{&memory, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, OnPngError, nullptr);
    if (png == nullptr)
        throw new CZUVIPngException("Vovudo REZ: out of memory");
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &io, OnPngWrite, OnPngFlush);
    const bool encoded = info != nullptr && GuardedWrite(png, info, image);
    png_destroy_write_struct(&png, &info);
    if (!encoded)
        throw new CZUVIPngException(io.message);
    const ULONGLONG length = memory.GetLength();
    if (length > MAXDWORD)  // the caller's size is 32-bit
        throw new CZUVIPngException("Vovudo REZ: image too large");
    // Detach gives up the memory file's block, so its destructor does not free what the caller now
    // owns.
    buffer = memory.Detach();
    return DWORD(length);
}
