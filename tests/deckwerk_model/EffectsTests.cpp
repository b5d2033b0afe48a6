// Sharpen, undo and flip: the kernel presets, Apply against the rule written out pixel by pixel, the
// worked values (flat grey, a lone black and a lone white pixel, the corner), and the editor's
// sharpen, undo and flip on its slots.
#include "EditorModel.h"
#include "GraphicEffects.h"
#include "ProgramFolder.h"
#include "StripDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace deckwerk {
namespace {

using test::Flat;
using test::Pattern;
using test::Pixel;

// The rule as written, one pixel and one tap at a time.
QImage Reference(const QImage &picture, const std::array<int32_t, 25> &kernel, int32_t divisor)
{
    // A tap outside the 3 x 3 core (row or column 0 or 4 of the 5 x 5 grid) widens the window to 5
    // x 5 once any such weight is non-zero, so a 3 x 3 preset never reads two pixels away.
    int radius = 1;
    for (int i = 0; i < 25; ++i)
        if ((i / 5 == 0 || i / 5 == 4 || i % 5 == 0 || i % 5 == 4) && kernel[i] != 0)
            radius = 2;
    // Working in RGB32 lets pixel() and setPixel() agree on one layout, and qRgb below writes
    // every result pixel opaque, so alpha in the input plays no part.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result = source.copy();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            // Sums are 64-bit so that weights near 2^28 times 255 per channel cannot wrap before
            // the divide.
            int64_t sum[3] = {0, 0, 0};
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Taps that fall off the picture take the centre pixel's own value, not the
                    // nearest edge pixel and not zero.
                    const bool inside = source.valid(x + dx, y + dy);
                    const QRgb p = inside ? source.pixel(x + dx, y + dy) : source.pixel(x, y);
                    // Maps (dx, dy) in -2..2 to the row-major 5 x 5 array whose centre is index
                    // 12, e.g. dx 1, dy -1 gives 12 - 5 + 1 = 8.
                    const int64_t w = kernel[12 + 5 * dy + dx];
                    sum[0] += w * qRed(p), sum[1] += w * qGreen(p), sum[2] += w * qBlue(p);
                }
            int channel[3];
            for (int c = 0; c < 3; ++c)
                channel[c] = static_cast<int>(std::clamp<int64_t>(sum[c] / (divisor == 0 ? 1 : divisor), 0, 255));
            result.setPixel(x, y, qRgb(channel[0], channel[1], channel[2]));
        }
    return result;
}

// Each further pass of Apply works on the previous pass's result, so times 2 sharpens the
// sharpened picture.
QImage Sharpened(const QImage &picture, int times = 1)
{
    TGraphicEffects effects(picture);
    effects.SetPreset(kSharpenPreset);
    for (int i = 0; i < times; ++i)
        effects.Apply();
    QImage out;
    effects.CopyResultTo(out);
    return out;
}

