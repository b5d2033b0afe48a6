// dova: looks at cardset files from the command line.
//   dova sheet FILE OUT.png [--mode N] [--color 0xBBGGRR]
#include "DovaDLL.h"

#include <QImage>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: dova sheet FILE OUT.png [--mode N] [--color 0xBBGGRR]\n"
                 "  writes the card sheet of a cardset file as a PNG picture\n");
    return 2;
}

bool parseNumber(const char *text, long long low, long long high, long long &value)
{
    errno = 0;
    char *end = nullptr;
    value = std::strtoll(text, &end, 0);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

// The bitmap as a picture; the library's pixels are 0x00RRGGBB words, as in QImage::Format_RGB32.
QImage toImage(DovaBitmap bitmap)
{
    int32_t width = 0, height = 0;
    if (!DovaBitmapSize(bitmap, &width, &height) || width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const uint32_t *pixels = DovaBitmapPixels(bitmap);
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
    return image;
}

void quietMessage(DovaWindow, const char *text, const char *caption)
{
    std::fprintf(stderr, "dova: %s: %s\n", caption, text);
}

int sheetCommand(int argc, char **argv)
{
    if (argc < 4)
        return usage();
    const char *file = argv[2];
    const char *out = argv[3];
    long long mode = 1, color = 0x804010;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
            if (!parseNumber(argv[++i], INT32_MIN, INT32_MAX, mode))
                return usage();
        } else if (std::strcmp(argv[i], "--color") == 0 && i + 1 < argc) {
            if (!parseNumber(argv[++i], 0, UINT32_MAX, color))
                return usage();
        } else {
            return usage();
        }
    }

    DovaSetMessageHandler(quietMessage);
    const SheetInfo info = DovaLoad(nullptr, file, static_cast<uint32_t>(color), static_cast<int32_t>(mode));
    std::printf("Bitmap        %u\nAmigaKind     %d\nCardWidth     %d\nCardHeight    %d\n"
                "PaletteColor0 0x%06X\nPaletteColor2 0x%06X\nCardCount     %d\nColors        %d\nKind          %d\n",
                info.Bitmap, info.AmigaKind, info.CardWidth, info.CardHeight, info.PaletteColor0,
                info.PaletteColor2, info.CardCount, info.Colors, info.Kind);
    if (info.Bitmap == 0) {
        std::fprintf(stderr, "dova: %s: cannot load this file as a cardset\n", file);
        return 1;
    }
    const QImage image = toImage(info.Bitmap);
    DovaFree(info.Bitmap);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "dova: %s: cannot write the picture\n", out);
        return 1;
    }
    int32_t width = image.width(), height = image.height();
    std::printf("Sheet         %d x %d written to %s\n", width, height, out);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    if (command == "sheet")
        return sheetCommand(argc, argv);
    return usage();
}
