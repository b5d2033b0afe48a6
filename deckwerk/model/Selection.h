// The crop rectangle on the shown picture, drawn, moved and resized with the mouse. Its shape always
// follows the cards it is cut for: n cards of W x H make a rectangle of n x W : H, whatever the
// pointer's height. Edges are shown-picture pixels, right and bottom exclusive (the outline covers
// columns Left .. Right - 1); the picture area draws the outline, the model only keeps the numbers.
//
// Pressing the left button on the marked corner (top-left or bottom-right, within 2 pixels) resizes,
// pressing inside moves, pressing anywhere else starts a new rectangle; the right button takes it away.
// The pointer shape tells which one a press would do; the window shows it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace deckwerk {

enum class DragMode { None, Move, Resize };
enum class DragCorner { TopLeft, BottomRight };
// What the pointer over the picture looks like: the arrow, the four-way move arrows, the diagonal
// resize arrows.
enum class PointerShape { Default, Move, Resize };

class TSelection {
public:
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool Visible() const { return visible_; }
    DragMode Mode() const { return mode_; }
    DragCorner Corner() const { return corner_; }
    PointerShape Pointer() const { return pointer_; }
    bool ButtonDown() const { return buttonDown_; }

    // The rectangle with its corners put in order (a rectangle drawn leftwards or upwards has them
    // the other way round until the button is released), as a QRect of Right - Left by Bottom - Top.
    QRect Edges() const;

    // Not visible, no drag, the default pointer: a new picture, another card size.
    void Hide();

    // The left button starts a drag by the pointer shape shown: resize, move, or a new rectangle at
    // `at`. The right button takes a visible rectangle away.
    void LeftDown(QPoint at);
    void RightDown();
    // `at` with the button held: the rectangle follows, in the proportions of `pieceCount` cards of
    // `card` (the whole card, frame included). With or without the button, the pointer shape
    // follows what lies under it.
    void Move(QPoint at, int32_t pieceCount, QSize card);
    // The drag ends; the rectangle stays, its corners put in order.
    void Up();

private:
    // trunc(H x width / (n x W)): the height of a rectangle `width` wide.
    static int32_t HeightFor(int32_t width, int32_t pieceCount, QSize card);
    void Normalise();
    void UpdatePointer(QPoint at);

    bool visible_ = false;
    DragMode mode_ = DragMode::None;
    DragCorner corner_ = DragCorner::BottomRight;
    PointerShape pointer_ = PointerShape::Default;
    bool buttonDown_ = false;
    QPoint last_;
};

} // namespace deckwerk
