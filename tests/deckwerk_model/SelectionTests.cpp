// The crop selection under the mouse: its proportions follow the cards, it moves and resizes by its
// corners, the pointer shape tells which, and a rectangle drawn backwards ends up in order.
#include "Selection.h"

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

// kBig is exactly twice kSmall, so both sizes give the selection the same 260:176 proportion.
const QSize kBig(176, 260);
const QSize kSmall(88, 130);

// Press at `from`, move to `to`, release.
void Drag(TSelection &selection, QPoint from, QPoint to, int32_t pieces = 1, QSize card = kBig)
{
    selection.Move(from, pieces, card); // the pointer arrives first, and its shape is set
    selection.LeftDown(from);
    selection.Move(to, pieces, card);
    selection.Up();
}

TEST(Selection, ItsHeightFollowsTheWidthInTheCardsProportions)
{
    struct Case {
        int32_t width, pieces;
        QSize card;
        int32_t height;
    };
    // The height is width × card height / (pieces × card width), truncated. 100 with kBig gives
    // 100 × 260 / 176 = 147.7, so 147. 88 over 2 pieces gives 88 × 260 / 352 = 65. 300 over 3
    // gives 147. 352 over 4 gives 130. Width 1 gives 1.
    for (const Case &c :
         {Case{88, 1, kBig, 130}, Case{176, 1, kBig, 260}, Case{100, 1, kBig, 147}, Case{88, 2, kBig, 65},
          Case{300, 3, kBig, 147}, Case{352, 4, kBig, 130}, Case{44, 1, kSmall, 65}, Case{1, 1, kBig, 1}}) {
        TSelection selection;
        // The pointer's height plays no part.
        Drag(selection, QPoint(10, 20), QPoint(10 + c.width, 500), c.pieces, c.card);
        ASSERT_TRUE(selection.Visible());
        EXPECT_EQ(selection.Edges(), QRect(10, 20, c.width, c.height)) << c.width << " for " << c.pieces;
    }
}

TEST(Selection, ARectangleDrawnBackwardsIsPutInOrder)
{
    TSelection selection;
    selection.LeftDown(QPoint(200, 300));
    selection.Move(QPoint(112, 0), 1, kBig); // 88 to the left: the height is -130
    // While the button is down, Right and Bottom may lie left of and above Left and Top. Here
    // Bottom is 300 − 130 = 170, and Edges() already orders the rectangle.
    EXPECT_EQ(selection.Right, 112);
    EXPECT_EQ(selection.Bottom, 170);
    EXPECT_EQ(selection.Edges(), QRect(112, 170, 88, 130)) << "in order even while drawn";
    selection.Up();
    // Up swaps the stored coordinates, so afterwards Left ≤ Right and Top ≤ Bottom.
    EXPECT_EQ(selection.Left, 112);
    EXPECT_EQ(selection.Top, 170);
    EXPECT_EQ(selection.Right, 200);
    EXPECT_EQ(selection.Bottom, 300);
}

TEST(Selection, ThePointerShowsWhatAPressWouldDo)
{
    TSelection selection;
    Drag(selection, QPoint(100, 100), QPoint(188, 0)); // (100, 100) to (188, 230)
    struct Case {
        QPoint at;
        PointerShape shape;
        DragCorner corner;
    };
    // The cases show the grab zone. Points up to 2 pixels from a corner in each direction resize,
    // such as (98,102) and (190,228). Points 3 along an edge move. Points 3 outside, such as
    // (97,150) and (191,233), give the default pointer. Corner is checked only where a resize is
    // expected.
    for (const Case &c : {Case{{100, 100}, PointerShape::Resize, DragCorner::TopLeft},
                          Case{{98, 102}, PointerShape::Resize, DragCorner::TopLeft},
                          Case{{190, 228}, PointerShape::Resize, DragCorner::BottomRight},
                          Case{{188, 230}, PointerShape::Resize, DragCorner::BottomRight},
                          Case{{150, 150}, PointerShape::Move, DragCorner::BottomRight},
                          Case{{103, 100}, PointerShape::Move, DragCorner::BottomRight},
                          Case{{188, 100}, PointerShape::Move, DragCorner::BottomRight},
                          Case{{97, 150}, PointerShape::Default, DragCorner::BottomRight},
                          Case{{191, 233}, PointerShape::Default, DragCorner::BottomRight}}) {
        // Visiting (0,0) and then the bottom-right corner resets Corner() to BottomRight before
        // each case, so a TopLeft result can only come from c.at itself.
        selection.Move(QPoint(0, 0), 1, kBig);
        selection.Move(QPoint(190, 230), 1, kBig); // the bottom-right corner, whatever came before
        selection.Move(c.at, 1, kBig);
        EXPECT_EQ(selection.Pointer(), c.shape) << c.at.x() << ", " << c.at.y();
        if (c.shape == PointerShape::Resize) {
            EXPECT_EQ(selection.Corner(), c.corner) << c.at.x() << ", " << c.at.y();
        }
    }
}

