#include "platform/forms/PictureHeader.h"

#include <algorithm>

namespace qby::picture {

std::uint32_t ReadLittle(const unsigned char* data, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | data[i];
    return value;
}

std::vector<unsigned char> BitmapFileHeaderFor(const unsigned char* data, std::size_t size)
{
    if (data == nullptr || size < 16)
        return {};
    const std::uint32_t headerSize = ReadLittle(data, 4);
    if (headerSize != 12 && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
        headerSize != 124)
        return {};
    if (headerSize > size)
        return {};
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        bitsPerPixel = ReadLittle(data + 10, 2);
    } else {
        bitsPerPixel = ReadLittle(data + 14, 2);
        compression = ReadLittle(data + 16, 4);
        colorsUsed = ReadLittle(data + 32, 4);
    }
    // Counted in 64 bits: a colour count read from damaged bytes may be anything.
    std::uint64_t paletteEntries = colorsUsed;
    if (paletteEntries == 0 && bitsPerPixel <= 8)
        paletteEntries = std::uint64_t{1} << bitsPerPixel;
    const std::uint64_t entrySize = headerSize == 12 ? 3 : 4;
    std::uint64_t masks = 0;
    if (headerSize == 40 && (compression == 3 || compression == 6))
        masks = compression == 3 ? 12 : 16;
    const std::uint64_t offset = 14 + std::uint64_t{headerSize} + masks + paletteEntries * entrySize;
    const std::uint64_t fileSize = 14 + std::uint64_t{size};
    if (offset > fileSize || fileSize > 0xFFFFFFFFu)
        return {};
    std::vector<unsigned char> header(14, 0);
    header[0] = 'B';
    header[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        header[2 + i] = static_cast<unsigned char>((fileSize >> (8 * i)) & 0xFF);
        header[10 + i] = static_cast<unsigned char>((offset >> (8 * i)) & 0xFF);
    }
    return header;
}

IconKind IconOrCursorKind(const unsigned char* data, std::size_t size)
{
    // Reserved 0, type 1 or 2, at least one image; the first directory entry complete.
    if (data == nullptr || size < 22 || data[0] != 0 || data[1] != 0 || data[3] != 0)
        return kNotIcon;
    if (data[2] != 1 && data[2] != 2)
        return kNotIcon;
    if (ReadLittle(data + 4, 2) == 0)
        return kNotIcon;
    return data[2] == 1 ? kIcon : kCursor;
}

HotSpot CursorHotSpot(const unsigned char* data, std::size_t size)
{
    if (IconOrCursorKind(data, size) != kCursor)
        return {};
    // In a cursor's first directory entry the colour planes and bit count hold the hot spot.
    return {static_cast<int>(ReadLittle(data + 6 + 4, 2)), static_cast<int>(ReadLittle(data + 6 + 6, 2))};
}

namespace {

// Reads the colour bitmap of a device-independent bitmap: rows padded to four bytes, stored
// bottom row first unless `topDown`; palette entries blue-green-red-reserved. An index beyond the
// `colours` the palette holds takes the first colour. Alpha is 0xFF, or the pixel's own for 32
// bits; the caller has checked that the bytes hold every row.
void ReadDibColours(const unsigned char* bitmap, const unsigned char* palette, std::uint64_t colours, int bits,
                    bool topDown, ImagePixels& image)
{
    const int width = image.width;
    const int height = image.height;
    const std::uint64_t rowBytes = (std::uint64_t{static_cast<unsigned>(width)} * bits + 31) / 32 * 4;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bitmap + rowBytes * (topDown ? y : height - 1 - y);
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (bits >= 24) {
                const unsigned char* pixel = row + x * (bits / 8);
                const std::uint32_t alpha = bits == 32 ? pixel[3] : 0xFF;
                out[x] = alpha << 24 | std::uint32_t{pixel[2]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[0];
                continue;
            }
            const int perByte = 8 / bits;
            const int shift = 8 - bits * (x % perByte + 1);
            const std::uint32_t index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
            const unsigned char* colour = palette + 4 * (index < colours ? index : 0);
            out[x] = 0xFF000000u | std::uint32_t{colour[2]} << 16 | std::uint32_t{colour[1]} << 8 | colour[0];
        }
    }
}

std::uint32_t ReadBig(const unsigned char* data)
{
    return std::uint32_t{data[0]} << 8 | data[1];
}

}  // namespace

