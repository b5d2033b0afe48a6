#include "Sheet.h"

#include "Canvas.h"
#include "Cells.h"
#include "../formats/ClassicCards.h"
#include "../formats/Entries.h"
#include "../formats/Jpeg.h"
#include "../formats/Kind.h"
#include "../formats/Limits.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace dova {

namespace {

constexpr int32_t kCellW = kClassicWidth;   // 88
constexpr int32_t kCellH = kClassicHeight;  // 130
constexpr int32_t kWizW = 176;
constexpr int32_t kWizH = 260;
constexpr Cell kPlainCell{1, kBackRow}; // beside the back

class SheetPainter {
public:
    SheetPainter(uint32_t color, int32_t cellW, int32_t cellH)
        : fill_(pixelFromColorRef(fillColorRef(color))), cellW_(cellW), cellH_(cellH) {}

    bool create(int64_t width, int64_t height)
    {
        if (!sheetSizeAllowed(width, height))
            return false;
        sheet_ = std::make_unique<Image>(static_cast<int32_t>(width), static_cast<int32_t>(height));
        return true;
    }
    // A sheet of `rows` rows of cells, four cells wide.
    bool createGrid(int64_t rows) { return create(int64_t{kSheetColumns} * cellW_, rows * cellH_); }
    Image &sheet() { return *sheet_; }
    std::unique_ptr<Image> release() { return std::move(sheet_); }

    Rect cell(Cell c) const { return {c.column * cellW_, c.row * cellH_, cellW_, cellH_}; }

