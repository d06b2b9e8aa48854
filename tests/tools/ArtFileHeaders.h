/*
 * Reads the little-endian headers of BMP files and of single-image ICO and CUR files byte by byte
 * from a QByteArray, so tests can check written art without going through the writers' code.
 * ReadBitmap and ReadIcon fill plain structs, and both pass the info header to ReadInfo, which
 * also collects the colour table and works out where the pixels begin. MaskedAt and IndexAt then
 * reach single pixels through the offsets those structs hold, flipping y because rows are stored
 * bottom-up. Callers must pass data long enough for every offset the headers name.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <vector>

// An independent reading of the headers our writers produce, so tests do not check the writers
// against their own code.
class ArtFileHeaders {
public:
    // The info header's fields at the offsets ReadInfo reads, plus the colour table and pixel
    // start that ReadInfo derives.
    struct BitmapInfo {
        quint32 headerSize = 0;
        qint32 width = 0;
        qint32 height = 0;
        quint16 planes = 0;
        quint16 bitsPerPixel = 0;
        quint32 compression = 0;
        quint32 imageSize = 0;
        quint32 coloursUsed = 0;
        std::vector<quint32> palette; // 0x00RRGGBB, coloursUsed entries (or 2^bpp when 0)
        int pixelOffset = 0;          // from the start of the file
    };

    // The 14-byte file header's signature, size and pixel offset, with the info header that
    // follows it at byte 14.
    struct BitmapFile {
        bool signatureOk = false;
        quint32 fileSize = 0;
        quint32 pixelOffset = 0;
        BitmapInfo info;
    };

    // One directory entry of an icon or cursor file. Bytes 10 and 12 hold planes and bit count for
    // an icon but the hot spot for a cursor, hence the paired names.
    struct IconFile {
        quint16 reserved = 0xFFFF;
        quint16 type = 0;
        quint16 count = 0;
        int width = 0;
        int height = 0;
        int colourCount = 0;
        quint16 planesOrHotX = 0;
        quint16 bitsOrHotY = 0;
        quint32 resourceSize = 0;
        quint32 imageOffset = 0;
        BitmapInfo info;
        // Start of the 1-bit AND mask, which follows the XOR pixel rows.
        int andMaskOffset = 0;
    };

    // Low byte first. Each byte goes through quint8 so that a char above 127 is not sign-extended.
    // Example: bytes 0x34, 0x12 give 0x1234.
    static quint32 U16(const QByteArray& data, int at)
    {
        return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8;
    }
    // Two 16-bit halves, the low half first.
    static quint32 U32(const QByteArray& data, int at) { return U16(data, at) | U16(data, at + 2) << 16; }

    static BitmapInfo ReadInfo(const QByteArray& data, int at)
    {
        BitmapInfo info;
        info.headerSize = U32(data, at);
        info.width = qint32(U32(data, at + 4));
        info.height = qint32(U32(data, at + 8));
        info.planes = quint16(U16(data, at + 12));
        info.bitsPerPixel = quint16(U16(data, at + 14));
        info.compression = U32(data, at + 16);
        info.imageSize = U32(data, at + 20);
        info.coloursUsed = U32(data, at + 32);
        // Above 8 bpp the table has only coloursUsed entries, so 0 for 24-bit. At 8 bpp or fewer,
        // 0 means the full 2^bpp. For 4 bpp, coloursUsed 0 gives 16 entries and coloursUsed 3
        // gives 3.
        const quint32 entries = info.bitsPerPixel > 8 ? info.coloursUsed
                                : info.coloursUsed != 0 ? info.coloursUsed
                                                        : 1u << info.bitsPerPixel;
        // The table follows the header by its stated size, not by a fixed 40 bytes.
        const int paletteAt = at + int(info.headerSize);
        for (quint32 i = 0; i < entries; ++i) {
            const int entry = paletteAt + int(i) * 4;
            // Each entry is stored blue, green, red, reserved, and is reassembled here as
            // 0x00RRGGBB.
            info.palette.push_back(quint32(quint8(data[entry + 2])) << 16 | quint32(quint8(data[entry + 1])) << 8
                                   | quint32(quint8(data[entry])));
        }
        // Pixels are taken to start right after the table; bitmap tests compare this with the file
        // header's own offset.
        info.pixelOffset = paletteAt + int(entries) * 4;
        return info;
    }

    static BitmapFile ReadBitmap(const QByteArray& data)
    {
        BitmapFile file;
        file.signatureOk = data.startsWith("BM");
        file.fileSize = U32(data, 2);
        file.pixelOffset = U32(data, 10);
        file.info = ReadInfo(data, 14);
        return file;
    }

    static IconFile ReadIcon(const QByteArray& data)
    {
        IconFile file;
        file.reserved = quint16(U16(data, 0));
        file.type = quint16(U16(data, 2));
        file.count = quint16(U16(data, 4));
        file.width = quint8(data[6]);
        file.height = quint8(data[7]);
        file.colourCount = quint8(data[8]);
        file.planesOrHotX = quint16(U16(data, 10));
        file.bitsOrHotY = quint16(U16(data, 12));
        file.resourceSize = U32(data, 14);
        file.imageOffset = U32(data, 18);
        file.info = ReadInfo(data, int(file.imageOffset));
        const int xorStride = RowStride(file.info.width, file.info.bitsPerPixel);
        // The info height counts both images, so the XOR part has height/2 rows. For a 32x32 icon
        // at 8 bpp the stride is 32 and the height 64, so the mask starts 32*32 = 1024 bytes after
        // the pixels.
        file.andMaskOffset = file.info.pixelOffset + xorStride * (file.info.height / 2);
        return file;
    }

    // Rows are padded to whole 4-byte words. Width 33 at 4 bpp: 132 bits, (132+31)/32 = 5 words,
    // so 20 bytes.
    static int RowStride(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

    // True where the icon's AND mask lets the screen through; y counts from the top.
    static bool MaskedAt(const QByteArray& data, const IconFile& file, int x, int y)
    {
        const int rows = file.info.height / 2;
        const int row = rows - 1 - y;
        // Mask rows are stored bottom-up like the pixels, so y is flipped. Each row holds 1 bit
        // per pixel, padded to 4 bytes.
        const int at = file.andMaskOffset + row * RowStride(file.info.width, 1) + x / 8;
        // The most significant bit is the leftmost pixel. For x = 10 that is byte 1, shifted right
        // by 7-2 = 5.
        return (quint8(data[at]) >> (7 - x % 8)) & 1;
    }

    // Palette index of an indexed bitmap's pixel; y counts from the top. An icon's image has
    // half as many rows as its header's doubled height says.
    static int IndexAt(const QByteArray& data, const BitmapInfo& info, int x, int y, int rows = 0)
    {
        // A rows argument of 0 means the header's height. Icons pass the real row count, half the
        // stored height.
        rows = rows > 0 ? rows : info.height;
        const int at = info.pixelOffset + (rows - 1 - y) * RowStride(info.width, info.bitsPerPixel)
                       + x * info.bitsPerPixel / 8;
        // Only meaningful for 1, 2, 4 or 8 bits per pixel. Example at 4 bpp, x = 3: byte offset
        // 3*4/8 = 1, two pixels per byte, shift 8-4*2 = 0, so the low nibble.
        const int perByte = 8 / info.bitsPerPixel;
        const int shift = 8 - info.bitsPerPixel * (x % perByte + 1);
        return (quint8(data[at]) >> shift) & ((1 << info.bitsPerPixel) - 1);
    }
};