TEST(GraphicEffects, PresetsLoadTheirWeightsAndDivisor)
{
    struct Case {
        // n is the preset number, centre the weight at index 12, sum the total of all 25 weights,
        // and fiveByFive whether any weight on the outer ring is non-zero.
        int32_t n, centre, sum, divisor;
        bool fiveByFive;
    };
    const Case cases[] = {
        {0, 1, 1, 1, false},    {1, 1, 4, 4, false}, {2, 20, 32, 32, false}, {3, 8, 84, 84, true},
        {4, 28, 16, 16, false}, {5, 6, 2, 2, false}, {6, 42, 2, 2, false},   {7, 9, 1, 1, false},
        {8, 1, 1, 1, false},    {9, 1, 1, 1, false}, {10, -8, 0, 1, false},  {11, -33, -1, 1, false},
        {12, 2, 0, 1, false},
    };
    for (const Case &c : cases) {
        TGraphicEffects effects(Flat({3, 3}, kWhite));
        effects.SetPreset(c.n);
        // ring adds absolute values so that positive and negative outer weights cannot cancel to
        // zero.
        int32_t sum = 0, ring = 0;
        for (int i = 0; i < 25; ++i) {
            sum += effects.Kernel[i];
            if (i / 5 == 0 || i / 5 == 4 || i % 5 == 0 || i % 5 == 4)
                ring += std::abs(effects.Kernel[i]);
        }
        EXPECT_EQ(effects.Kernel[12], c.centre) << "preset " << c.n;
        EXPECT_EQ(sum, c.sum) << "preset " << c.n;
        EXPECT_EQ(effects.Divisor, c.divisor) << "preset " << c.n;
        EXPECT_EQ(ring != 0, c.fiveByFive) << "preset " << c.n;
    }
    TGraphicEffects effects(Flat({3, 3}, kWhite));
    // After preset 4, the numbers 13 and -1 are outside the presets and must leave its weights and
    // divisor in place.
    effects.SetPreset(4);
    effects.SetPreset(13);
    effects.SetPreset(-1);
    EXPECT_EQ(effects.Kernel[7], -2) << "another number leaves the kernel";
    EXPECT_EQ(effects.Divisor, 16);
    // The asymmetric ones, weight by weight.
    effects.SetPreset(8);
    // Indices 6 to 18 run from row 1 column 1 to row 3 column 3, so the ring entries 9, 10, 14 and
    // 15 between the inner rows are checked as zero as well.
    EXPECT_EQ(std::vector<int32_t>(effects.Kernel.begin() + 6, effects.Kernel.begin() + 19),
              std::vector<int32_t>({0, -1, 0, 0, 0, -1, 1, 1, 0, 0, 0, 1, 0}));
    effects.SetPreset(12);
    EXPECT_EQ(std::vector<int32_t>(effects.Kernel.begin() + 6, effects.Kernel.begin() + 19),
              std::vector<int32_t>({0, -1, -1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
}

TEST(GraphicEffects, ApplyFollowsTheRuleForEveryPresetAndPictureSize)
{
    // The sizes include a single pixel, pictures narrower or shorter than the 5 x 5 window, and
    // odd widths and heights.
    const QSize sizes[] = {{1, 1}, {2, 3}, {4, 4}, {5, 2}, {7, 5}, {37, 23}, {174, 9}};
    for (int32_t n = 0; n < kPresetCount; ++n)
        for (const QSize size : sizes) {
            const QImage picture = Pattern(size, n);
            TGraphicEffects effects(picture);
            effects.SetPreset(n);
            effects.Apply();
            EXPECT_EQ(effects.Result(), Reference(picture, effects.Kernel, effects.Divisor))
                << "preset " << n << ", " << size.width() << " x " << size.height();
            // Source and Backup both hold the input after one pass; after the second pass Source
            // holds the first result, while Backup is not checked again.
            EXPECT_EQ(effects.Source(), picture) << "Source is the picture the pass read";
            EXPECT_EQ(effects.Backup(), picture);
            // A second pass works on the first one's result.
            const QImage first = effects.Result();
            effects.Apply();
            EXPECT_EQ(effects.Result(), Reference(first, effects.Kernel, effects.Divisor)) << "preset " << n;
            EXPECT_EQ(effects.Source(), first);
        }
}

TEST(GraphicEffects, OwnWeightsAndDivisorsFollowTheRuleToo)
{
    const QImage picture = Pattern({19, 11}, 3);
    struct Case {
        std::array<int32_t, 25> kernel;
        int32_t divisor;
    };
    std::array<int32_t, 25> big{};
    big.fill(0);
    // With the divisor 1 << 28 the quotient lands back in 0..255, so only the 64-bit sum keeps the
    // reference and Apply comparable.
    big[12] = 1 << 28; // sums far beyond 32 bits
    big[0] = -(1 << 28);
    std::array<int32_t, 25> ring{};
    ring[0] = 3, ring[24] = -2, ring[12] = 5;
    std::array<int32_t, 25> zero{};
    // Divisor 0 exercises the fallback to 1, -3 turns positive sums negative so they clamp to 0,
    // and an all-zero kernel must give a black picture.
    const Case cases[] = {{big, 1 << 28}, {ring, 0}, {ring, -3}, {ring, 7}, {zero, 5}};
    for (const Case &c : cases) {
        TGraphicEffects effects(picture);
        effects.Kernel = c.kernel;
        effects.Divisor = c.divisor;
        effects.Apply();
        EXPECT_EQ(effects.Result(), Reference(picture, c.kernel, c.divisor)) << "divisor " << c.divisor;
        EXPECT_EQ(effects.Divisor, c.divisor == 0 ? 1 : c.divisor) << "0 is taken as 1";
    }
}

TEST(GraphicEffects, SharpenKeepsFlatGreyAndClampsLonePixels)
{
    // Flat grey stays unchanged because every tap, inside or out, reads 128 and the weights total
    // the divisor.
    EXPECT_EQ(Sharpened(Flat({9, 7}, qRgb(128, 128, 128))), Flat({9, 7}, qRgb(128, 128, 128)));

    QImage lone = Flat({5, 5}, kWhite);
    lone.setPixel(2, 2, kBlack);
    EXPECT_EQ(Pixel(Sharpened(lone), 2, 2), kBlack) << "(-255 x 12) / 16 = -191.25: limited to 0";
    lone = Flat({5, 5}, kBlack);
    lone.setPixel(2, 2, kWhite);
    EXPECT_EQ(Pixel(Sharpened(lone), 2, 2), kWhite) << "255 x 28 / 16 = 446: limited to 255";
    EXPECT_EQ(Pixel(Sharpened(lone), 2, 1), kBlack) << "a neighbour: -510 / 16, limited to 0";

    // 28 x 130 - 12 x 128 = 2104; 2104 / 16 = 131.5 truncates to 131.
    QImage grey = Flat({3, 3}, qRgb(128, 128, 128));
    grey.setPixel(1, 1, qRgb(130, 130, 130));
    // Only the centre differs, so the eight neighbours contribute -12 x 128 and the centre 28 x
    // 130.
    EXPECT_EQ(Pixel(Sharpened(grey), 1, 1), qRgb(131, 131, 131));
}

TEST(GraphicEffects, AtTheCornerTheWindowsOutsidePixelsAreTheCornerItself)
{
    // Corner c = 100, right r = 90, below b = 80, diagonal d = 70; the five taps outside (weights
    // -1, -2, -1, -2, -1) take c: (28c - 7c - 2r - 2b - d) / 16 = 1690 / 16 = 105. (Repeating the
    // edge would give 101, zeros outside 149.)
    QImage picture = Flat({4, 4}, qRgb(10, 10, 10));
    picture.setPixel(0, 0, qRgb(100, 100, 100));
    picture.setPixel(1, 0, qRgb(90, 90, 90));
    picture.setPixel(0, 1, qRgb(80, 80, 80));
    picture.setPixel(1, 1, qRgb(70, 70, 70));
    EXPECT_EQ(Pixel(Sharpened(picture), 0, 0), qRgb(105, 105, 105));
}

// Each slot gets its own pattern so that a picture written into the wrong slot shows as a
// mismatch.
class Undo : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int32_t s = 0; s < kSlotCount; ++s)
            model.Slot(s).Image = Pattern({174, 258}, s);
        // RefreshCards draws the slots into the strip, which the strip comparisons below rely on.
        ASSERT_TRUE(model.RefreshCards().Ok());
    }
    // A left click at slot x 177 + 20 lands inside that slot's card, which the later strip copies
    // place at x = slot x 177 + 2, y = 2.
    void Select(int32_t slot) { ASSERT_TRUE(model.StripMouseDown(slot * 177 + 20, MouseButton::Left).Ok()); }

    test::ProgramFolder folder;
    // The model is built from folder's path, so folder must be declared first to be constructed
    // first.
    EditorModel model{folder.Path(), CardSize::Big};
};

