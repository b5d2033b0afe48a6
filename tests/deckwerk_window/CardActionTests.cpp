// What the window does with the cards: real clicks on the strip, the card buttons, the border
// colour and "New".
#include "EditorFixture.h"

#include "StripView.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace deckwerktest {
namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlue = 0xFF0000FF;

// Setting the alpha byte makes RGB32 and ARGB pixels compare on colour alone.
QRgb At(const QImage &image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

// A picture whose pixels all differ, so that a mirror or a sharpen shows.
QImage Pattern(QSize size)
{
    // The red channel grows with x, so a horizontal mirror or a sharpen changes the picture. The &
    // 0xFF keeps each channel within 0 to 255.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x ^ y) * 3) & 0xFF));
    return image;
}

class CardActions : public EditorTest {
protected:
    // A real left or right click on the strip over cell `cell`.
    void ClickCell(deckwerk::TfrmMain &window, int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        const deckwerk::CardGeometry &g = window.Model().Geometry();
        // The click lands in the middle of the card: half a card width right of the cell's left
        // edge, and half a card height down.
        QTest::mouseClick(window.imgCards, button, {}, QPoint(g.CellLeft(cell) + g.CardWidth / 2, g.CardHeight / 2));
    }
    // What the strip widget shows now.
    static QImage Shown(deckwerk::TfrmMain &window)
    {
        // The widget's pixmap is converted to RGB32 so that its pixels read back the same way as
        // the test pictures.
        return window.imgCards->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void Fill(deckwerk::TfrmMain &window, int slot, const QImage &picture)
    {
        window.Model().Slot(slot).Image = picture;
        // Both steps are taken, in this order: RefreshCards rebuilds the model's strip from the
        // slot pictures, then RefreshStrip updates the widget.
        ASSERT_TRUE(window.Model().RefreshCards().Ok());
        window.RefreshStrip();
    }
};

TEST_F(CardActions, AClickOnTheStripSelectsTheCardAndShowsItsMark)
{
    // Heights 1200 and 900 lie on either side of 1,024, so both card sizes are tried.
    for (int screen : {1200, 900}) {
        auto window = Start(screen);
        const deckwerk::CardGeometry &g = window->Model().Geometry();
        ClickCell(*window, 7);
        EXPECT_EQ(window->Model().SelectedCard(), 7) << screen;
        const QImage shown = Shown(*window);
        // The red mark is a rectangle one pixel outside the card, with corners at (CellLeft, 0)
        // and (CellLeft+CardWidth+1, CardHeight+1).
        EXPECT_EQ(At(shown, g.CellLeft(7), 0), kRed) << "the mark's top left corner";
        EXPECT_EQ(At(shown, g.CellLeft(7) + g.CardWidth + 1, g.CardHeight + 1), kRed) << "its bottom right corner";

        ClickCell(*window, 9);
        EXPECT_EQ(window->Model().SelectedCard(), 9);
        EXPECT_EQ(At(Shown(*window), g.CellLeft(7), 0), kWhite) << "the old mark is taken away";
        EXPECT_EQ(At(Shown(*window), g.CellLeft(9), 0), kRed);

        // A right click clears the selection to -1 and takes the mark away.
        ClickCell(*window, 20, Qt::RightButton);
        EXPECT_EQ(window->Model().SelectedCard(), -1);
        EXPECT_EQ(At(Shown(*window), g.CellLeft(9), 0), kWhite);
    }
}

TEST_F(CardActions, InSwitchModeTheSecondClickExchangesTheCards)
{
    auto window = Start();
    const QImage five = Pattern(window->Model().Geometry().PictureSize());
    Fill(*window, 5, five);
    window->chkSwitchcard->click();
    EXPECT_TRUE(window->Model().SwitchMode());
    // In switch mode the first click picks slot 5 and the second exchanges it with slot 9. Slot 9
    // gets the pattern, slot 5 gets the white picture 9 had, and nothing stays selected.
    ClickCell(*window, 5);
    ClickCell(*window, 9);
    EXPECT_EQ(window->Model().Slot(9).Image, five);
    EXPECT_EQ(At(window->Model().Slot(5).Image, 10, 10), kWhite);
    EXPECT_EQ(window->Model().SelectedCard(), -1);
    const QPoint origin = window->Model().Geometry().PictureOrigin(9);
    EXPECT_EQ(At(Shown(*window), origin.x() + 10, origin.y() + 10), At(five, 10, 10)) << "the strip shows it";
}

TEST_F(CardActions, SharpenThenUndoThroughTheButtons)
{
    auto window = Start();
    const QImage before = Pattern(window->Model().Geometry().PictureSize());
    Fill(*window, 4, before);
    EXPECT_FALSE(window->btnUndo->isEnabled());

    // Without a selection, sharpen only shows the message. The list is cleared so that the next
    // check sees only what follows.
    window->btnSharpen->click();
    EXPECT_EQ(messages_, QStringList{"Message: Please select a card!"}) << "sharpen wants a card";
    messages_.clear();

    ClickCell(*window, 4);
    window->btnSharpen->click();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_NE(window->Model().Slot(4).Image, before);
    EXPECT_TRUE(window->btnUndo->isEnabled()) << "the undo stack has the sharpen";
    const QPoint origin = window->Model().Geometry().PictureOrigin(4);
    EXPECT_EQ(Shown(*window).copy(QRect(origin, before.size())), window->Model().Slot(4).Image)
        << "the strip shows the sharpened card";

    // Undo restores both the slot picture and what the strip shows.
    window->btnUndo->click();
    EXPECT_EQ(window->Model().Slot(4).Image, before);
    EXPECT_EQ(Shown(*window).copy(QRect(origin, before.size())), before);
}

TEST_F(CardActions, FlipcardMirrorsTheSelectedCard)
{
    auto window = Start(900);
    const QImage before = Pattern(window->Model().Geometry().PictureSize());
    Fill(*window, 12, before);
    ClickCell(*window, 12);
    window->btnFlipcard->click();
    const QImage &after = window->Model().Slot(12).Image;
    EXPECT_EQ(after, before.mirrored(true, false));
    const QPoint origin = window->Model().Geometry().PictureOrigin(12);
    // After the mirror, the strip's first picture column shows the source's last column in row 3.
    EXPECT_EQ(At(Shown(*window), origin.x(), origin.y() + 3), At(before, before.width() - 1, 3));
    window->btnFlipcard->click();
    EXPECT_EQ(window->Model().Slot(12).Image, before);
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(CardActions, NewAsksAndClearsOnlyOnYes)
{
    auto window = Start();
    const QImage picture = Pattern(window->Model().Geometry().PictureSize());
    Fill(*window, 2, picture);
    // answer_ is what the recorded question returns, and false stands for No.
    answer_ = false;
    window->New1->trigger();
    EXPECT_EQ(questions_, QStringList{"Warning: Do you want to start a new project?"});
    EXPECT_EQ(window->Model().Slot(2).Image, picture) << "No keeps the work";

    answer_ = true;
    // With Yes the question is asked again, and slot 2 is cleared to white both in the model and
    // on the strip.
    window->New1->trigger();
    EXPECT_EQ(questions_.size(), 2);
    EXPECT_EQ(At(window->Model().Slot(2).Image, 3, 3), kWhite);
    const QPoint origin = window->Model().Geometry().PictureOrigin(2);
    EXPECT_EQ(At(Shown(*window), origin.x() + 3, origin.y() + 3), kWhite);
}

TEST_F(CardActions, TheBorderColourRepaintsTheStrip)
{
    auto window = Start();
    const deckwerk::CardGeometry &g = window->Model().Geometry();
    window->rbBorderWhite->click();
    EXPECT_EQ(window->Model().Border(), deckwerk::BorderColor::White);
    EXPECT_EQ(At(Shown(*window), g.CellLeft(3) + 1, 1), kWhite) << "a white frame";
    // With a white border, the frame at (CellLeft+1, 1) is white and the mark's place at
    // (CellLeft, 0) is blue.
    EXPECT_EQ(At(Shown(*window), g.CellLeft(3), 0), kBlue) << "on the blue mark background";
    window->rbBorderBlack->click();
    EXPECT_EQ(At(Shown(*window), g.CellLeft(3) + 1, 1), 0xFF000000u);
}

} // namespace
} // namespace deckwerktest
