// Texts on a card: a drag places the active text where the pointer is let go, the resting text is
// drawn again only when it is placed (x and y not 0), a font change redraws both, and "OK" gives the
// view's picture to the slot the dialog was opened on.
#include "AddText.h"
#include "EditorModel.h"
#include "ProgramFolder.h"
#include "StripDrawing.h"

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

using test::Flat;
using test::Pixel;

// The picture with the given texts drawn, in the order given.
QImage WithTexts(const QImage &picture, std::initializer_list<std::pair<QString, QPoint>> texts, const TTextFont &font)
{
    // Draws onto a copy, so the picture passed in stays unchanged for later comparisons.
    QImage out = picture.copy();
    for (const auto &[text, at] : texts)
        TAddText::DrawCardText(out, text, at, font);
    return out;
}

// A full press, move and release, with the move at the midpoint; the tests expect the text where
// the release happens.
void Drag(TAddText &dialog, QPoint from, QPoint to)
{
    dialog.MouseDown(from);
    dialog.MouseMove((from + to) / 2);
    dialog.MouseUp(to);
}

class AddText : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Slot(8).Image = Flat({174, 258}, 0xFFE0E0A0);
        // x = 8 × 177 + 10 = 1426 lies in slot 8's cell, since cells are 177 pixels apart, as the
        // strip read at 8 × 177 + 2 below also shows; the press selects slot 8 for the dialog.
        ASSERT_TRUE(model.StripMouseDown(8 * 177 + 10, MouseButton::Left).Ok());
        // std::nullopt means the dialog opened without a message.
        ASSERT_EQ(model.OpenAddText(dialog), std::nullopt);
    }

    // folder is declared before model, so its path exists when model is built from it.
    test::ProgramFolder folder;
    EditorModel model{folder.Path(), CardSize::Big};
    TAddText dialog;
};

TEST_F(AddText, TextDroppedAtTheViewPointIsDrawnFromThatPicturePixel)
{
    dialog.Text1 = "WM";
    // Let go at (170, 250), only 4 × 8 pixels of the 174 × 258 picture remain, so just the corner
    // of the text can show.
    Drag(dialog, QPoint(20, 20), QPoint(170, 250));
    EXPECT_FALSE(dialog.Dragging());
    EXPECT_EQ(dialog.TextPos1, QPoint(170, 250));
    const QImage &view = dialog.View();
    ASSERT_EQ(view.size(), QSize(174, 258)) << "the view's picture is the slot's picture, not the view's size";
    int changed = 0;
    // Every changed pixel must lie right of and below the drop point: the text is drawn from that
    // point into the picture.
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            if (view.pixel(x, y) != dialog.CardCopy().pixel(x, y)) {
                ++changed;
                EXPECT_GE(x, 170);
                EXPECT_GE(y, 250);
            }
    EXPECT_GT(changed, 0) << "the text's first letter shows in the picture's corner";
    EXPECT_EQ(view, WithTexts(dialog.CardCopy(), {{"WM", {170, 250}}}, dialog.TextFont()));

    EXPECT_EQ(model.AcceptAddText(dialog), std::nullopt);
    EXPECT_EQ(model.Slot(8).Image, view);
    // The strip holds slot 8's picture 2 pixels inside its cell.
    EXPECT_EQ(model.Strip().copy(8 * 177 + 2, 2, 174, 258), view) << "OK refreshes the strip";
}

