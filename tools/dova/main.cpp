// dova: looks at cardset files from the command line.
//   dova sheet FILE OUT.png [--mode N] [--color 0xBBGGRR]
//   dova info FILE
//   dova preview FILE OUT.png
//   dova view FILE OUT.png [--columns N] [--mode N] [--color 0xBBGGRR]
//   dova switch FILE
#include "DovaDLL.h"
#include "formats/FileBytes.h"
#include "formats/Limits.h"

#include <QByteArray>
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
                 "         writes the card sheet of a cardset file as a PNG picture\n"
                 "       dova info FILE\n"
                 "         describes a cardset file\n"
                 "       dova preview FILE OUT.png\n"
                 "         writes the preview card of a cardset file as a PNG picture\n"
                 "       dova view FILE OUT.png [--columns N] [--mode N] [--color 0xBBGGRR]\n"
                 "         writes every picture of a cardset file, in stored order, as a PNG picture\n"
                 "       dova switch FILE\n"
                 "         reverses the order of the four suits of an Amiga-kind cardset file\n");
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

// How many messages the library gave while the command ran: a picture it could not decode.
int librarySaid = 0;

void countedMessage(DovaWindow, const char *text, const char *caption)
{
    ++librarySaid;
    std::fprintf(stderr, "dova: %s: %s\n", caption, text);
}

// Why the file cannot be read at all, said once; false when it can be.
bool unreadable(const char *file)
{
    const std::string reason = dova::probeRegularFile(file, dova::kMaxFileBytes);
    if (reason.empty())
        return false;
    std::fprintf(stderr, "dova: %s: %s\n", file, reason.c_str());
    return true;
}

// A colour 0x00BBGGRR as a pixel 0x00RRGGBB.
uint32_t pixelOf(uint32_t color) { return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF); }

// Whether the picture shows anything but black, the caller's colour and the plain fill made from it
// (the colour + 0x101010): a cardset that is only a header gives an empty sheet. A negative colour:
// only black counts as empty.
bool paintedAnything(const QImage &image, long long color)
{
    const uint32_t empty = color < 0 ? 0 : pixelOf(static_cast<uint32_t>(color));
    const uint32_t fill = color < 0 ? 0 : pixelOf(static_cast<uint32_t>(color) + 0x101010u);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t pixel = line[x] & 0xFFFFFF;
            if (pixel != 0 && pixel != empty && pixel != fill)
                return true;
        }
    }
    return false;
}

struct Options {
    long long mode = 1;
    long long color = 0x804010;
    long long columns = 0;
};

// Options from argv[first] on; false for anything unknown or malformed.
bool parseOptions(int argc, char **argv, int first, bool allowColumns, Options &options)
{
    for (int i = first; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--mode") == 0 && hasValue) {
            if (!parseNumber(argv[++i], INT32_MIN, INT32_MAX, options.mode))
                return false;
        } else if (std::strcmp(argv[i], "--color") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, UINT32_MAX, options.color))
                return false;
        } else if (allowColumns && std::strcmp(argv[i], "--columns") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, INT32_MAX, options.columns))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// Writes the bitmap as a PNG and frees it. The status is nonzero also when the picture was written
// but the library could not decode all of the file's pictures, or painted none of them (`color`:
// the caller's colour that empty and plain places were filled from, or -1).
int writeBitmap(DovaBitmap bitmap, const char *file, const char *out, long long color)
{
    if (bitmap == 0) {
        std::fprintf(stderr, "dova: %s: cannot read this file as a cardset\n", file);
        return 1;
    }
    const QImage image = toImage(bitmap);
    DovaFree(bitmap);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "dova: %s: cannot write the picture\n", out);
        return 1;
    }
    std::printf("%d x %d written to %s\n", image.width(), image.height(), out);
    if (librarySaid > 0) {
        std::fprintf(stderr, "dova: %s: not every picture of the file could be decoded\n", file);
        return 1;
    }
    if (!paintedAnything(image, color)) {
        std::fprintf(stderr, "dova: %s: the file holds no picture that could be read\n", file);
        return 1;
    }
    return 0;
}