TEST_F(Undo, SharpenTwiceThenUndoShowsTheFirstSharpen)
{
    const QImage original = model.Slot(7).Image;
    Select(7);
    EXPECT_EQ(model.Sharpen(), std::nullopt);
    const QImage once = model.Slot(7).Image;
    EXPECT_EQ(once, Sharpened(original));
    EXPECT_EQ(model.Strip().copy(7 * 177 + 2, 2, 174, 258), once) << "the strip shows the sharpened card";
    EXPECT_EQ(model.Sharpen(), std::nullopt);
    EXPECT_EQ(model.Slot(7).Image, Sharpened(once));
    // The second sharpen replaced the first one's undo step rather than stacking on it.
    EXPECT_EQ(model.UndoStack().count(), 1) << "one step kept: the older sharpen is gone";

    EXPECT_EQ(model.Undo(), std::nullopt);
    EXPECT_EQ(model.Slot(7).Image, once);
    EXPECT_EQ(model.Strip().copy(7 * 177 + 2, 2, 174, 258), once);
    // Undo does not consume its step: the backup is still the picture before the latest sharpen,
    // so repeating it writes the same picture.
    EXPECT_EQ(model.Undo(), std::nullopt) << "undo may be repeated";
    EXPECT_EQ(model.Slot(7).Image, once) << "but goes back one sharpen only";
    ASSERT_NE(model.UndoEffects(), nullptr);
    EXPECT_EQ(model.UndoEffects()->Backup(), once);
}

TEST_F(Undo, WritesIntoTheSlotSelectedNow)
{
    const QImage seven = model.Slot(7).Image, nine = model.Slot(9).Image;
    Select(7);
    ASSERT_EQ(model.Sharpen(), std::nullopt);
    Select(9);
    EXPECT_EQ(model.Undo(), std::nullopt);
    // Undo holds a picture, not a slot number, so it lands in whichever slot is selected when Undo
    // is called.
    EXPECT_EQ(model.Slot(9).Image, seven) << "slot 9 receives slot 7's picture from before the sharpen";
    EXPECT_EQ(model.Slot(7).Image, Sharpened(seven)) << "slot 7 stays sharpened";
    EXPECT_NE(model.Slot(9).Image, nine);
    Select(11);
    EXPECT_EQ(model.Undo(), std::nullopt);
    EXPECT_EQ(model.Slot(11).Image, seven) << "and again into the next one";
}