    void plainCell(Cell c)
    {
        const Rect r = cell(c);
        fillRect(*sheet_, r, fill_);
        drawOutline(*sheet_, r);
    }
    // The picture copied unchanged into a cell, clipped to the cell.
    void copyInto(Rect r, const Image &picture) { copyPicture(*sheet_, r.left, r.top, picture, r.width, r.height); }
    // The picture stretched to the cell, outlined.
    void stretchInto(Rect r, const Image &picture)
    {
        stretchBilinear(picture, r.width, r.height, scratch_);
        copyPicture(*sheet_, r.left, r.top, scratch_, r.width, r.height);
        drawOutline(*sheet_, r);
    }

private:
    uint32_t fill_;
    int32_t cellW_, cellH_;
    std::unique_ptr<Image> sheet_;
    Image scratch_;
};

// The back and the 56 cells of the faces and placeholders.
constexpr int32_t kFacesAndBack = 57;
// The most threads that decode the pictures of one sheet.
constexpr unsigned kMostDecoders = 4;

// Runs paint(k, scratch) for k = 0 .. count - 1, each on one of a few threads, every thread with a
// scratch picture of its own; paint must touch only what belongs to k. Answers the lowest k for
// which paint failed, or count when none did. Work past a failure may have been done too.
template <typename Paint>
size_t paintAll(size_t count, const Paint &paint)
{
    std::atomic<size_t> next{0};
    std::atomic<size_t> failed{count};
    const auto work = [&] {
        Image scratch;
        for (size_t k = next++; k < count; k = next++) {
            if (k > failed.load())
                continue; // lies after a failure: left undone
            if (!paint(k, scratch)) {
                size_t seen = failed.load();
                while (k < seen && !failed.compare_exchange_weak(seen, k)) {
                }
            }
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = count < 8 ? 0 : std::min<size_t>(std::min(cores, kMostDecoders) - 1, count / 8);
    std::vector<std::thread> threads;
    try {
        for (size_t t = 0; t < helpers; ++t)
            threads.emplace_back(work);
    } catch (const std::system_error &) {
        // No more threads to be had: the ones there are and this one do it all.
    }
    work();
    for (std::thread &thread : threads)
        thread.join();
    return failed.load();
}

// Face number of Wiz record i (1..52), counted from 0 in sheet order: the records run suit after
// suit, 13 ranks each, where the sheet runs rank after rank. Its entry in sheet order is one more.
int32_t wizFace(int32_t i) { return 4 * ((i - 1) % 13) + (i - 1) / 13; }

LoadedSheet loadPc(ByteView file, uint32_t color)
{
    LoadedSheet result;
    const PcHeader h = readPcHeader(file);
    SheetInfo &info = result.info;
    info.Kind = DOVA_KIND_PC;
    info.CardWidth = h.cardWidth;
    info.CardHeight = h.cardHeight;
    info.CardCount = h.cardCount;
    info.Colors = powerOfTwo(h.bitsPerPixel);

    // The header's card size sizes the sheet; the pictures are always 88 x 130.
    SheetPainter painter(color, kCellW, kCellH);
    if (!pictureSizeAllowed(h.cardWidth, h.cardHeight) ||
        !painter.create(int64_t{kSheetColumns} * h.cardWidth, int64_t{kSheetRows} * h.cardHeight))
        return result;
    Image picture;
    const int32_t present = h.recordsPresent(file.size());
    for (int32_t i = 0; i < present && i <= 56; ++i) {
        if (!decodePcRecord(file, h, i, picture))
            break;
        painter.copyInto(painter.cell(entryCell(i)), picture);
    }
    painter.plainCell(kPlainCell);
    result.sheet = painter.release();
    return result;
}

LoadedSheet loadAmiga(ByteView file, uint32_t color)
{
    LoadedSheet result;
    const AmigaHeader h = readAmigaHeader(file);
    const auto palette = readAmigaPalette(file, h);
    SheetInfo &info = result.info;
    info.Kind = h.ham() ? DOVA_KIND_AMIGA_HAM : DOVA_KIND_AMIGA;
    info.AmigaKind = 1;
    info.CardWidth = kCellW;
    info.CardHeight = kCellH;
    // Pixels are 0x00RRGGBB; the reported colours are 0x00BBGGRR.
    auto colorRef = [](uint32_t p) { return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16; };
    info.PaletteColor0 = colorRef(palette[0]);
    info.PaletteColor2 = colorRef(palette[2]);
    const int32_t records = h.cardCount > 59 ? 59 : h.cardCount;
    info.CardCount = records;
    info.Colors = h.paletteEntries();

    SheetPainter painter(color, kCellW, kCellH);
    painter.createGrid(kSheetRows);
    Image picture;
    // Record 0 is never placed on the sheet, record 1 goes right of the plain cell, and from record 2
    // on the records are the entries in sheet order: the back, then the faces.
    for (int32_t i = 1; i < records; ++i) {
        if (!decodeAmigaRecord(file, h, palette, i, picture))
            continue;
        painter.copyInto(painter.cell(i == 1 ? Cell{2, kBackRow} : entryCell(i - 2)), picture);
    }
    if (h.cardCount == 55)
        for (int32_t column = 0; column < kSheetColumns; ++column)
            painter.plainCell({column, kExtraRow});
    painter.plainCell(kPlainCell);
    result.sheet = painter.release();
    return result;
}

LoadedSheet loadPcDvp(ByteView file, uint32_t color, bool scaled, const DecodeFailure &onDecodeFailure)
{
    LoadedSheet result;
    const PcDvpHeader h = readPcDvpHeader(file);
    SheetInfo &info = result.info;
    info.Kind = DOVA_KIND_PCDVP;
    info.CardWidth = h.cardWidth;
    info.CardHeight = h.cardHeight;
    info.CardCount = h.cardCount;
    info.Colors = powerOfTwo(h.bitsPerPixel);
    if (!pictureSizeAllowed(h.cardWidth, h.cardHeight))
        return result;

    // A row for every four entries (truncating toward zero, like the header's users) and the back's row.
    const int64_t rows = h.cardCount / kSheetColumns + 1;
    SheetPainter painter(color, scaled ? kCellW : h.cardWidth, scaled ? kCellH : h.cardHeight);
    if (!painter.createGrid(rows))
        return result;
    // Entry i's cell at the stored card size: where a picture copied unchanged goes, in either mode.
    const auto storedCell = [&h](int32_t i) {
        const Cell c = entryCell(i);
        return Rect{c.column * h.cardWidth, c.row * h.cardHeight, h.cardWidth, h.cardHeight};
    };

    PcDvpEntries entries(file, h);
    if (!scaled && h.cardCount <= kFacesAndBack) {
        // Every picture is copied unchanged into a cell of its own (later entries would share the
        // back's row), so they are decoded side by side. Painting ends at the first picture that
        // does not decode, as if they had been painted in order: the cells after it are cleared.
        const auto target = [&storedCell](size_t k) { return storedCell(static_cast<int32_t>(k)); };
        std::vector<CardEntry> present;
        for (int32_t i = 0; i < h.cardCount; ++i) {
            const auto entry = entries.next();
            if (!entry)
                break; // this entry and all after it lie outside the file
            present.push_back(*entry);
        }
        const size_t failed = paintAll(present.size(), [&](size_t k, Image &picture) {
            if (!decodeEntry(present[k], picture))
                return false;
            painter.copyInto(target(k), picture);
            return true;
        });
        if (failed < present.size()) {
            for (size_t k = failed + 1; k < present.size(); ++k)
                fillRect(painter.sheet(), target(k), 0);
            onDecodeFailure();
            result.sheet = painter.release();
            return result;
        }
        painter.plainCell(kPlainCell);
        result.sheet = painter.release();
        return result;
    }

    Image picture;
    for (int32_t i = 0; i < h.cardCount; ++i) {
        const auto entry = entries.next();
        if (!entry)
            break; // this entry and all after it lie outside the file
        if (!decodeEntry(*entry, picture)) {
            onDecodeFailure();
            result.sheet = painter.release();
            return result;
        }
        if (!scaled || (entry->isBmp && h.cardWidth == 88)) {
            // Copied unchanged at the stored size, also in scaled mode, without an outline.
            painter.copyInto(storedCell(i), picture);
        } else {
            painter.stretchInto(painter.cell(entryCell(i)), picture);
        }
    }
    painter.plainCell(kPlainCell);
    result.sheet = painter.release();
    return result;
}

LoadedSheet loadWiz(ByteView file, uint32_t color, bool scaled, const DecodeFailure &onDecodeFailure)
{
    LoadedSheet result;
    SheetInfo &info = result.info;
    info.Kind = DOVA_KIND_WIZ;
    info.CardWidth = kWizW;
    info.CardHeight = kWizH;
    info.CardCount = kWizRecords;
    info.Colors = 16777216;

    SheetPainter painter(color, scaled ? kCellW : kWizW, scaled ? kCellH : kWizH);
    painter.createGrid(kSheetRows);
    WizRecords records(file);
    Image picture;
    for (int32_t i = 0; i < kWizRecords; ++i) {
        const auto stream = records.next();
        if (!stream)
            break; // this record and all after it lie outside the file
        if (!decodeJpeg(*stream, picture)) {
            onDecodeFailure();
            result.sheet = painter.release();
            return result;
        }
        const Rect target = painter.cell(entryCell(i == 0 ? 0 : wizFace(i) + 1));
        if (scaled) {
            painter.stretchInto(target, picture);
        } else {
            painter.copyInto(target, picture);
            drawOutline(painter.sheet(), target);
            if (i != 0) // the faces only
                setPixel(painter.sheet(), target.left + 1, target.top + 1, 0);
        }
    }
    for (int32_t column = 0; column < kSheetColumns; ++column)
        painter.plainCell({column, kExtraRow});
    painter.plainCell(kPlainCell);
    result.sheet = painter.release();
    return result;
}

} // namespace

LoadedSheet loadSheet(ByteView file, uint32_t color, int32_t mode, const DecodeFailure &onDecodeFailure)
{
    const bool scaled = mode != 1;
    switch (recognizeKind(file)) {
    case Kind::Pc:
        return loadPc(file, color);
    case Kind::Amiga:
    case Kind::AmigaHam:
        return loadAmiga(file, color);
    case Kind::PcDvp:
        return loadPcDvp(file, color, scaled, onDecodeFailure);
    case Kind::Wiz:
        return loadWiz(file, color, scaled, onDecodeFailure);
    case Kind::Unknown:
        break;
    }
    return {};
}

} // namespace dova
