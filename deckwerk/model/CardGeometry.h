// The two card sizes of the editor and where each of the 57 cards lies on the card strip.
//
// A card as saved is CardWidth x CardHeight pixels: a 1-pixel frame in the border colour around a
// picture of (CardWidth - 2) x (CardHeight - 2). The strip shows all 57 cards side by side, cell i
// for slot i, each cell CardWidth + 1 pixels wide; the column between two frames and the rows above
// and below them carry the red selection mark. Rectangles here are QRects (left, top, width,
// height): the frame of cell i covers x = i * (CardWidth + 1) + 1 .. i * (CardWidth + 1) + CardWidth.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdint>

namespace deckwerk {

// Slots 0..56: 0 the back, 1..52 the faces in sheet order, 53..56 the extra pictures.
constexpr int32_t kSlotCount = 57;
constexpr int32_t kFirstFace = 1;
constexpr int32_t kLastFace = 52;

// Face slot s shows rank (s - 1) div 4 (0 ace .. 12 king) of suit (s - 1) mod 4.
constexpr int32_t SlotRank(int32_t slot) { return (slot - 1) / 4; }
constexpr int32_t SlotSuit(int32_t slot) { return (slot - 1) % 4; }
constexpr bool IsFaceSlot(int32_t slot) { return slot >= kFirstFace && slot <= kLastFace; }

enum class CardSize { Big, Small };

// A screen at least this many pixels high starts the editor with Big cards.
constexpr int32_t kBigCardScreenHeight = 1024;

constexpr CardSize CardSizeForScreen(int32_t screenHeight)
{
    return screenHeight >= kBigCardScreenHeight ? CardSize::Big : CardSize::Small;
}

// The height of the window's card strip area (scroll bar included) for a card size.
constexpr int32_t StripAreaHeight(CardSize size) { return size == CardSize::Big ? 285 : 155; }

struct CardGeometry {
    int32_t CardWidth;
    int32_t CardHeight;

    static constexpr CardGeometry Of(CardSize size)
    {
        return size == CardSize::Big ? CardGeometry{176, 260} : CardGeometry{88, 130};
    }

    // A slot's picture, without the frame: 174 x 258 or 86 x 128.
    QSize PictureSize() const { return {CardWidth - 2, CardHeight - 2}; }
    QSize FullCardSize() const { return {CardWidth, CardHeight}; }
    // 10,090 x 262 for Big cards, 5,074 x 132 for Small ones.
    QSize StripSize() const { return {kSlotCount * (CardWidth + 1) + 1, CardHeight + 2}; }
    int32_t CellLeft(int32_t cell) const { return cell * (CardWidth + 1); }
    // The saved card: the frame and the picture inside it.
    QRect FrameRect(int32_t cell) const { return {CellLeft(cell) + 1, 1, CardWidth, CardHeight}; }
    QPoint PictureOrigin(int32_t cell) const { return {CellLeft(cell) + 2, 2}; }
    // The selection mark around the frame; marks of neighbouring cells share a column.
    QRect MarkRect(int32_t cell) const { return {CellLeft(cell), 0, CardWidth + 2, CardHeight + 2}; }
    // The cell under strip column x. The strip's last column lies just beyond cell 56 and counts as
    // cell 56, whose mark it carries; only cells 0..56 are ever answered.
    int32_t CellAt(int32_t x) const { return std::clamp(x / (CardWidth + 1), 0, kSlotCount - 1); }
};

} // namespace deckwerk