ImagePixels FirstIconImage(const unsigned char* data, std::size_t size)
{
    if (IconOrCursorKind(data, size) == kNotIcon)
        return {};
    const unsigned char* entry = data + 6;
    const int width = entry[0] == 0 ? 256 : entry[0];
    const int height = entry[1] == 0 ? 256 : entry[1];
    const std::uint64_t imageSize = ReadLittle(entry + 8, 4);
    const std::uint64_t imageOffset = ReadLittle(entry + 12, 4);
    if (imageOffset + imageSize > size || imageSize < 40)
        return {};
    const unsigned char* image = data + imageOffset;
    // A BITMAPINFOHEADER whose height counts the colour bitmap and the mask, uncompressed.
    const std::uint32_t headerSize = ReadLittle(image, 4);
    const int bits = static_cast<int>(ReadLittle(image + 14, 2));
    if (headerSize != 40 || static_cast<std::int32_t>(ReadLittle(image + 4, 4)) != width ||
        static_cast<std::int32_t>(ReadLittle(image + 8, 4)) != 2 * height || ReadLittle(image + 16, 4) != 0)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return {};
    std::uint64_t colours = 0;
    if (bits <= 8) {
        colours = ReadLittle(image + 32, 4);
        if (colours == 0 || colours > (1u << bits))
            colours = 1u << bits;
    }
    // The mask follows the colours, rows padded to four bytes, bottom row first.
    const std::uint64_t colourRow = (std::uint64_t{static_cast<unsigned>(width)} * bits + 31) / 32 * 4;
    const std::uint64_t maskRow = (std::uint64_t{static_cast<unsigned>(width)} + 31) / 32 * 4;
    const std::uint64_t colourStart = headerSize + colours * 4;
    const std::uint64_t maskStart = colourStart + colourRow * height;
    if (maskStart + maskRow * height > imageSize)
        return {};
    ImagePixels result{width, height, {}};
    ReadDibColours(image + colourStart, image + headerSize, colours, bits, false, result);
    if (bits >= 24)
        return result;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = image + maskStart + maskRow * (height - 1 - y);
        std::uint32_t* out = result.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if ((row[x / 8] >> (7 - x % 8)) & 1)
                out[x] &= 0x00FFFFFFu;
        }
    }
    return result;
}

ImagePixels BitmapImage(const unsigned char* data, std::size_t size)
{
    constexpr std::size_t kInfoStart = 14;
    if (data == nullptr || size < kInfoStart + 40 || data[0] != 'B' || data[1] != 'M')
        return {};
    const unsigned char* info = data + kInfoStart;
    const std::int32_t width = static_cast<std::int32_t>(ReadLittle(info + 4, 4));
    const std::int32_t signedHeight = static_cast<std::int32_t>(ReadLittle(info + 8, 4));
    const int bits = static_cast<int>(ReadLittle(info + 14, 2));
    if (ReadLittle(info, 4) != 40 || ReadLittle(info + 12, 2) != 1 || ReadLittle(info + 16, 4) != 0)
        return {};
    if (bits != 4 && bits != 8 && bits != 24)
        return {};
    if (width <= 0 || width >= 16384 || signedHeight == 0 || signedHeight <= -16384 || signedHeight >= 16384)
        return {};
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    const std::uint64_t colours = bits == 24 ? 0 : std::uint64_t{1} << bits;
    if (bits != 24 && ReadLittle(info + 32, 4) != 0 && ReadLittle(info + 32, 4) != colours)
        return {};
    // The pixels follow the palette, or start later where the file header says so.
    const std::uint64_t paletteEnd = kInfoStart + 40 + colours * 4;
    const std::uint64_t offset = ReadLittle(data + 10, 4);
    const std::uint64_t pixelStart = offset > paletteEnd ? offset : paletteEnd;
    const std::uint64_t rowBytes = (std::uint64_t{static_cast<unsigned>(width)} * bits + 31) / 32 * 4;
    if (pixelStart + rowBytes * height > size)
        return {};
    ImagePixels result{width, height, {}};
    ReadDibColours(data + pixelStart, info + 40, colours, bits, signedHeight < 0, result);
    return result;
}