TEST_F(AddText, TheRestingTextIsDrawnAgainOnlyWhenPlaced)
{
    dialog.Text1 = "Title";
    dialog.Text2 = "Name";
    // Text 1 is placed at (20, 30) first; then text 2 becomes active and is dropped at (60, 100).
    Drag(dialog, QPoint(5, 5), QPoint(20, 30));
    dialog.SetActiveText(2);
    Drag(dialog, QPoint(5, 5), QPoint(60, 100));
    EXPECT_EQ(dialog.View(),
              WithTexts(dialog.CardCopy(), {{"Title", {20, 30}}, {"Name", {60, 100}}}, dialog.TextFont()))
        << "one drag places the active text and keeps the resting one";

    // Text 1 let go on the left edge (x = 0) counts as not placed.
    dialog.SetActiveText(1);
    Drag(dialog, QPoint(5, 5), QPoint(0, 40));
    EXPECT_EQ(dialog.TextPos1, QPoint(0, 40));
    dialog.SetActiveText(2);
    Drag(dialog, QPoint(5, 5), QPoint(60, 120));
    EXPECT_EQ(dialog.View(), WithTexts(dialog.CardCopy(), {{"Name", {60, 120}}}, dialog.TextFont()))
        << "text 1 at x = 0 is not drawn again by a drag of text 2";
    TTextFont bold = dialog.TextFont();
    bold.Font.setBold(true);
    dialog.ChangeFont(bold);
    EXPECT_EQ(dialog.View(), WithTexts(dialog.CardCopy(), {{"Name", {60, 120}}}, bold)) << "nor by a font change";

    // Setting TextPos1 directly and then changing the font redraws from the current positions.
    dialog.TextPos1 = QPoint(30, 0);
    dialog.ChangeFont(bold);
    EXPECT_EQ(dialog.View(), WithTexts(dialog.CardCopy(), {{"Name", {60, 120}}}, bold)) << "y = 0 as well";
    // (30, 10) has both coordinates nonzero, so text 1 counts as placed again.
    dialog.TextPos1 = QPoint(30, 10);
    dialog.ChangeFont(bold);
    EXPECT_EQ(dialog.View(), WithTexts(dialog.CardCopy(), {{"Name", {60, 120}}, {"Title", {30, 10}}}, bold))
        << "text 2 first, then text 1";
}

TEST_F(AddText, OpeningShowsThePictureWithoutTextsAndOkRightAwayChangesNothing)
{
    dialog.Text1 = "Kept";
    Drag(dialog, QPoint(5, 5), QPoint(30, 40));
    // Reopening on the same slot starts again from the slot's picture without texts.
    ASSERT_EQ(model.OpenAddText(dialog), std::nullopt);
    EXPECT_EQ(dialog.View(), model.Slot(8).Image) << "texts and positions remain, but are not drawn";
    EXPECT_EQ(dialog.Text1, "Kept");
    EXPECT_EQ(dialog.TextPos1, QPoint(30, 40));
    const QImage before = model.Slot(8).Image;
    EXPECT_EQ(model.AcceptAddText(dialog), std::nullopt);
    EXPECT_EQ(model.Slot(8).Image, before);

    // The same caption on the next card: one press brings the resting text back at its place.
    dialog.SetActiveText(2);
    // The expected picture holds only text 1 at (30, 40), drawn by a bare press with no move or
    // release.
    dialog.MouseDown(QPoint(1, 1));
    EXPECT_EQ(dialog.View(), WithTexts(dialog.CardCopy(), {{"Kept", {30, 40}}}, dialog.TextFont()));
}

TEST_F(AddText, MovesAndReleasesWithoutAPressOnTheViewDoNothing)
{
    dialog.Text1 = "Text";
    // No press came first, so TextPos1 keeps its starting (0, 0).
    dialog.MouseMove(QPoint(40, 40));
    dialog.MouseUp(QPoint(40, 40));
    EXPECT_EQ(dialog.View(), dialog.CardCopy());
    EXPECT_EQ(dialog.TextPos1, QPoint(0, 0));
}

TEST_F(AddText, NeedsASelectedCard)
{
    // A right press at x = 0 leaves no card selected, which OpenAddText then refuses, and the
    // dialog is bound to no slot, -1.
    ASSERT_TRUE(model.StripMouseDown(0, MouseButton::Right).Ok());
    TAddText other;
    EXPECT_EQ(model.OpenAddText(other), SelectCardMessage());
    EXPECT_EQ(other.Slot(), -1);
}

TEST(AddTextExample, IsBlueBehindAWhiteFontAndWhiteBehindAnyOther)
{
    TAddText dialog;
    // The example strip is 241 × 57 with a white background for the default black 12-point Arial.
    EXPECT_EQ(dialog.Example().size(), QSize(241, 57));
    EXPECT_EQ(Pixel(dialog.Example(), 0, 0), kWhite);
    EXPECT_EQ(dialog.TextFont().Font.family(), "Arial");
    EXPECT_EQ(dialog.TextFont().Font.pointSize(), 12);
    EXPECT_EQ(dialog.TextFont().Color, QColor(Qt::black));
    TTextFont white = dialog.TextFont();
    // Pure white text gets a blue background, but (254, 255, 255) is not pure white and keeps the
    // white one: only exact white switches.
    white.Color = Qt::white;
    dialog.ChangeFont(white);
    EXPECT_EQ(Pixel(dialog.Example(), 0, 0), kBlue);
    white.Color = QColor(254, 255, 255);
    dialog.ChangeFont(white);
    EXPECT_EQ(Pixel(dialog.Example(), 0, 0), kWhite);
}

} // namespace
} // namespace deckwerk
