/*
 * Produces the single preview card, the overview sheet of every picture, and the in-place suit
 * reversal. Both picture builders start from recognizeKind and decode each kind through its own
 * decoder (PC or Amiga records, PCDVP entries, Wiz JPEG streams) into a scratch Image. They then
 * paint it with copyPicture or stretchBilinear. viewCardset lays pictures out through Grid, which
 * owns the sheet until release hands it out, then fills the empty places with the caller's colour.
 * reverseSuits swaps face records directly in the file's bytes.
 */
#include "Preview.h"

#include "../formats/ClassicCards.h"
#include "../formats/Entries.h"
#include "../formats/Jpeg.h"
#include "../formats/Kind.h"
#include "../formats/Limits.h"
#include "../sheet/Canvas.h"

#include <algorithm>

namespace dova {

std::unique_ptr<Image> previewCard(ByteView file, const DecodeFailure &onDecodeFailure)
{
    const Kind kind = recognizeKind(file);
    if (kind == Kind::Unknown)
        return nullptr;
    // The preview exists before any decoding, so a failed or skipped decode still returns an 88 x
    // 130 image as the constructor left it.
    auto preview = std::make_unique<Image>(kPreviewWidth, kPreviewHeight);
    Image picture;
    auto stretched = [&](const Image &source) {
        stretchBilinear(source, kPreviewWidth, kPreviewHeight, *preview);
    };
    switch (kind) {
    case Kind::Pc:
        // Classic records are copied unscaled, while PCDVP and Wiz pictures go through stretched.
        if (decodePcRecord(file, readPcHeader(file), 4, picture))
            copyPicture(*preview, 0, 0, picture, kPreviewWidth, kPreviewHeight);
        break;
    case Kind::Amiga:
    case Kind::AmigaHam: {
        const AmigaHeader h = readAmigaHeader(file);
        if (decodeAmigaRecord(file, h, readAmigaPalette(file, h), 6, picture))
            copyPicture(*preview, 0, 0, picture, kPreviewWidth, kPreviewHeight);
        break;
    }
    case Kind::PcDvp: {
        PcDvpEntries entries(file, readPcDvpHeader(file));
        // When skip fails, the preview stays as allocated.
        if (!entries.skip())
            break;
        if (const auto entry = entries.next()) {
            if (decodeEntry(*entry, picture))
                stretched(picture);
            else
                onDecodeFailure();
        }
        break;
    }
    case Kind::Wiz: {
        WizRecords records(file);
        std::optional<ByteView> stream;
        // next() is called up to 41 times, so stream ends up holding record 40. If the records run
        // out first, stream is empty and nothing is painted.
        for (int i = 0; i <= 40; ++i)
            if (!(stream = records.next()))
                break;
        if (stream) {
            if (decodeJpeg(*stream, picture))
                stretched(picture);
            else
                onDecodeFailure();
        }
        break;
    }
    case Kind::Unknown:
        break;
    }
    return preview;
}

namespace {

// The grid of the overview: cells of one size, `columns` to a row, positions counted row by row.
class Grid {
public:
    Grid(int32_t columns, int32_t cellW, int32_t cellH, uint32_t color)
        : columns_(columns), cellW_(cellW), cellH_(cellH), fill_(pixelFromColorRef(color)) {}

    // Both sides are computed in 64 bits before the check. The limits keep each side and the area
    // within 64 Mi, so the int32 casts at 693 fit; for example, 11 columns and 6 rows of 88 x 130
    // give 968 x 780.
    bool create(int64_t rows)
    {
        if (!sheetSizeAllowed(static_cast<int64_t>(columns_) * cellW_, rows * cellH_))
            return false;
        image_ = std::make_unique<Image>(columns_ * cellW_, static_cast<int32_t>(rows * cellH_));
        return true;
    }
    Image &image() { return *image_; }
    std::unique_ptr<Image> release() { return std::move(image_); }

