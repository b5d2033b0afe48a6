// The editor's picture and its cuts: opening (by content, the scale, "Scale to Max Visible", nothing
// changed by a picture that fails), Prev and Next over the folder in name order, CropToCard with and
// without a selection, "Select Next", and OpenToCard(s) from a slot, through a suit, and past the end.
#include "EditorModel.h"
#include "GraphicEffects.h"
#include "PictureCutter.h"
#include "PictureFiles.h"
#include "ProgramFolder.h"
#include "Resample.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace deckwerk {
namespace {

using imaging::ResampleBilinear;
using test::Pattern;

// The picture inside a Big card: the card's 176 × 260 less a one-pixel frame on each side, as the
// copies at (1, 1) below read it.
const QSize kBigPicture(174, 258);

// Sizes must match, and pixels are compared after converting both to RGB32, so a difference only
// in image format does not count.
bool Same(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class Cutting : public ::testing::Test {
protected:
    // `picture` as a lossless file of `name` (PNG bytes whatever the name says).
    QString Write(const QString &name, const QImage &picture)
    {
        const QString path = QDir(pictures_.path()).filePath(name);
        test::WriteFile(path, test::PngBytes(picture));
        return path;
    }
    // Writes raw bytes, for files that are meant to be broken or to hold a given encoding.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(pictures_.path()).filePath(name);
        test::WriteFile(path, bytes);
        return path;
    }
    PictureCutter &Cutter() { return model_.Cutter(); }
    // Moves to the start before pressing, then drags to the end; an end with y = 0 still gives an
    // 88 × 130 outline from (40, 50), so the outline's height follows its width at the card's 176
    // : 260 ratio.
    void Draw(QPoint from, QPoint to, int32_t pieces = 1)
    {
        Cutter().MouseMove(from, pieces);
        Cutter().MouseDown(from, MouseButton::Left);
        Cutter().MouseMove(to, pieces);
        Cutter().MouseUp();
    }

    // folder_ is declared before model_, so the program folder exists when model_ is built in it;
    // pictures_ is a separate folder for the files opened.
    test::ProgramFolder folder_;
    QTemporaryDir pictures_;
    EditorModel model_{folder_.Path(), CardSize::Big};
};

TEST_F(Cutting, APictureIsShownAtTheScaleOrFittedToTheVisibleHeight)
{
    const QImage picture = Pattern({1000, 2000}, 1);
    const QString path = Write("tall.png", picture);
    // std::nullopt as the visible height keeps the current scale, 100 % at first.
    ASSERT_EQ(Cutter().LoadImage(path, std::nullopt), std::nullopt);
    EXPECT_TRUE(Same(Cutter().LoadedPicture(), picture));
    // The same cache key shows that at 100 % the shown picture is the loaded one itself, not a
    // resampled copy.
    EXPECT_EQ(Cutter().Shown().cacheKey(), Cutter().LoadedPicture().cacheKey()) << "at 100 % it is the picture";
    EXPECT_EQ(Cutter().PictureFile(), path);

    // At 50 % the shown picture is the bilinear resample to 500 × 1000.
    Cutter().ScalePicture(50);
    EXPECT_TRUE(Same(Cutter().Shown(), ResampleBilinear(picture, 500, 1000)));
    EXPECT_TRUE(Same(Cutter().LoadedPicture(), picture)) << "the full picture stays";

    // "Scale to Max Visible": 600 / 2000 = 30 %; a picture 300 high would need 200 %, limited to 100.
    ASSERT_EQ(Cutter().LoadImage(path, 600), std::nullopt);
    EXPECT_EQ(Cutter().Percent(), 30);
    EXPECT_EQ(Cutter().Shown().size(), QSize(300, 600));
    ASSERT_EQ(Cutter().LoadImage(Write("low.png", Pattern({400, 300}, 2)), 600), std::nullopt);
    EXPECT_EQ(Cutter().Percent(), 100);
    EXPECT_EQ(Cutter().Shown().size(), QSize(400, 300));
    ASSERT_EQ(Cutter().LoadImage(path, std::nullopt), std::nullopt);
    EXPECT_EQ(Cutter().Shown().size(), QSize(1000, 2000)) << "the scale last set stays";
}

TEST_F(Cutting, APictureThatCannotBeOpenedChangesNothing)
{
    const QString good = Write("good.png", Pattern({300, 200}, 3));
    ASSERT_EQ(Cutter().LoadImage(good, std::nullopt), std::nullopt);
    Draw(QPoint(10, 10), QPoint(98, 0));
    // Bytes that do not decode as a picture, under the name bad.jpg.
    const QString bad = Write("bad.jpg", QByteArray("\xFF\xD8\xFF\xE0 and then nothing", 20));
    // The failed load must leave the previous picture and its file name in place.
    const Outcome failed = Cutter().LoadImage(bad, std::nullopt);
    ASSERT_TRUE(failed.has_value());
    // A failure to open is reported with the Error caption and a text that starts with the path in
    // native separators.
    EXPECT_EQ(failed->MessageCaption, Caption::Error);
    EXPECT_TRUE(failed->Text.startsWith("The picture " + QDir::toNativeSeparators(bad) + " could not be opened."))
        << failed->Text.toStdString();
    EXPECT_EQ(Cutter().PictureFile(), good) << "a slot cut now still names the picture it comes from";
    EXPECT_TRUE(Same(Cutter().LoadedPicture(), Pattern({300, 200}, 3)));

    // A slot cut after the failure names the picture that is shown.
    model_.SelectCard(4);
    // The cut records good.png, the picture still shown, as slot 4's source.
    ASSERT_EQ(Cutter().CropToCard({}), std::nullopt);
    EXPECT_EQ(model_.Slot(4).SourceFile, good);
}

TEST_F(Cutting, PrevAndNextStepThroughTheFolderInNameOrder)
{
    // Mixed case in names and extensions: A.jpg sorts before b.JPG, and the JPG and jpg files form
    // one list.
    const QString b = Write("b.JPG", Pattern({20, 20}, 2));
    const QString a = Write("A.jpg", Pattern({20, 20}, 1));
    const QString c = Write("c.jpg", Pattern({20, 20}, 3));
    // d.bmp and e.jpeg are other kinds and stay out of the list opened from b.JPG; .jpeg counts as
    // a kind apart from .jpg.
    Write("d.bmp", Pattern({20, 20}, 4));
    Write("e.jpeg", Pattern({20, 20}, 5));

    // Before any Open there is no folder list to step through.
    EXPECT_EQ(Cutter().Next(std::nullopt), (EditorMessage{kNoPictureListText, Caption::Message}));
    EXPECT_EQ(Cutter().Prev(std::nullopt), (EditorMessage{kNoPictureListText, Caption::Message}));

    // Open also lists the folder; b.JPG sits at index 1 between A.jpg and c.jpg.
    ASSERT_EQ(Cutter().Open(b, std::nullopt), std::nullopt);
    ASSERT_TRUE(Cutter().PictureList().has_value());
    EXPECT_EQ(*Cutter().PictureList(), (QStringList{a, b, c})) << "the other kinds stay out";
    EXPECT_EQ(Cutter().PictureIndex(), 1);

    ASSERT_EQ(Cutter().Next(std::nullopt), std::nullopt);
    EXPECT_EQ(Cutter().PictureFile(), c);
    EXPECT_TRUE(Same(Cutter().LoadedPicture(), Pattern({20, 20}, 3)));
    // At either end the message comes back and the shown file stays where it was.
    EXPECT_EQ(Cutter().Next(std::nullopt), (EditorMessage{kLastImageText, Caption::Message}));
    EXPECT_EQ(Cutter().PictureFile(), c);
    ASSERT_EQ(Cutter().Prev(std::nullopt), std::nullopt);
    ASSERT_EQ(Cutter().Prev(std::nullopt), std::nullopt);
    EXPECT_EQ(Cutter().PictureFile(), a);
    EXPECT_EQ(Cutter().Prev(std::nullopt), (EditorMessage{kFirstImageText, Caption::Message}));

    // Another kind of picture lists its own kind.
    ASSERT_EQ(Cutter().Open(QDir(pictures_.path()).filePath("e.jpeg"), std::nullopt), std::nullopt);
    EXPECT_EQ(Cutter().PictureList()->size(), 1);
    EXPECT_EQ(Cutter().Next(std::nullopt), (EditorMessage{kLastImageText, Caption::Message}));
}

TEST_F(Cutting, NextSkipsPastAPictureThatCannotBeOpened)
{
    const QString first = Write("1.bmp", test::BmpBytes(Pattern({10, 10}, 1)));
    // 2.bmp holds bytes that do not decode.
    const QString broken = Write("2.bmp", QByteArray("BM broken"));
    const QString third = Write("3.bmp", test::BmpBytes(Pattern({10, 10}, 3)));
    ASSERT_EQ(Cutter().Open(first, std::nullopt), std::nullopt);
    // The first Next fails on 2.bmp and keeps 1.bmp shown; the second Next gets past 2.bmp and
    // lands on 3.bmp at index 2.
    EXPECT_TRUE(Cutter().Next(std::nullopt).has_value());
    EXPECT_EQ(Cutter().PictureFile(), first);
    ASSERT_EQ(Cutter().Next(std::nullopt), std::nullopt);
    EXPECT_EQ(Cutter().PictureFile(), third);
    EXPECT_EQ(Cutter().PictureIndex(), 2);
}

TEST_F(Cutting, CropToCardNeedsACardAndAPicture)
{
    // The selected card is checked before the picture: with neither, the card message comes first.
    EXPECT_EQ(Cutter().CropToCard({}), SelectCardMessage());
    model_.SelectCard(3);
    // A refused cut records no source file.
    EXPECT_EQ(Cutter().CropToCard({}), (EditorMessage{kNoPictureText, Caption::Warning}));
    EXPECT_TRUE(model_.Slot(3).SourceFile.isEmpty());
}

TEST_F(Cutting, CropToCardCutsTheInsideOfTheSelection)
{
    const QImage picture = Pattern({600, 500}, 6);
    const QString path = Write("photo.png", picture);
    ASSERT_EQ(Cutter().LoadImage(path, std::nullopt), std::nullopt);
    model_.SelectCard(12);
    Draw(QPoint(40, 50), QPoint(128, 0)); // 88 wide, 130 high
    const QRect edges = Cutter().Selection().Edges();
    ASSERT_EQ(edges, QRect(40, 50, 88, 130));
    // "Crop" unchecked: a selection crops all the same.
    ASSERT_EQ(Cutter().CropToCard({.Fit = {.Crop = false}}), std::nullopt);
    // Even with Crop off, the cut inside the outline is fitted to 174 × 258 with cropping,
    // centred.
    EXPECT_TRUE(Same(model_.Slot(12).Image,
                     FitPicture(CutInsideOutline(picture, edges), kBigPicture, true, Alignment::Centre)));
    EXPECT_EQ(model_.Slot(12).SourceFile, path);
    EXPECT_EQ(model_.SelectedCard(), 12);
    // Inside the one-pixel frame, the saved card shows the new picture at once.
    EXPECT_TRUE(Same(model_.SavedCard(12).copy(1, 1, 174, 258), model_.Slot(12).Image)) << "the strip shows it";

    // An outline of 175 x 259 cuts exactly a card's picture, which goes in as it is.
    Cutter().Selection().Left = 300, Cutter().Selection().Top = 200;
    Cutter().Selection().Right = 475, Cutter().Selection().Bottom = 459;
    ASSERT_EQ(Cutter().CropToCard({}), std::nullopt);
    // No FitPicture in the expected image: the cut goes in unscaled.
    EXPECT_TRUE(Same(model_.Slot(12).Image, CutInsideOutline(picture, QRect(300, 200, 175, 259))));

    // Corners the wrong way round cut the same rectangle.
    std::swap(Cutter().Selection().Left, Cutter().Selection().Right);
    std::swap(Cutter().Selection().Top, Cutter().Selection().Bottom);
    // Blackening the slot first means a cut that did nothing would fail the check.
    model_.Slot(12).Image.fill(Qt::black);
    ASSERT_EQ(Cutter().CropToCard({}), std::nullopt);
    EXPECT_TRUE(Same(model_.Slot(12).Image, CutInsideOutline(picture, QRect(300, 200, 175, 259))));

    // A selection with nothing inside its outline cuts nothing.
    Draw(QPoint(10, 10), QPoint(12, 0));
    ASSERT_TRUE(Cutter().Selection().Visible());
    model_.Slot(12).Image.fill(Qt::black);
    EXPECT_EQ(Cutter().CropToCard({}), (EditorMessage{kSelectionTooSmallText, Caption::Message}));
    EXPECT_EQ(model_.Slot(12).Image.pixel(5, 5), qRgb(0, 0, 0));
}

TEST_F(Cutting, CropToCardWithoutASelectionFitsTheWholeShownPicture)
{
    const QImage picture = Pattern({1000, 1000}, 2);
    ASSERT_EQ(Cutter().LoadImage(Write("square.png", picture), std::nullopt), std::nullopt);
    // Without a selection the cut works from the picture as shown, here the 500 × 500 resample at
    // 50 %, not the 1000 × 1000 original.
    Cutter().ScalePicture(50);
    model_.SelectCard(1);
    struct Case {
        bool crop;
        QImage expected;
    };
    const QImage shown = ResampleBilinear(picture, 500, 500);
    for (const Case &c : {Case{true, FitPicture(shown, kBigPicture, true, Alignment::Centre)},
                          Case{false, FitPicture(shown, kBigPicture, false, Alignment::Centre)}}) {
        ASSERT_EQ(Cutter().CropToCard({.Fit = {.Crop = c.crop}}), std::nullopt);
        EXPECT_TRUE(Same(model_.Slot(1).Image, c.expected)) << "crop " << c.crop << ": from the picture at 50 %";
    }
    // The last case fits without cropping: a square fitted into the taller 174 × 258 leaves white
    // bands above and below, so corner (0, 0) is padding.
    EXPECT_EQ(model_.Slot(1).Image.pixel(0, 0), qRgb(255, 255, 255)) << "padded";

    // "2 cards": the shown picture spread over slots 1 and 2.
    ASSERT_EQ(Cutter().CropToCard({.Fit = {.PieceCount = 2}}), std::nullopt);
    // Two pieces fit the shown picture to 348 × 258, two slots wide, which is split at x = 174
    // into slots 1 and 2.
    const QImage both = FitPicture(shown, QSize(348, 258), true, Alignment::Centre);
    EXPECT_TRUE(Same(model_.Slot(1).Image, both.copy(0, 0, 174, 258)));
    EXPECT_TRUE(Same(model_.Slot(2).Image, both.copy(174, 0, 174, 258)));
}

TEST_F(Cutting, SelectNextMovesOnButNeverPastTheLastSlot)
{
    ASSERT_EQ(Cutter().LoadImage(Write("p.png", Pattern({200, 300}, 1)), std::nullopt), std::nullopt);
    struct Case {
        int32_t from;
        bool selectNext;
        int32_t after;
    };
    // From 5, SelectNext moves to 6 and without it the selection stays; from 55 it moves to 56,
    // and at 56, the last slot, it stays.
    for (const Case &c : {Case{5, true, 6}, Case{5, false, 5}, Case{55, true, 56}, Case{56, true, 56}}) {
        model_.SelectCard(c.from);
        ASSERT_EQ(Cutter().CropToCard({.SelectNext = c.selectNext}), std::nullopt);
        EXPECT_EQ(model_.SelectedCard(), c.after) << c.from;
        // Each cut is recorded in the slot it started from.
        EXPECT_FALSE(model_.Slot(c.from).SourceFile.isEmpty()) << c.from;
    }
    // The old mark is taken away, the new one drawn.
    model_.SelectCard(9);
    ASSERT_EQ(Cutter().CropToCard({.SelectNext = true}), std::nullopt);
    const CardGeometry &g = model_.Geometry();
    // Row 0 of the strip shows the mark: white again over slot 9, red just right of slot 10's
    // card.
    EXPECT_EQ(model_.Strip().pixel(g.CellLeft(9), 0), qRgb(255, 255, 255));
    EXPECT_EQ(model_.Strip().pixel(g.CellLeft(10) + g.CardWidth + 1, 0), qRgb(255, 0, 0));
}

class OpenToCards : public Cutting {
protected:
    // `count` files 01.png, 02.png, ..., each a card's picture of its own; written in reverse order.
    QStringList Files(int count)
    {
        // Written from the highest number down, so the list comes in reverse name order.
        QStringList files;
        for (int i = count; i >= 1; --i)
            files << Write(QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0')), Pattern(kBigPicture, i));
        return files;
    }
    static QString Name(const TCard &card) { return QFileInfo(card.SourceFile).fileName(); }
};

TEST_F(OpenToCards, NineFilesFromSlot50FillTheLastSevenSlots)
{
    model_.SelectCard(50);
    // Nine files from slot 50 meet only seven slots, 50 to 56: 01.png to 07.png go in, while
    // 08.png and 09.png are not used.
    ASSERT_EQ(Cutter().OpenToCards(Files(9), {}), std::nullopt);
    for (int32_t s = 50; s <= 56; ++s) {
        const int file = s - 49; // in name order, whatever order the dialog gave them
        EXPECT_TRUE(Same(model_.Slot(s).Image, Pattern(kBigPicture, file))) << s;
        EXPECT_EQ(Name(model_.Slot(s)), QStringLiteral("%1.png").arg(file, 2, 10, QLatin1Char('0'))) << s;
    }
    EXPECT_TRUE(model_.Slot(49).SourceFile.isEmpty());
    // The cutter ends up showing the last file used, 07.png.
    EXPECT_EQ(Cutter().PictureFile(), QDir(pictures_.path()).filePath("07.png"));
    EXPECT_TRUE(Same(model_.SavedCard(56).copy(1, 1, 174, 258), Pattern(kBigPicture, 7))) << "the strip shows them";
}

TEST_F(OpenToCards, WithoutASelectedCardTheyStartAtTheBack)
{
    const QImage photo = Pattern({1000, 1000}, 4);
    // b.jpg is given first, but name order puts a.png into slot 0 and b.jpg into slot 1.
    const QStringList files{Write("b.jpg", test::JpegBytes(photo)), Write("a.png", photo)};
    ASSERT_EQ(Cutter().OpenToCards(files, {}), std::nullopt);
    EXPECT_EQ(Name(model_.Slot(0)), "a.png");
    // The 1000 × 1000 photo is scaled to 258 × 258 to fill the height, then (258 − 174) / 2 = 42
    // columns are cut from the left to centre it.
    EXPECT_TRUE(Same(model_.Slot(0).Image, ResampleBilinear(photo, 258, 258).copy(42, 0, 174, 258)));
    EXPECT_EQ(Name(model_.Slot(1)), "b.jpg");
}

TEST_F(OpenToCards, SuiteCardsStepThroughTheRanksOfOneSuit)
{
    struct Case {
        int32_t selected;
        int files;
        std::vector<int32_t> filled;
    };
    // Suit steps go 4 slots at a time: from 2 the three files fill 2, 6 and 10; from 44 five files
    // stop after 52; from 49 the next step, 53, is past 52, so only one file is used.
    for (const Case &c : {Case{49, 3, {49}}, Case{2, 3, {2, 6, 10}}, Case{44, 5, {44, 48, 52}}}) {
        // A fresh model for each case, so slots filled by one case don't count in the next.
        EditorModel model(folder_.Path(), CardSize::Big);
        model.SelectCard(c.selected);
        ASSERT_EQ(model.Cutter().OpenToCards(Files(c.files), {.SuiteCards = true}), std::nullopt);
        std::vector<int32_t> filled;
        for (int32_t s = 0; s < kSlotCount; ++s)
            if (!model.Slot(s).SourceFile.isEmpty())
                filled.push_back(s);
        EXPECT_EQ(filled, c.filled) << "from " << c.selected;
    }
    // Slots -1 (none), 0, 53 and 56 are not suit cards: both the check and the run refuse them,
    // while the same slots pass the check without SuiteCards.
    for (int32_t selected : {-1, 0, 53, 56}) {
        model_.SelectCard(selected);
        EXPECT_EQ(Cutter().CheckOpenToCards({.SuiteCards = true}),
                  (EditorMessage{kSelectSuitecardText, Caption::Message}));
        EXPECT_EQ(Cutter().OpenToCards(Files(1), {.SuiteCards = true}),
                  (EditorMessage{kSelectSuitecardText, Caption::Message}));
        EXPECT_EQ(Cutter().CheckOpenToCards({}), std::nullopt);
    }
    for (const TCard &card : model_.Slots())
        EXPECT_TRUE(card.SourceFile.isEmpty());
}

TEST_F(OpenToCards, AFileThatCannotBeOpenedEndsTheRunAndKeepsWhatCameBefore)
{
    QStringList files = Files(2);
    // 03.png holds bytes that do not decode; 04.png after it is good but must not be reached.
    files << Write("03.png", QByteArray("\x89PNG\r\n\x1A\n broken", 15)) << Write("04.png", Pattern(kBigPicture, 4));
    model_.SelectCard(10);
    const Outcome outcome = Cutter().OpenToCards(files, {});
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->MessageCaption, Caption::Error);
    EXPECT_TRUE(outcome->Text.contains("03.png")) << outcome->Text.toStdString();
    // Slots 10 and 11 keep the files opened before the failure; 12 and 13 stay empty.
    EXPECT_EQ(Name(model_.Slot(10)), "01.png");
    EXPECT_EQ(Name(model_.Slot(11)), "02.png");
    EXPECT_TRUE(model_.Slot(12).SourceFile.isEmpty());
    EXPECT_TRUE(model_.Slot(13).SourceFile.isEmpty());
    EXPECT_TRUE(Same(model_.SavedCard(11).copy(1, 1, 174, 258), Pattern(kBigPicture, 2))) << "shown all the same";
}

TEST_F(OpenToCards, PiecesAlignmentAndSharpenApplyToEachFile)
{
    const QImage wide = Pattern({800, 258}, 3);
    const QStringList files{Write("1.png", wide), Write("2.png", wide)};
    model_.SelectCard(20);
    // Two pieces, right-aligned and sharpened, for each of two 800 × 258 files.
    const CutOptions options{.Fit = {.PieceCount = 2, .Align = Alignment::Right, .Sharpen = true}};
    ASSERT_EQ(Cutter().OpenToCards(files, options), std::nullopt);
    // The fit that each file's two pieces are cut from, before sharpening.
    const QImage fitted = FitPicture(wide, QSize(348, 258), true, Alignment::Right);
    // File 1 into slots 20 and 21, file 2 into 21 and 22: the later file wins slot 21.
    EXPECT_EQ(Name(model_.Slot(20)), "1.png");
    EXPECT_EQ(Name(model_.Slot(21)), "2.png");
    EXPECT_EQ(Name(model_.Slot(22)), "2.png");
    EXPECT_TRUE(Same(model_.Slot(22).Image, fitted.copy(174, 0, 174, 258)));
    // UndoEffects holds the unsharpened left piece of the last file, the one that went into slot
    // 21.
    ASSERT_NE(model_.UndoEffects(), nullptr);
    EXPECT_TRUE(Same(model_.UndoEffects()->Backup(), fitted.copy(0, 0, 174, 258))) << "the last file's sharpen";
    EXPECT_FALSE(Same(model_.Slot(21).Image, fitted.copy(0, 0, 174, 258))) << "slot 21 is sharpened";
}

TEST_F(Cutting, AnotherCardSizeTakesTheSelectionAway)
{
    ASSERT_EQ(Cutter().LoadImage(Write("p.png", Pattern({300, 300}, 1)), std::nullopt), std::nullopt);
    Draw(QPoint(10, 10), QPoint(98, 0));
    ASSERT_TRUE(Cutter().Selection().Visible());
    // Switching to Small cards hides the outline drawn for Big cards.
    model_.SetCardSize(CardSize::Small);
    EXPECT_FALSE(Cutter().Selection().Visible());
    EXPECT_FALSE(Cutter().LoadedPicture().isNull()) << "the picture stays";
}

} // namespace
} // namespace deckwerk