namespace {

// The markers of a JPEG stream (the byte after 0xFF) that the size reader tells apart.
enum JpegMarker : unsigned char {
    kTEM = 0x01,   // without a length
    kSOF0 = 0xC0,  // frames the decoder reads: baseline, extended sequential, progressive,
    kSOF1 = 0xC1,  // and the last two with arithmetic coding
    kSOF2 = 0xC2,
    kSOF9 = 0xC9,
    kSOF10 = 0xCA,
    kDHT = 0xC4,   // Huffman tables
    kDAC = 0xCC,   // arithmetic coding conditions
    kRST0 = 0xD0,  // restart markers, without a length
    kRST7 = 0xD7,
    kSOI = 0xD8,   // start of image
    kEOI = 0xD9,   // end of image
    kSOS = 0xDA,   // start of scan
    kDQT = 0xDB,   // quantization tables
    kDNL = 0xDC,   // number of lines
    kDRI = 0xDD,   // restart interval
    kAPP0 = 0xE0,  // application data
    kAPP15 = 0xEF,
    kCOM = 0xFE,  // comment
};

constexpr int kMostComponents = 10;

// What the segments before the first scan have told.
struct JpegHeader {
    FrameSize frame;
    bool framed = false;
    int components = 0;
    unsigned char componentIds[kMostComponents] = {};
};

// A segment's bytes after its length.
struct Segment {
    const unsigned char* body;
    std::size_t left;
};

// The frame header: 8-bit samples, a size within the decoder's limits, 1 to 10 components each
// sampled 1 to 4 times each way. Only one frame comes before the first scan.
bool ReadFrameHeader(JpegHeader& header, Segment segment)
{
    const unsigned char* body = segment.body;
    if (header.framed || segment.left < 6)
        return false;
    const int components = body[5];
    if (segment.left != 6 + 3u * components || components < 1 || components > kMostComponents || body[0] != 8)
        return false;
    const int height = static_cast<int>(ReadBig(body + 1));
    const int width = static_cast<int>(ReadBig(body + 3));
    if (width <= 0 || height <= 0 || width > 65500 || height > 65500)
        return false;
    for (int i = 0; i < components; ++i) {
        const unsigned char sampling = body[6 + 3 * i + 1];
        if ((sampling >> 4) < 1 || (sampling >> 4) > 4 || (sampling & 0xF) < 1 || (sampling & 0xF) > 4)
            return false;
        header.componentIds[i] = body[6 + 3 * i];
    }
    header.frame = {width, height};
    header.components = components;
    header.framed = true;
    return true;
}

// Quantization tables 0 to 3, each of 64 entries of 8 or 16 bits, filling the segment.
bool CheckQuantizationTables(Segment segment)
{
    while (segment.left > 0) {
        const unsigned char table = segment.body[0];
        const std::size_t bytes = 1 + ((table >> 4) != 0 ? 128 : 64);
        if ((table & 0xF) > 3 || bytes > segment.left)
            return false;
        segment.body += bytes;
        segment.left -= bytes;
    }
    return true;
}

// Huffman tables (DC or AC, 0 to 3): 16 counts, then as many values (at most 256), filling the
// segment.
bool CheckHuffmanTables(Segment segment)
{
    while (segment.left > 16) {
        const unsigned char* body = segment.body;
        std::size_t count = 0;
        for (int i = 1; i <= 16; ++i)
            count += body[i];
        if ((body[0] & 0xEF) > 3 || (body[0] & 0xE0) != 0 || count > 256 || 17 + count > segment.left)
            return false;
        segment.body += 17 + count;
        segment.left -= 17 + count;
    }
    return segment.left == 0;
}

// The first scan's header: after a frame, 1 to 4 components, each one the frame has.
bool CheckFirstScan(const JpegHeader& header, Segment segment)
{
    if (!header.framed || segment.left < 1)
        return false;
    const int inScan = segment.body[0];
    if (inScan < 1 || inScan > 4 || segment.left != 4 + 2u * inScan)
        return false;
    const unsigned char* framed = header.componentIds;
    const unsigned char* framedEnd = framed + header.components;
    for (int i = 0; i < inScan; ++i) {
        if (std::find(framed, framedEnd, segment.body[1 + 2 * i]) == framedEnd)
            return false;
    }
    return true;
}

// What a segment means for the reading of the size.
enum class Step { Next, FirstScan, Refused };

Step ReadSegment(JpegHeader& header, unsigned char marker, Segment segment)
{
    auto next = [](bool valid) { return valid ? Step::Next : Step::Refused; };
    switch (marker) {
    case kSOF0:
    case kSOF1:
    case kSOF2:
    case kSOF9:
    case kSOF10: return next(ReadFrameHeader(header, segment));
    case kDQT: return next(CheckQuantizationTables(segment));
    case kDHT: return next(CheckHuffmanTables(segment));
    case kDRI: return next(segment.left == 2);
    case kDAC:  // two bytes each
        return next(segment.left % 2 == 0);
    case kSOS: return CheckFirstScan(header, segment) ? Step::FirstScan : Step::Refused;
    default:
        // Application data, comments and the line count are skipped; any other marker (lossless
        // and hierarchical frames among them) stops the decoder.
        return next((marker >= kAPP0 && marker <= kAPP15) || marker == kCOM || marker == kDNL);
    }
}

// Moves `at` past the next marker, as the decoder finds it: other bytes before it are skipped,
// and the fill bytes (0xFF) that may precede it. False when the bytes end first.
bool NextMarker(const unsigned char* data, std::size_t size, std::size_t& at, unsigned char& marker)
{
    while (at < size && data[at] != 0xFF)
        ++at;
    while (at < size && data[at] == 0xFF)
        ++at;
    if (at >= size)
        return false;
    marker = data[at++];
    return true;
}

}  // namespace

FrameSize JpegFrameSize(const unsigned char* data, std::size_t size)
{
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != kSOI)
        return {};
    JpegHeader header;
    std::size_t at = 2;
    unsigned char marker = 0;
    while (NextMarker(data, size, at, marker)) {
        if (marker == kTEM || (marker >= kRST0 && marker <= kRST7))
            continue;
        if (marker == kSOI || marker == kEOI)
            return {};  // a second start, or the end before any scan
        if (at + 2 > size)
            return {};
        const std::size_t length = ReadBig(data + at);
        if (length < 2 || at + length > size)
            return {};
        const Step step = ReadSegment(header, marker, {data + at + 2, length - 2});
        at += length;
        if (step == Step::Refused)
            return {};
        if (step == Step::FirstScan)
            return header.frame;
    }
    return {};
}

}  // namespace qby::picture