    // Positions run row by row: with 7 columns, position 9 is column 2 of row 1, which is left 176
    // and top 130 for 88 x 130 cells.
    Rect cellAt(int64_t position) const
    {
        return {static_cast<int32_t>(position % columns_) * cellW_, static_cast<int32_t>(position / columns_) * cellH_,
                cellW_, cellH_};
    }
    void place(int64_t position, const Image &picture, bool stretch)
    {
        const Rect r = cellAt(position);
        // scratch_ is a member shared by every stretched placement.
        if (stretch) {
            stretchBilinear(picture, cellW_, cellH_, scratch_);
            copyPicture(*image_, r.left, r.top, scratch_, cellW_, cellH_);
        } else {
            copyPicture(*image_, r.left, r.top, picture, cellW_, cellH_);
        }
    }
    // From `position` to the end of its row.
    void fillToRowEnd(int64_t position)
    {
        const Rect r = cellAt(position);
        // The fill runs from the cell's left edge to the image's right edge, one cell high.
        fillRect(*image_, {r.left, r.top, image_->width - r.left, cellH_}, fill_);
    }
    // From `column` of `row` to the right edge and the bottom.
    void fillToCorner(int64_t column, int64_t row)
    {
        const int64_t left = column * cellW_, top = row * cellH_;
        // Nothing is painted when the start lies beyond the sheet, which can happen after a shift
        // pushes the column past the last one.
        if (left >= image_->width || top >= image_->height)
            return;
        fillRect(*image_, {static_cast<int32_t>(left), static_cast<int32_t>(top), image_->width, image_->height},
                 fill_);
    }
    // This fills the whole bottom row of cells, across the full width.
    void fillLastRow() { fillRect(*image_, {0, image_->height - cellH_, image_->width, cellH_}, fill_); }

