// Fitting pictures to cards: rounding halves to even, the worked examples (a square photo cropped and
// padded, a picture of the card's size copied unchanged, excesses of 5 and 7, "2 cards"), the
// alignment acting on the cropped axis only, the slots beyond 56, and the sharpen after fitting.
#include "CardFitting.h"
#include "EditorModel.h"
#include "GraphicEffects.h"
#include "PictureFit.h"
#include "ProgramFolder.h"
#include "Resample.h"

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

using imaging::ResampleBilinear;
using test::Flat;
using test::Pattern;
using test::Pixel;

constexpr QRgb kPaper = 0xFFFFFFFF;
const QSize kBigPicture(174, 258);

bool Same(const QImage &a, const QImage &b)
{
    // Converting both to RGB32 makes pictures that differ only in pixel format, or in alpha, count
    // as equal.
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

bool AllWhite(const QImage &image, const QRect &rect)
{
    // QRect's bottom() and right() are the last row and column inside, so the loops cover exactly
    // the rectangle.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (Pixel(image, x, y) != kPaper)
                return false;
    return true;
}

TEST(PictureFit, RoundingTakesHalvesToTheEvenNeighbour)
{
    struct Case {
        double value;
        int32_t rounded;
    };
    // 2.4999 and 2.5001 show that only exact halves go to the even neighbour; -0.6 is not a half
    // and rounds to -1.
    for (const Case &c : {Case{2.5, 2}, Case{3.5, 4}, Case{0.5, 0}, Case{1.5, 2}, Case{42.0, 42}, Case{2.4999, 2},
                          Case{2.5001, 3}, Case{-2.5, -2}, Case{-3.5, -4}, Case{-0.6, -1}, Case{30.0000001, 30}})
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(PictureFit, ASquarePhotoIsCroppedToTheMiddleOrPaddedWithWhite)
{
    const QImage photo = Pattern({1000, 1000}, 4);
    // Crop: resampled to 258 x 258, excess 84, offset 42.
    const QImage cropped = FitPicture(photo, kBigPicture, true, Alignment::Centre);
    EXPECT_TRUE(Same(cropped, ResampleBilinear(photo, 258, 258).copy(42, 0, 174, 258)));

    // No crop: 174 x 174 at (0, 42), white above and below.
    const QImage padded = FitPicture(photo, kBigPicture, false, Alignment::Centre);
    ASSERT_EQ(padded.size(), kBigPicture);
    // Of 258 rows, 42 are white above, the photo fills rows 42 to 215, and the remaining 42 from
    // row 216 are white.
    EXPECT_TRUE(AllWhite(padded, QRect(0, 0, 174, 42)));
    EXPECT_TRUE(AllWhite(padded, QRect(0, 216, 174, 42)));
    EXPECT_TRUE(Same(padded.copy(0, 42, 174, 174), ResampleBilinear(photo, 174, 174)));
    // Without crop the alignment plays no part.
    EXPECT_TRUE(Same(FitPicture(photo, kBigPicture, false, Alignment::Top), padded));
}

TEST(PictureFit, APictureOfTheTargetsSizeOrProportionsIsResampledWhole)
{
    const QImage exact = Pattern(kBigPicture, 9);
    for (bool crop : {true, false})
        EXPECT_TRUE(Same(FitPicture(exact, kBigPicture, crop, Alignment::Left), exact)) << "copied unchanged";
    const QImage twice = Pattern({348, 516}, 2);
    // 348 x 516 has the card's proportions, so the whole picture is scaled to 174 x 258 and
    // nothing is cut.
    EXPECT_TRUE(Same(FitPicture(twice, kBigPicture, true, Alignment::Right), ResampleBilinear(twice, 174, 258)));
}

TEST(PictureFit, TheExcessIsCutAtTheChosenSideOfTheCroppedAxisOnly)
{
    // Pictures of the target's height (or width) need no resampling, so the card is a plain window
    // onto them and the offset shows directly.
    struct Case {
        QSize picture;
        Alignment align;
        QPoint offset;
    };
    const Case cases[] = {
        {{179, 258}, Alignment::Centre, {2, 0}}, // excess 5: round(2.5) = 2
        {{181, 258}, Alignment::Centre, {4, 0}}, // excess 7: round(3.5) = 4
        {{181, 258}, Alignment::Left, {0, 0}},
        {{181, 258}, Alignment::Right, {7, 0}},
        {{181, 258}, Alignment::Top, {4, 0}}, // Top and Bottom mean nothing to a wide picture
        {{181, 258}, Alignment::Bottom, {4, 0}},
        {{174, 263}, Alignment::Centre, {0, 2}},
        {{174, 265}, Alignment::Centre, {0, 4}},
        {{174, 265}, Alignment::Top, {0, 0}},
        {{174, 265}, Alignment::Bottom, {0, 7}},
        {{174, 265}, Alignment::Left, {0, 4}}, // nor Left and Right to a tall one
        {{174, 265}, Alignment::Right, {0, 4}},
    };
    for (const Case &c : cases) {
        const QImage picture = Pattern(c.picture, 5);
        // The expected card is the picture itself cut at the listed offset, because no resampling
        // happens at these sizes.
        EXPECT_TRUE(Same(FitPicture(picture, kBigPicture, true, c.align), picture.copy(QRect(c.offset, kBigPicture))))
            << c.picture.width() << " x " << c.picture.height() << ", alignment " << int(c.align);
    }
}

TEST(PictureFit, ATallPictureWithoutCropIsCentredBetweenWhiteSides)
{
    const QImage tall = Pattern({100, 516}, 1); // resampled to 50 x 258 at round(62) = 62
    const QImage card = FitPicture(tall, kBigPicture, false, Alignment::Left);
    // The 124 spare columns split into 62 white on each side, and the picture fills columns 62 to
    // 111.
    EXPECT_TRUE(AllWhite(card, QRect(0, 0, 62, 258)));
    EXPECT_TRUE(AllWhite(card, QRect(112, 0, 62, 258)));
    EXPECT_TRUE(Same(card.copy(62, 0, 50, 258), ResampleBilinear(tall, 50, 258)));
}

TEST(PictureFit, PicturesOfExtremeProportionsCostOnlyTheCard)
{
    // The crop is exactly the window of the whole resampling, without making the whole: a 1 x 100,000
    // picture would otherwise become 174 x 17,400,000 pixels first.
    for (const QSize size : {QSize(3, 600), QSize(400, 3), QSize(7, 1001)}) {
        const QImage picture = Pattern(size, 7);
        const QImage card = FitPicture(picture, kBigPicture, true, Alignment::Centre);
        // Cross-multiplying compares proportions without dividing; equal proportions count as
        // wide.
        const bool wide = size.width() * 258 >= size.height() * 174;
        // For 3 x 600 the test is 774 < 104400, so the picture is tall: the whole is 174 x 34800
        // and the offset is (34800 - 258) / 2 = 17271.
        const QSize whole = wide ? QSize(RoundHalfEven(size.width() * 258.0 / size.height()), 258)
                                 : QSize(174, RoundHalfEven(size.height() * 174.0 / size.width()));
        const QPoint offset = wide ? QPoint(RoundHalfEven((whole.width() - 174) / 2.0), 0)
                                   : QPoint(0, RoundHalfEven((whole.height() - 258) / 2.0));
        EXPECT_TRUE(
            Same(card, ResampleBilinear(picture, whole.width(), whole.height()).copy(QRect(offset, kBigPicture))))
            << size.width() << " x " << size.height();
    }
    QImage needle(1, 100000, QImage::Format_RGB32);
    for (int y = 0; y < needle.height(); ++y)
        needle.setPixel(0, y, qRgb(y % 256, 0, 0));
    const QImage card = FitPicture(needle, kBigPicture, true, Alignment::Top);
    ASSERT_EQ(card.size(), kBigPicture);
    EXPECT_EQ(qRed(card.pixel(0, 0)), 0) << "the needle's top";
    // The needle has a single column, so every row of the card must read the same across its whole
    // width.
    EXPECT_EQ(card.pixel(0, 100), card.pixel(173, 100));
}

class SlotFitting : public ::testing::Test {
protected:
    test::ProgramFolder folder_;
    // folder_ must be declared before model_ because the model is built from its path.
    EditorModel model_{folder_.Path(), CardSize::Big};
};

TEST_F(SlotFitting, TwoCardsSpreadOnePictureOverNeighbouringSlots)
{
    const QImage wide = Pattern({348, 258}, 6);
    LoadScaledCard(model_, wide, 10, {.PieceCount = 2}, "/pictures/wide.jpg");
    // 348 x 258 is exactly two cards, so each slot receives a plain half with no resampling.
    EXPECT_TRUE(Same(model_.Slot(10).Image, wide.copy(0, 0, 174, 258)));
    EXPECT_TRUE(Same(model_.Slot(11).Image, wide.copy(174, 0, 174, 258)));
    EXPECT_EQ(model_.Slot(10).SourceFile, "/pictures/wide.jpg");
    EXPECT_EQ(model_.Slot(11).SourceFile, "/pictures/wide.jpg");
    // Slot 12 lies past the two pieces and must stay empty.
    EXPECT_TRUE(model_.Slot(12).SourceFile.isEmpty());
    EXPECT_EQ(model_.Slot(10).Image.size(), kBigPicture) << "each slot keeps the card's size";
}

TEST_F(SlotFitting, PiecesBeyondTheLastSlotAreDropped)
{
    const QImage wide = Pattern({696, 258}, 8);
    struct Case {
        int32_t first, pieces, filled;
    };
    // Starting at 54 with 4 pieces fills 54, 55 and 56 only; starting at 56 fills just 56, the
    // last slot.
    for (const Case &c : {Case{53, 4, 4}, Case{54, 4, 3}, Case{56, 4, 1}, Case{55, 3, 2}, Case{56, 2, 1}}) {
        // A fresh model for each case keeps slots filled by an earlier case out of the emptiness
        // checks.
        EditorModel model(folder_.Path(), CardSize::Big);
        LoadScaledCard(model, wide, c.first, {.PieceCount = c.pieces}, "w.png");
        // The expected pieces are the picture fitted to the whole span of c.pieces cards and then
        // cut into card-wide strips.
        const QImage fitted = FitPicture(wide, QSize(c.pieces * 174, 258), true, Alignment::Centre);
        for (int32_t k = 0; k < c.filled; ++k)
            EXPECT_TRUE(Same(model.Slot(c.first + k).Image, fitted.copy(k * 174, 0, 174, 258)))
                << "from " << c.first << ", piece " << k;
        for (int32_t s = 0; s < kSlotCount; ++s) {
            if (s < c.first || s >= c.first + c.filled) {
                EXPECT_TRUE(model.Slot(s).SourceFile.isEmpty()) << "from " << c.first << ": slot " << s;
            }
        }
    }
    // A first slot of 57 or -1 writes nothing, not even the pieces that would fall inside 0..56.
    LoadScaledCard(model_, wide, 57, {}, "w.png");
    LoadScaledCard(model_, wide, -1, {}, "w.png");
    for (int32_t s = 0; s < kSlotCount; ++s)
        EXPECT_TRUE(model_.Slot(s).SourceFile.isEmpty()) << "no slot outside 0..56 is written";
}

TEST_F(SlotFitting, TheSharpenAfterFittingWorksOnTheFirstSlotAndCanBeUndone)
{
    const QImage picture = Pattern({400, 300}, 2);
    LoadScaledCard(model_, picture, 20, {.PieceCount = 2, .Sharpen = true}, "p.bmp");
    const QImage fitted = FitPicture(picture, QSize(348, 258), true, Alignment::Centre);
    // The expected first slot is one sharpen pass over the unsharpened first piece.
    TGraphicEffects effects(fitted.copy(0, 0, 174, 258));
    effects.SetPreset(kSharpenPreset);
    effects.Apply();
    EXPECT_TRUE(Same(model_.Slot(20).Image, effects.Result()));
    EXPECT_TRUE(Same(model_.Slot(21).Image, fitted.copy(174, 0, 174, 258))) << "the second piece is not sharpened";
    ASSERT_NE(model_.UndoEffects(), nullptr);
    // The undo step holds the first piece as fitted, before the sharpen.
    EXPECT_TRUE(Same(model_.UndoEffects()->Backup(), fitted.copy(0, 0, 174, 258)));
}

TEST_F(SlotFitting, FitPictureToSlotCopiesACardSizedPictureAndFitsAnyOther)
{
    const QImage card = Pattern(kBigPicture, 3);
    ASSERT_TRUE(FitPictureToSlot(model_, card, 7, {.Sharpen = true}, "card.bmp").Ok());
    // A picture already of the card's size skips both the fit and the sharpen, and so leaves no
    // undo step.
    EXPECT_TRUE(Same(model_.Slot(7).Image, card)) << "1:1, not sharpened";
    EXPECT_EQ(model_.Slot(7).SourceFile, "card.bmp");
    EXPECT_EQ(model_.UndoEffects(), nullptr);

    const QImage photo = Pattern({1000, 1000}, 4);
    ASSERT_TRUE(FitPictureToSlot(model_, photo, 8, {}, "photo.jpg").Ok());
    EXPECT_TRUE(Same(model_.Slot(8).Image, ResampleBilinear(photo, 258, 258).copy(42, 0, 174, 258)));
    EXPECT_EQ(model_.Slot(8).SourceFile, "photo.jpg");

    EXPECT_FALSE(FitPictureToSlot(model_, photo, 57).Ok());
    EXPECT_FALSE(FitPictureToSlot(model_, photo, -1).Ok());
    // An out-of-range slot and a null picture are both refused.
    EXPECT_FALSE(FitPictureToSlot(model_, QImage(), 3).Ok());

    EditorModel small(folder_.Path(), CardSize::Small);
    const QImage smallCard = Pattern({86, 128}, 1);
    ASSERT_TRUE(FitPictureToSlot(small, smallCard, 0).Ok());
    EXPECT_TRUE(Same(small.Slot(0).Image, smallCard));
    // A Big-sized picture is not the Small card's size, so it goes through the fit rather than the
    // 1:1 copy.
    ASSERT_TRUE(FitPictureToSlot(small, card, 1).Ok());
    EXPECT_EQ(small.Slot(1).Image.size(), QSize(86, 128)) << "a Big card's picture is fitted to a Small one";
}

TEST(PictureFit, ShownSizesAndTheMaxVisibleScale)
{
    // Sizes are truncated, not rounded: 999 x 0.3 = 299.7 gives 299.
    EXPECT_EQ(ScaledSize({1001, 999}, 30), QSize(300, 299));
    EXPECT_EQ(ScaledSize({1001, 999}, 100), QSize(1001, 999));
    EXPECT_EQ(ScaledSize({5, 9}, 10), QSize(1, 1)) << "never empty";
    struct Case {
        int32_t visible, height, percent;
    };
    // Per these cases the percent is the share of the height that fits, truncated, kept within
    // 10..100, and a zero height gives 100.
    for (const Case &c : {Case{600, 2000, 30}, Case{600, 300, 100}, Case{600, 10000, 10}, Case{500, 800, 62},
                          Case{1, 200, 10}, Case{0, 0, 100}})
        EXPECT_EQ(MaxVisiblePercent(c.visible, c.height), c.percent) << c.visible << " / " << c.height;
}

TEST(PictureFit, TheCutIsTheInsideOfTheOutlineStretchedOverItsWholeSpan)
{
    QImage shown(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            shown.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 100 + (y / 256) * 10));
    const QRect edges(20, 30, 175, 259); // left 20, top 30, right 195, bottom 289
    // The cut takes the pixels strictly inside the outline: columns 21 to 194 and rows 31 to 288,
    // 174 x 258 in all.
    const QImage cut = CutInsideOutline(shown, edges);
    ASSERT_EQ(cut.size(), QSize(174, 258));
    // Column c shows column 21 + floor((2c + 1) x 173 / 350) of the picture; rows likewise.
    for (int c = 0; c < 174; ++c)
        EXPECT_EQ(Pixel(cut, c, 0), Pixel(shown, 21 + (2 * c + 1) * 173 / 350, 31)) << c;
    for (int r = 0; r < 258; ++r)
        EXPECT_EQ(Pixel(cut, 0, r), Pixel(shown, 21, 31 + (2 * r + 1) * 257 / 518)) << r;
    // The last column reads 21 + 60031 / 350 = 21 + 171 = 192, and the last row is found the same
    // way.
    EXPECT_EQ(Pixel(cut, 173, 257), Pixel(shown, 21 + 347 * 173 / 350, 31 + 515 * 257 / 518));

    // Beyond the picture the cut is white; an outline with nothing inside cuts nothing.
    const QImage beyond = CutInsideOutline(shown, QRect(280, -10, 40, 40));
    // As in the 3 x 3 case below, the cut is one pixel narrower and shorter than the outline's
    // rectangle.
    ASSERT_EQ(beyond.size(), QSize(39, 39));
    EXPECT_EQ(Pixel(beyond, 38, 20), kPaper);
    EXPECT_EQ(Pixel(beyond, 20, 0), kPaper);
    EXPECT_EQ(Pixel(beyond, 0, 20), Pixel(shown, 281, 10));
    // Outlines only 2 wide or 2 tall have no inside, so the result is a null image.
    EXPECT_TRUE(CutInsideOutline(shown, QRect(5, 5, 2, 40)).isNull());
    EXPECT_TRUE(CutInsideOutline(shown, QRect(5, 5, 40, 2)).isNull());
    EXPECT_EQ(CutInsideOutline(shown, QRect(5, 5, 3, 3)).size(), QSize(2, 2));
}

} // namespace
} // namespace deckwerk