TEST_F(Undo, RefusesWithoutInformationOrSelectionAndWritesNoSlot)
{
    Select(4);
    // Before any sharpen there is no step to undo, so Undo answers with a warning rather than
    // writing anything.
    EXPECT_EQ(model.Undo(), NoUndoMessage());
    EXPECT_EQ(model.Undo()->Text, "There is no undo information!");
    EXPECT_EQ(model.Undo()->MessageCaption, Caption::Warning);
    ASSERT_EQ(model.Sharpen(), std::nullopt);

    // The right click at x 0 leaves no card selected, as the message from the next Undo shows.
    ASSERT_TRUE(model.StripMouseDown(0, MouseButton::Right).Ok());
    std::array<QImage, kSlotCount> before;
    for (int32_t s = 0; s < kSlotCount; ++s)
        before[s] = model.Slot(s).Image;
    const QImage strip = model.Strip();
    const Outcome outcome = model.Undo();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->Text, "Please select a card!");
    EXPECT_EQ(outcome->MessageCaption, Caption::Message);
    for (int32_t s = 0; s < kSlotCount; ++s)
        EXPECT_EQ(model.Slot(s).Image, before[s]) << "slot " << s;
    // Refusing for lack of a selection also leaves the drawn strip untouched.
    EXPECT_EQ(model.Strip(), strip);

    EXPECT_EQ(model.Sharpen(), SelectCardMessage());
    // Sharpen and Flipcard refuse in the same way when no card is selected.
    EXPECT_EQ(model.Flipcard(), SelectCardMessage());
}

TEST_F(Undo, KeepsItsInformationOverACardSizeChangeButGivesItOnlyToCardsOfItsSize)
{
    Select(3);
    const QImage three = model.Slot(3).Image;
    ASSERT_EQ(model.Sharpen(), std::nullopt);
    ASSERT_TRUE(model.SetCardSize(CardSize::Small));
    Select(3);
    // The step holds a Big picture, so in Small mode Undo refuses and the slot keeps its Small
    // size.
    EXPECT_EQ(model.Undo(), NoUndoMessage());
    EXPECT_EQ(model.Slot(3).Image.size(), QSize(86, 128)) << "no Big picture in a Small slot";
    ASSERT_TRUE(model.SetCardSize(CardSize::Big));
    ASSERT_TRUE(model.StripMouseDown(3 * 177 + 20, MouseButton::Left).Ok());
    // Returning to Big makes the same step usable again, so it survived both size changes.
    EXPECT_EQ(model.Undo(), std::nullopt);
    EXPECT_EQ(model.Slot(3).Image, three);
}

TEST_F(Undo, FlipTwiceGivesThePictureBackAndLeavesTheUndoInformation)
{
    const QImage original = model.Slot(5).Image;
    Select(5);
    ASSERT_EQ(model.Sharpen(), std::nullopt);
    const QImage sharp = model.Slot(5).Image;
    EXPECT_EQ(model.Flipcard(), std::nullopt);
    const QImage &flipped = model.Slot(5).Image;
    // The sampled columns include both edges and the pair 86 and 87 around the middle of the even
    // width 174, each checked against its mirror 173 - x.
    for (const int y : {0, 100, 257})
        for (const int x : {0, 1, 86, 87, 173})
            EXPECT_EQ(Pixel(flipped, x, y), Pixel(sharp, 173 - x, y)) << x << ", " << y;
    EXPECT_EQ(model.Strip().copy(5 * 177 + 2, 2, 174, 258), flipped);
    EXPECT_EQ(model.Flipcard(), std::nullopt);
    EXPECT_EQ(model.Slot(5).Image, sharp);
    // The flips left the undo step alone, so Undo returns the picture from before the sharpen, not
    // the sharpened one.
    EXPECT_EQ(model.Undo(), std::nullopt);
    EXPECT_EQ(model.Slot(5).Image, original);
}

TEST(Flip, KeepsTheMiddleColumnOfAnOddWidth)
{
    test::ProgramFolder folder;
    EditorModel model(folder.Path(), CardSize::Small);
    QImage picture = Pattern({86, 128}, 1);
    // A 5-pixel-wide slice puts column 2 in the middle, where 4 - x maps it onto itself.
    model.Slot(0).Image = picture.copy(0, 0, 5, 128);
    // FlipCard takes a slot number and works without a selection, unlike Flipcard.
    model.FlipCard(0);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(Pixel(model.Slot(0).Image, x, 10), Pixel(picture, 4 - x, 10));
}

} // namespace
} // namespace deckwerk
