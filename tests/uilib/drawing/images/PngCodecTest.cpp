/*
 * Runs bitmaps through the PNG encoder and decoder and feeds the decoder damaged input. Encode and
 * Decode wrap the codec so that buffers and exceptions are freed in one place, and PixelOf reads
 * decoded pixels by screen position. Successful decodes yield a bottom-up DIB section of 24 or 32
 * bits that the caller must delete. Failures arrive as a CZUVIPngException pointer whose message
 * names the cause, even when the file object itself threw something else.
 */
#include "tests/uilib/drawing/PngSamples.h"
#include "tests/uilib/drawing/TestDib.h"

#include "platform/mfc/MfcFile.h"
#include "tests/support/CountedException.h"
#include "uilib/drawing/images/ZUVIPngCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace
{

// Decodes the bytes; null and the exception's message when the decoder refused them.
HBITMAP Decode(const BYTE* data, size_t size, CStringA* error = nullptr)
{
    // CMemFile takes a non-const pointer, hence the cast; decoding only reads from it.
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    try
    {
        return ZUVIDecodePng(file);
    }
    catch (CZUVIPngException* pEx)
    {
        // The message must be copied before Delete, because the exception object owns the text.
        // MFC exceptions are thrown by pointer, so the catcher has to dispose of them.
        if (error != nullptr)
            *error = pEx->GetMessage();
        pEx->Delete();
    }
    return nullptr;
}

std::vector<BYTE> Encode(HBITMAP bitmap)
{
    BYTE* buffer = nullptr;
    // The encoder allocates the buffer and hands it over; it has to be released with free. A
    // refused bitmap gives size 0 and a null buffer, which makes an empty vector here.
    const DWORD size = ZUVIEncodePng(bitmap, buffer);
    std::vector<BYTE> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// Pixel (x, y) from the top of a bottom-up DIB section.
const BYTE* PixelOf(const DIBSECTION& section, int x, int y)
{
    // Channels lie in the order blue, green, red and, at 32 bits, alpha. Using bmWidthBytes takes
    // the row padding into account.
    const int bytes = section.dsBm.bmBitsPixel / 8;
    return static_cast<const BYTE*>(section.dsBm.bmBits) + (section.dsBm.bmHeight - 1 - y) * section.dsBm.bmWidthBytes +
           x * bytes;
}

}  // namespace

TEST(PngCodec, RoundTripOf24BitPixelsKeepsThemAndTheirOrder)
{
    // Each pixel differs in its channels and from its neighbours, so swapped red and blue,
    // mirrored columns or flipped rows would all show up. Three pixels also make a 9-byte row that
    // needs padding.
    TestDib dib(3, 2, 24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            dib.SetPixel(x, y, Argb(0, BYTE(10 + x), BYTE(100 + y), BYTE(200 + x + y)));
    const std::vector<BYTE> png = Encode(dib.Handle());
    // The PNG signature alone takes 8 bytes.
    ASSERT_GT(png.size(), 8u);
    HBITMAP decoded = Decode(png.data(), png.size());
    ASSERT_NE(decoded, nullptr);
    const DIBSECTION section = DescribeBitmap<DIBSECTION>(decoded);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(section.dsBm.bmWidth, 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(0, memcmp(PixelOf(section, x, y), dib.At(x, y), 3)) << x << "," << y;
    DeleteObject(decoded);
}

TEST(PngCodec, PremultipliedPixelsAreWrittenStraight)
{
    TestDib dib(2, 1);
    dib.SetPixel(0, 0, Argb(128, 32, 0, 64));
    dib.SetPixel(1, 0, Argb(0, 0, 0, 0));
    const std::vector<BYTE> png = Encode(dib.Handle());
    HBITMAP decoded = Decode(png.data(), png.size());
    ASSERT_NE(decoded, nullptr);
    const DIBSECTION section = DescribeBitmap<DIBSECTION>(decoded);
    ASSERT_EQ(section.dsBm.bmBitsPixel, 32);
    const BYTE* pixel = PixelOf(section, 0, 0);
    EXPECT_EQ(pixel[0], 128);  // blue 64 at alpha 128
    EXPECT_EQ(pixel[2], 64);
    EXPECT_EQ(pixel[3], 128);
    EXPECT_EQ(PixelOf(section, 1, 0)[3], 0);
    DeleteObject(decoded);

    TestDib sixteen(2, 2, 16);
    // A non-null start value proves that the encoder itself clears the pointer when it refuses a
    // depth. Otherwise a caller could free an address it never received.
    BYTE* buffer = reinterpret_cast<BYTE*>(1);
    EXPECT_EQ(ZUVIEncodePng(sixteen.Handle(), buffer), 0u);
    EXPECT_EQ(buffer, nullptr);
}

// Whatever the file's colour type, the result has 24 bits, or 32 when the file marks a colour as
// transparent.
TEST(PngCodec, ExpandsGreyPaletteAndSixteenBitImages)
{
    HBITMAP grey = Decode(kGreyWithTransparentColor, sizeof(kGreyWithTransparentColor));
    ASSERT_NE(grey, nullptr);
    DIBSECTION section = DescribeBitmap<DIBSECTION>(grey);
    ASSERT_EQ(section.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(PixelOf(section, 0, 0)[3], 0);  // the transparent grey
    EXPECT_EQ(PixelOf(section, 1, 0)[3], 255);
    // A grey sample is repeated in all colour channels; one pixel is read through blue and another
    // through red.
    EXPECT_EQ(PixelOf(section, 1, 0)[0], 0xC0);
    EXPECT_EQ(PixelOf(section, 0, 1)[2], 0xC0);
    DeleteObject(grey);

    // Each 16-bit channel is reduced to 8 bits on the way in.
    HBITMAP deep = Decode(kSixteenBitRgb, sizeof(kSixteenBitRgb));
    ASSERT_NE(deep, nullptr);
    section = DescribeBitmap<DIBSECTION>(deep);
    ASSERT_EQ(section.dsBm.bmBitsPixel, 24);
    const BYTE* top = PixelOf(section, 0, 0);
    EXPECT_EQ(top[2], 0xFF);
    EXPECT_EQ(top[1], 0x80);
    EXPECT_EQ(top[0], 0x01);
    EXPECT_EQ(PixelOf(section, 0, 1)[0], 0x12);
    DeleteObject(deep);

    // Palette indices are replaced by their colours; the three pixels are red, green and blue.
    HBITMAP palette = Decode(kPalette, sizeof(kPalette));
    ASSERT_NE(palette, nullptr);
    section = DescribeBitmap<DIBSECTION>(palette);
    ASSERT_EQ(section.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(PixelOf(section, 0, 0)[2], 255);
    EXPECT_EQ(PixelOf(section, 1, 0)[1], 255);
    EXPECT_EQ(PixelOf(section, 2, 0)[0], 255);
    DeleteObject(palette);
}

TEST(PngCodec, RefusesMalformedData)
{
    // The text is longer than a signature, so it is refused for its content and not for being
    // short.
    const BYTE notPng[] = "GIF89a and then some more bytes";
    EXPECT_EQ(Decode(notPng, sizeof(notPng)), nullptr);

    // every cut of a valid file fails cleanly
    for (size_t length = 0; length < sizeof(kPalette); ++length)
        EXPECT_EQ(Decode(kPalette, length), nullptr) << length;
    CStringA error;
    EXPECT_EQ(Decode(kPalette, sizeof(kPalette) - 20, &error), nullptr);
    EXPECT_EQ(error, "Read Error");

    // a damaged checksum
    std::vector<BYTE> damaged(kGreyWithTransparentColor, kGreyWithTransparentColor + sizeof(kGreyWithTransparentColor));
    // The 8-byte signature, the chunk's length and type (4 each) and the 13 bytes of IHDR fill
    // offsets 0 to 28, so offset 30 lies in that chunk's checksum. Flipping all its bits makes
    // sure that it no longer matches.
    damaged[30] ^= 0xFF;
    EXPECT_EQ(Decode(damaged.data(), damaged.size(), &error), nullptr);
    EXPECT_FALSE(error.IsEmpty());

    // dimensions whose pixels could not be held are refused before anything is allocated
    EXPECT_EQ(Decode(kHugeDimensions, sizeof(kHugeDimensions), &error), nullptr);
    EXPECT_EQ(error, "Image is too large");

    // random damage anywhere after the signature never crashes
    std::vector<BYTE> noisy(kSixteenBitRgb, kSixteenBitRgb + sizeof(kSixteenBitRgb));
    // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::srand(7);
    for (int round = 0; round < 200; ++round)
    {
        std::vector<BYTE> copy = noisy;
        // One byte from offset 8 onwards is replaced. The new value may equal the old one or fall
        // where it does no harm, so either outcome is accepted and only a returned bitmap needs
        // freeing.
        copy[8 + std::rand() % (copy.size() - 8)] = BYTE(std::rand());
        HBITMAP result = Decode(copy.data(), copy.size());
        if (result != nullptr)
            DeleteObject(result);
    }
}

// A file of valid PNG bytes whose reads past the signature throw.
class CThrowingFile : public CMemFile
{
public:
    CThrowingFile(const BYTE* data, size_t size, std::function<void()> raise)
        : CMemFile(const_cast<BYTE*>(data), UINT(size)), m_raise(std::move(raise))
    {
    }
    UINT Read(void* buffer, UINT count) override
    {
        // Reading the signature starts at position 0 and goes through, so the exception strikes
        // later, while libpng is pulling in chunks through its read callback.
        if (GetPosition() >= 8)
            m_raise();
        return CMemFile::Read(buffer, count);
    }

private:
    std::function<void()> m_raise;
};

// A C++ or MFC exception must not unwind through libpng's C code. It has to be caught at the read
// callback and turned into libpng's own error, which then surfaces as the codec's exception.
TEST(PngCodec, AFileThatThrowsWhileReadingFailsTheDecodeCleanly)
{
    const struct
    {
        std::function<void()> raise;
        const char* what;
    } cases[] = {
        {[] { throw new CCountedException; }, "framework exception"},
        {[] { throw std::runtime_error("disk gone"); }, "standard exception"},
    };
    for (const auto& c : cases)
    {
        // A new file for each case starts at position 0; a used one would already be past the
        // signature.
        CThrowingFile file(kPalette, sizeof(kPalette), c.raise);
        CStringA error;
        try
        {
            // The result is ignored because a throw is expected. Should the call return normally,
            // error stays empty and the comparison below fails.
            ZUVIDecodePng(file);
        }
        catch (CZUVIPngException* pEx)
        {
            error = pEx->GetMessage();
            pEx->Delete();
        }
        EXPECT_EQ(error, "Read Error") << c.what << ": libpng heard of it as a read error";
        // A framework exception lives on the heap, so whoever swallows it must also delete it; the
        // live count exposes a leak.
        EXPECT_EQ(CCountedException::Live(), 0) << c.what << ": the file's exception was freed";
    }
}