    int32_t columns() const { return columns_; }

private:
    int32_t columns_, cellW_, cellH_;
    uint32_t fill_;
    std::unique_ptr<Image> image_;
    Image scratch_;
};

} // namespace

std::unique_ptr<Image> viewCardset(ByteView file, uint32_t color, int32_t columns, int32_t mode,
                                   int32_t workAreaWidth, const DecodeFailure &onDecodeFailure)
{
    const Kind kind = recognizeKind(file);
    if (kind == Kind::Unknown || columns < 0)
        return nullptr;
    const bool classic = kind == Kind::Pc || kind == Kind::Amiga || kind == Kind::AmigaHam;
    // The PCDVP header is read for every kind but used only when the kind is PcDvp.
    const PcDvpHeader dvp = readPcDvpHeader(file);
    // PCDVP card sizes come from the file, so they are bounded before they can size the cells.
    if (kind == Kind::PcDvp && !pictureSizeAllowed(dvp.cardWidth, dvp.cardHeight))
        return nullptr;

    const int32_t storedWidth = classic ? 88 : kind == Kind::PcDvp ? dvp.cardWidth : 176;
    if (columns == 0)
        columns = static_cast<int32_t>((static_cast<int64_t>(workAreaWidth) - 20) / storedWidth);
    if (columns <= 0)
        return nullptr;

    // Cell size, whether pictures are stretched to it, and the grid's rows.
    int32_t cellW = 88, cellH = 130;
    bool stretch = false;
    int64_t rows = 0;
    if (classic) {
        // Rows are counted for 59 places: with 11 columns that is 6 rows, or 66 places.
        rows = 59 / columns + 1;
    } else if (kind == Kind::PcDvp) {
        // Cards are kept at their stored size for mode 1 or 88-wide cards; otherwise they are
        // stretched into 88 x 130 cells.
        if (mode == 1 || dvp.cardWidth == 88) {
            cellW = dvp.cardWidth;
            cellH = dvp.cardHeight;
        } else {
            stretch = true;
        }
        // A negative stored count makes rows zero or less, for example -100 / 10 + 1 = -9, and
        // that is refused at 783.
        rows = static_cast<int64_t>(dvp.cardCount) / columns + 1; // any stored count, without overflow
    } else {
        if (mode == 1) {
            cellW = 176;
            cellH = 260;
        } else {
            stretch = true;
        }
        rows = 53 / columns + 1;
    }
    Grid grid(columns, cellW, cellH, color);
    if (rows <= 0 || !grid.create(rows))
        return nullptr;

    // Pictures after the main block start on a new row when at most three places are left in its last row.
    const int32_t mainBlock = (kind == Kind::Amiga || kind == Kind::AmigaHam) ? 55 : 53;
    // Example with 11 columns and mainBlock 53: 53 % 11 = 9, so 2 places are free, shift is 2, and
    // picture 53 lands at position 55, the start of row 5. With 10 columns, 7 places are free and
    // there is no shift.
    const int32_t freePlaces = columns - mainBlock % columns;
    const int32_t shift = freePlaces <= 3 ? freePlaces : 0;
    auto position = [&](int32_t k) { return static_cast<int64_t>(k) + (k >= mainBlock ? shift : 0); };

    int32_t taken = 0;
    bool failed = false;
    Image picture;
    switch (kind) {
    case Kind::Pc: {
        const PcHeader h = readPcHeader(file);
        taken = std::min(h.recordsPresent(file.size()), 57);
        // For the PC kind, at most 57 records that lie wholly in the file are decoded; the first
        // failed decode ends the loop silently.
        for (int32_t k = 0; k < taken && decodePcRecord(file, h, k, picture); ++k)
            grid.place(position(k), picture, false);
        break;
    }
    case Kind::Amiga:
    case Kind::AmigaHam: {
        const AmigaHeader h = readAmigaHeader(file);
        const auto palette = readAmigaPalette(file, h);
        taken = std::min<int32_t>(h.cardCount, 59);
        // For the Amiga kinds, a failed record just leaves its place unpainted, and the later
        // records are still tried.
        for (int32_t k = 0; k < taken; ++k)
            if (decodeAmigaRecord(file, h, palette, k, picture))
                grid.place(position(k), picture, false);
        break;
    }
    case Kind::PcDvp: {
        PcDvpEntries entries(file, dvp);
        // For PCDVP and Wiz, a failed decode stops the loop and is reported at 843.
        for (int32_t k = 0; k < 57 && !failed; ++k) {
            const auto entry = entries.next();
            if (!entry)
                break;
            if (decodeEntry(*entry, picture))
                grid.place(position(k), picture, stretch);
            else
                failed = true;
        }
        break;
    }
    case Kind::Wiz: {
        WizRecords records(file);
        for (int32_t k = 0; k < kWizRecords && !failed; ++k) {
            const auto stream = records.next();
            if (!stream)
                break;
            if (decodeJpeg(*stream, picture))
                grid.place(position(k), picture, stretch);
            else
                failed = true;
        }
        break;
    }
    case Kind::Unknown:
        break;
    }
    // After a failure the sheet is returned as painted so far, without any fill.
    if (failed) {
        onDecodeFailure();
        return grid.release();
    }

    // This closes the main block's last row from its first empty place when the later pictures
    // were shifted to a new row.
    if (freePlaces <= 3)
        grid.fillToRowEnd(mainBlock);
    switch (kind) {
    case Kind::PcDvp:
        grid.fillToRowEnd(57 + shift);
        break;
    case Kind::Wiz:
        grid.fillToRowEnd(53);
        break;
    case Kind::Pc:
        // This fills from the place after the 57th picture to the bottom-right corner.
        grid.fillToCorner(57 % columns + shift, 57 / columns);
        break;
    default: {
        // Example with 59 Amiga pictures and 11 columns (shift 2): row 5, column 4 + 2 = 6. Since
        // rows is 6, that is already the last row, so fillLastRow is skipped.
        const int64_t row = taken / columns;
        grid.fillToCorner(taken % columns + shift, row);
        if (row != rows - 1)
            grid.fillLastRow();
        break;
    }
    }
    return grid.release();
}

bool reverseSuits(std::vector<uint8_t> &bytes)
{
    const ByteView file(bytes.data(), bytes.size());
    if (!file.startsWith("DOVA", 4))
        return false;
    const AmigaHeader h = readAmigaHeader(file);
    // The palette size as stored, without the loaders' cap.
    const int64_t entries = h.paletteEntriesUncapped();
    const int64_t recordBytes = h.cardBytes;
    // The faces start after the header, the palette and three records; for example, Depth 5 gives
    // 22 + 96 + 3 * cardBytes.
    const int64_t first = static_cast<int64_t>(AmigaHeader::kSize) + 3 * entries + 3 * recordBytes;
    // The 52 face records must fit wholly in the file, and a zero record size is refused, before
    // anything is swapped.
    if (entries < 0 || recordBytes == 0 || !file.sub(static_cast<uint64_t>(first), 52 * static_cast<uint64_t>(recordBytes)))
        return false;
    uint8_t *faces = bytes.data() + first;
    const size_t size = static_cast<size_t>(recordBytes);
    // There are 13 groups of four consecutive records. Swapping the first with the fourth and the
    // second with the third turns the order ABCD into DCBA.
    for (int group = 0; group < 13; ++group) {
        uint8_t *a = faces + static_cast<size_t>(4 * group) * size;
        std::swap_ranges(a, a + size, a + 3 * size);        // A <-> D
        std::swap_ranges(a + size, a + 2 * size, a + 2 * size); // B <-> C
    }
    return true;
}

} // namespace dova