int sheetCommand(int argc, char **argv)
{
    Options options;
    if (argc < 4 || !parseOptions(argc, argv, 4, false, options))
        return usage();
    const char *file = argv[2];
    const char *out = argv[3];
    if (unreadable(file))
        return 1;
    DovaSetMessageHandler(countedMessage);
    const long long mode = options.mode, color = options.color;
    const SheetInfo info = DovaLoad(nullptr, file, static_cast<uint32_t>(color), static_cast<int32_t>(mode));
    std::printf("Bitmap        %u\nAmigaKind     %d\nCardWidth     %d\nCardHeight    %d\n"
                "PaletteColor0 0x%06X\nPaletteColor2 0x%06X\nCardCount     %d\nColors        %d\nKind          %d\n",
                info.Bitmap, info.AmigaKind, info.CardWidth, info.CardHeight, info.PaletteColor0,
                info.PaletteColor2, info.CardCount, info.Colors, info.Kind);
    std::printf("Sheet         ");
    return writeBitmap(info.Bitmap, file, out, color);
}

// The kind as the cardset browser labels it.
const char *kindLabel(const CardsetInfo &info)
{
    switch (info.Kind) {
    case DOVA_KIND_PC: return "PC DOVA";
    case DOVA_KIND_AMIGA: return "DOVA";
    case DOVA_KIND_AMIGA_HAM: return "DOVA HAM";
    case DOVA_KIND_WIZ: return "Wiz DECK";
    case DOVA_KIND_PCDVP: return info.CardWidth == 88 ? "PC DVP88" : "PC DVP176";
    default: return nullptr;
    }
}

int infoCommand(int argc, char **argv)
{
    if (argc != 3)
        return usage();
    if (unreadable(argv[2]))
        return 1;
    const CardsetInfo info = DovaInfo(argv[2]);
    const char *label = kindLabel(info);
    if (label == nullptr) {
        std::fprintf(stderr, "dova: %s: cannot read this file as a cardset\n", argv[2]);
        return 1;
    }
    std::printf("Kind      %s\nCards     %d\nColors    %d\nWidth     %d\nHeight    %d\n", label, info.CardCount,
                info.Colors, info.CardWidth, info.CardHeight);
    std::printf("Creator   %s\nMail      %s\nWebsite   %s\nComment   %s\nCategory  %s\nDate      %s\n",
                info.Creator, info.Mail, info.Website, info.Comment, info.Category, info.Date);
    return 0;
}

int previewCommand(int argc, char **argv)
{
    if (argc != 4)
        return usage();
    if (unreadable(argv[2]))
        return 1;
    DovaSetMessageHandler(countedMessage);
    return writeBitmap(PreviewCard(nullptr, argv[2]), argv[2], argv[3], -1);
}

int viewCommand(int argc, char **argv)
{
    Options options;
    if (argc < 4 || !parseOptions(argc, argv, 4, true, options))
        return usage();
    const char *file = argv[2];
    if (unreadable(file))
        return 1;
    DovaSetMessageHandler(countedMessage);
    const DovaBitmap view = DovaView(nullptr, file, static_cast<uint32_t>(options.color),
                                     static_cast<int32_t>(options.columns), static_cast<int32_t>(options.mode));
    if (view == 0 && kindLabel(DovaInfo(file)) != nullptr) {
        // A cardset the library reads, laid out in a grid it will not make.
        if (options.columns == 0)
            std::fprintf(stderr, "dova: %s: not one card fits across the work area; give --columns\n", file);
        else
            std::fprintf(stderr, "dova: %s: a view of %lld columns would be larger than a picture may be\n", file,
                         options.columns);
        return 1;
    }
    return writeBitmap(view, file, argv[3], options.color);
}

int switchCommand(int argc, char **argv)
{
    if (argc != 3)
        return usage();
    char reason[512] = {};
    switch (DovaSwitchCard(argv[2], reason, sizeof reason)) {
    case DOVA_SWITCHED:
        std::printf("%s: suits reversed\n", argv[2]);
        return 0;
    case DOVA_SWITCH_UNCHANGED:
        std::printf("%s: %s; left as it was\n", argv[2], reason);
        return 0;
    default:
        std::fprintf(stderr, "dova: %s: %s; left as it was\n", argv[2], reason);
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    if (command == "sheet")
        return sheetCommand(argc, argv);
    if (command == "info")
        return infoCommand(argc, argv);
    if (command == "preview")
        return previewCommand(argc, argv);
    if (command == "view")
        return viewCommand(argc, argv);
    if (command == "switch")
        return switchCommand(argc, argv);
    return usage();
}
