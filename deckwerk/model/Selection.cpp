/*
 * Keeps the crop rectangle's edges and drag state between mouse events. LeftDown picks a new
 * rectangle, a move or a resize from the shape UpdatePointer last set. Move shifts the edges while
 * the button is held, and Up ends the drag and puts the corners in order. Height is never taken
 * from the pointer; HeightFor derives it from the width.
 */
#include "Selection.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace deckwerk {
namespace {

// How near a corner the pointer must be to grab it.
constexpr int32_t kCornerReach = 2;

// True inside a 5 x 5 square centred on (x, y).
bool Near(QPoint at, int32_t x, int32_t y)
{
    return std::abs(at.x() - x) <= kCornerReach && std::abs(at.y() - y) <= kCornerReach;
}

} // namespace

QRect TSelection::Edges() const
{
    const int32_t left = std::min(Left, Right), right = std::max(Left, Right);
    const int32_t top = std::min(Top, Bottom), bottom = std::max(Top, Bottom);
    return QRect(left, top, right - left, bottom - top);
}

void TSelection::Hide()
{
    visible_ = false;
    mode_ = DragMode::None;
    pointer_ = PointerShape::Default;
    buttonDown_ = false;
}

void TSelection::LeftDown(QPoint at)
{
    // The shape comes from the last UpdatePointer, so the press does what the pointer showed.
    mode_ = pointer_ == PointerShape::Resize ? DragMode::Resize
            : pointer_ == PointerShape::Move ? DragMode::Move
                                             : DragMode::None;
    if (mode_ == DragMode::None) {
        visible_ = false;
        Left = Right = at.x();
        Top = Bottom = at.y();
    } else {
        last_ = at;
    }
    buttonDown_ = true;
}

void TSelection::RightDown()
{
    if (visible_)
        Hide();
}

int32_t TSelection::HeightFor(int32_t width, int32_t pieceCount, QSize card)
{
    // The divisor is clamped to at least 1, and 64 bits keep H x width from overflowing. For 3
    // cards of 88 x 130, width 264 gives 130 and width -100 gives -49.
    const int64_t across = int64_t{std::max(pieceCount, 1)} * std::max(card.width(), 1);
    // Integer division truncates toward zero, as the height of a rectangle drawn leftwards must.
    return static_cast<int32_t>(int64_t{card.height()} * width / across);
}

void TSelection::Move(QPoint at, int32_t pieceCount, QSize card)
{
    if (buttonDown_) {
        visible_ = true;
        const int32_t dx = at.x() - last_.x(), dy = at.y() - last_.y();
        switch (mode_) {
        case DragMode::None:
            Right = at.x();
            Bottom = Top + HeightFor(Right - Left, pieceCount, card);
            break;
        case DragMode::Move:
            Left += dx, Right += dx;
            Top += dy, Bottom += dy;
            break;
        case DragMode::Resize:
            if (corner_ == DragCorner::BottomRight) {
                Right += dx;
                Bottom = Top + HeightFor(Right - Left, pieceCount, card);
            } else {
                Left += dx;
                Top = Bottom - HeightFor(Right - Left, pieceCount, card);
            }
            break;
        }
        // A new rectangle keeps its anchor at Left/Top, so only move and resize need the last
        // position.
        if (mode_ != DragMode::None)
            last_ = at;
    }
    if (visible_ && mode_ == DragMode::None)
        UpdatePointer(at);
}

void TSelection::UpdatePointer(QPoint at)
{
    // Corners are tested before the inside, so near a corner a press resizes rather than moves.
    if (Near(at, Left, Top)) {
        pointer_ = PointerShape::Resize;
        corner_ = DragCorner::TopLeft;
    } else if (Near(at, Right, Bottom)) {
        pointer_ = PointerShape::Resize;
        corner_ = DragCorner::BottomRight;
    } else if (at.x() >= Left && at.x() <= Right && at.y() >= Top && at.y() <= Bottom) {
        pointer_ = PointerShape::Move;
    } else {
        pointer_ = PointerShape::Default;
    }
}

void TSelection::Normalise()
{
    if (Left > Right)
        std::swap(Left, Right);
    if (Top > Bottom)
        std::swap(Top, Bottom);
}

void TSelection::Up()
{
    buttonDown_ = false;
    pointer_ = PointerShape::Default;
    mode_ = DragMode::None;
    Normalise();
}

} // namespace deckwerk