TEST(Selection, ItMovesFromInsideAndResizesByEitherCorner)
{
    TSelection selection;
    Drag(selection, QPoint(100, 100), QPoint(188, 0));
    ASSERT_EQ(selection.Edges(), QRect(100, 100, 88, 130));

    Drag(selection, QPoint(150, 150), QPoint(160, 140)); // inside: moved by (10, -10)
    EXPECT_EQ(selection.Edges(), QRect(110, 90, 88, 130));

    Drag(selection, QPoint(198, 220), QPoint(286, 0)); // the bottom-right corner, 88 wider
    EXPECT_EQ(selection.Edges(), QRect(110, 90, 176, 260)) << "the top-left corner stays";

    Drag(selection, QPoint(110, 90), QPoint(198, 500)); // the top-left corner, 88 narrower
    // The fixed bottom-right corner is (286, 350), from 110 + 176 and 90 + 260. Width 88 then
    // gives height 130, so Left = 198 and Top = 350 − 130 = 220.
    EXPECT_EQ(selection.Edges(), QRect(198, 220, 88, 130)) << "the bottom-right corner stays";

    Drag(selection, QPoint(198, 220), QPoint(386, 0)); // the top-left corner past the other one
    // The fixed bottom-right corner (286, 350) becomes the top-left once the dragged corner passes
    // it. The width is 386 − 286 = 100, and the height is laid downward from Top = 350.
    EXPECT_EQ(selection.Left, 286);
    EXPECT_EQ(selection.Right, 386);
    EXPECT_EQ(selection.Bottom - selection.Top, 147) << "trunc(260 x 100 / 176), put in order";
    EXPECT_EQ(selection.Top, 350);

    // Every Drag ends with Up, which leaves no drag mode and no button down.
    EXPECT_EQ(selection.Mode(), DragMode::None);
    EXPECT_FALSE(selection.ButtonDown());
}

TEST(Selection, APressOutsideStartsAfreshAndTheRightButtonTakesItAway)
{
    TSelection selection;
    Drag(selection, QPoint(100, 100), QPoint(188, 0));
    // The pointer must reach the point before the press, so the press sees it lies outside the
    // rectangle and does not treat it as a move.
    selection.Move(QPoint(400, 400), 1, kBig);
    selection.LeftDown(QPoint(400, 400));
    EXPECT_FALSE(selection.Visible()) << "a new rectangle begins";
    // A fresh rectangle has both corners at the press point, so its size is 0 by 0.
    EXPECT_EQ(selection.Edges(), QRect(400, 400, 0, 0));
    selection.Up();
    EXPECT_FALSE(selection.Visible()) << "a click alone draws nothing";

    Drag(selection, QPoint(10, 10), QPoint(98, 0));
    selection.Move(QPoint(50, 50), 1, kBig);
    ASSERT_EQ(selection.Pointer(), PointerShape::Move);
    // The right button clears everything even while the pointer shows Move over the rectangle.
    selection.RightDown();
    EXPECT_FALSE(selection.Visible());
    EXPECT_EQ(selection.Pointer(), PointerShape::Default);
    EXPECT_EQ(selection.Mode(), DragMode::None);
    EXPECT_FALSE(selection.ButtonDown());
}

} // namespace
} // namespace deckwerk
