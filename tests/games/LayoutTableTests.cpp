// Fitting a dealt game to the window with a real cardset: the rescale of every image as drawn, the
// origin and the placement of the rows.
#include "CardPictures.h"
#include "Cardset.h"
#include "GameStart.h"
#include "GameTable.h"
#include "GamesSupport.h"
#include "Klondike.h"
#include "Layout.h"
#include "Numbers.h"

using namespace tablino;
using namespace tablino::klondike;
using namespace gamestest;

namespace {

// Height taken off the client area for the status bar: a 540-pixel client leaves 520 pixels for
// the table.
constexpr int32_t kStatusBar = 20;

// Each test starts from a freshly dealt Klondike on the cardset that CardsetTest loads, in a
// headless window that LayOut resizes before fitting.
class LayoutTableTest : public CardsetTest {
protected:
    void SetUp() override
    {
        CardsetTest::SetUp();
        Deal(table_, "KLONDIKE"); // fan 11, gap 2: 724 × 400 units
    }
    void LayOut(QSize client)
    {
        // The resize comes first because LayoutTable fits the game to the window's current client
        // size.
        window_.Resize(client);
        LayoutTable(table_, kStatusBar, window_);
    }
    // Every image the rescale touches or remakes, as the window draws it.
    std::vector<const QImage *> AllImages()
    {
        std::vector<const QImage *> images;
        // Cards 1 to 52, each foundation placeholder, the back and the empty and blocked pictures
        // are each looked up through Drawn, so the sizes checked are those of the window's scaled
        // copies, not of the table's own pictures.
        for (int32_t n = 1; n <= 52; ++n)
            images.push_back(&Drawn(table_.DeckImages[n]));
        for (int32_t kind = kFirstFoundation; kind <= kLastFoundation; ++kind)
            images.push_back(&Drawn(table_.FoundationImages[kind]));
        for (const QImage *image : std::initializer_list<const QImage *>{&table_.BackImage, &table_.EmptyImageAmiga,
                                                                         &table_.EmptyImage, &table_.BlockedImage})
            images.push_back(&Drawn(*image));
        return images;
    }
    // The picture the window draws for one of the table's pictures.
    const QImage &Drawn(const QImage &picture) { return window_.Pictures().Ready(table_, picture); }
    // The natural pictures of a table with the same cardset, never laid out.
    void ExpectNaturalPictures()
    {
        // A second table loaded from the same file gives the reference pictures, since laying out
        // and drawing must leave the tested table's pictures untouched.
        TCardtable natural;
        ASSERT_TRUE(LoadCardset(natural, nullptr, cardsetPath_));
        for (int32_t n = 1; n <= 52; ++n)
            ASSERT_EQ(table_.DeckImages[n], natural.DeckImages[n]) << "card " << n;
        for (int32_t kind = kFirstFoundation; kind <= kLastFoundation; ++kind)
            ASSERT_EQ(table_.FoundationImages[kind], natural.FoundationImages[kind]) << "placeholder " << kind;
        EXPECT_EQ(table_.BackImage, natural.BackImage);
        EXPECT_EQ(table_.EmptyImageAmiga, natural.EmptyImageAmiga);
    }

    HeadlessWindow window_{QSize(1000, 540)};
};

TEST_F(LayoutTableTest, AtOneHundredPercentTheCardsKeepTheirNaturalPictures)
{
    // 540 minus the 20-pixel status bar leaves exactly the 520 pixels the game needs, so the cards
    // keep the cardset's 88 × 130.
    LayOut(QSize(1000, 540)); // 520 of 520 pixels high
    EXPECT_EQ(table_.CardWidth, 88);
    EXPECT_EQ(table_.CardHeight, 130);
    TCardtable natural;
    ASSERT_TRUE(LoadCardset(natural, nullptr, cardsetPath_));
    for (int32_t n = 1; n <= 52; ++n)
        ASSERT_EQ(table_.DeckImages[n], natural.DeckImages[n]) << "card " << n;
    EXPECT_EQ(table_.BackImage, natural.BackImage);
}

TEST_F(LayoutTableTest, ScalingRescalesEveryImageFramesItAndPlacesTheRows)
{
    // One pixel short forces a scale just under one, which the test expects to round the cards
    // down to 87 × 128.
    LayOut(QSize(1000, 539)); // 519 of 520 pixels high: 99 %
    ASSERT_EQ(table_.CardWidth, 87);
    ASSERT_EQ(table_.CardHeight, 128);
    // ScaleAll makes the window's scaled copy of every picture at once, so all of them can be
    // checked, not only those painted.
    window_.Pictures().ScaleAll(table_);
    for (const QImage *image : AllImages())
        EXPECT_EQ(image->size(), QSize(87, 128));

    TCardtable natural;
    ASSERT_TRUE(LoadCardset(natural, nullptr, cardsetPath_));
    for (int32_t n : {1, 2, 27, 52}) {
        const QImage &card = Drawn(table_.DeckImages[n]);
        const QRgb corner = natural.DeckImages[n].pixel(0, 0);
        // The corners and two edge points of each scaled card must hold the natural card's
        // top-left pixel: the frame keeps the corner colour after rescaling.
        for (QPoint p : {QPoint(0, 0), QPoint(86, 0), QPoint(0, 127), QPoint(86, 127), QPoint(40, 0), QPoint(86, 60)})
            EXPECT_EQ(card.pixel(p), corner) << "card " << n << " at " << p.x() << ", " << p.y();
        // A card in a row reaches its face through Deck[n].Image; Drawn must return the very same
        // scaled object for it.
        EXPECT_EQ(&Drawn(*table_.Deck[n].Image), &card) << "cards in rows see the scaled face";
    }
    ExpectNaturalPictures(); // the table keeps its natural pictures

    // W 87, H 128: gx 2, gy 3, P 89, F 14; used height 18 × 14 + 2 × 128 + 3 = 511.
    EXPECT_EQ(table_.OriginX, 188) << "(1000 - 7 × 89) / 2 = 188.5 rounds to even";
    // The used height 511 leaves 519 − 511 = 8 spare pixels, split evenly above and below, so the
    // top is 4.
    EXPECT_EQ(table_.OriginY, 4);
    // gy 3, the origin 4, 18 fan steps of 14 and one card height 128 give 387 for the lower row.
    const int32_t bottom = 3 + 4 + 18 * 14 + 128;
    // Columns 1 and 7 span the top row at the 89-pixel pitch; the stock, the waste one pitch to
    // its right at 277, and foundations 10 and 13 at the fourth and seventh places share the lower
    // row without fanning.
    const struct {
        int32_t row, x, y, dy;
    } expected[] = {{1, 188, 4, 14},      {7, 188 + 6 * 89, 4, 14},     {kStock, 188, bottom, 0},
                    {kWaste, 277, bottom, 0}, {10, 188 + 3 * 89, bottom, 0}, {13, 188 + 6 * 89, bottom, 0}};
    for (const auto &e : expected) {
        EXPECT_EQ(table_.Rows[e.row].X, e.x) << "row " << e.row;
        EXPECT_EQ(table_.Rows[e.row].Y, e.y) << "row " << e.row;
        EXPECT_EQ(table_.Rows[e.row].DY, e.dy) << "row " << e.row;
    }
    EXPECT_EQ(table_.Rows[kStock].Kind, kStockRow) << "kinds are left alone";
    EXPECT_EQ(table_.Rows[kStock].Count, 24) << "cards are left alone";
}

TEST_F(LayoutTableTest, DrawingScalesThePicturesItShowsAndPaintsWhatScalingAllWouldGive)
{
    LayOut(QSize(1000, 539));
    ASSERT_EQ(table_.CardWidth, 87);
    // The face of the card lying face down at the bottom of the last column is nowhere in sight.
    const TPlayingCard &buried = table_.Rows[kLastColumn].Cards[1];
    ASSERT_TRUE(buried.FaceDown);
    // Laying out alone scales nothing: the window keeps no copy until a picture is drawn or
    // ScaleAll runs.
    EXPECT_EQ(buried.Image->size(), QSize(88, 130)) << "laid out, not yet drawn";
    EXPECT_EQ(window_.Pictures().Kept(table_, *buried.Image), nullptr) << "laid out, not yet drawn";

    window_.SetTable(&table_);
    window_.InvalidateAll();
    ASSERT_TRUE(window_.Paint());
    // The lazily painted frame is kept to compare with a repaint after every picture is scaled.
    const QImage lazily = window_.BackBuffer().copy();
    const QImage *back = window_.Pictures().Kept(table_, table_.BackImage);
    ASSERT_NE(back, nullptr) << "the back was drawn";
    EXPECT_EQ(back->size(), QSize(87, 128));
    EXPECT_EQ(window_.Pictures().Kept(table_, *buried.Image), nullptr) << "a hidden face stays as it was";
    EXPECT_EQ(buried.Image->size(), QSize(88, 130)) << "the table's own picture is never scaled";

    // After ScaleAll even the hidden face has an 87 × 128 copy, and the repaint must equal the
    // lazy frame pixel for pixel.
    window_.Pictures().ScaleAll(table_);
    const QImage *face = window_.Pictures().Kept(table_, *buried.Image);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->size(), QSize(87, 128));
    window_.InvalidateAll();
    ASSERT_TRUE(window_.Paint());
    EXPECT_EQ(window_.BackBuffer(), lazily);
    ExpectNaturalPictures();
}

TEST_F(LayoutTableTest, RepeatedFittingStartsFromTheNaturalPicturesEachTime)
{
    // Fitting twice to 700 × 400 must give identical scaled images, which holds only if each fit
    // rescales from the natural pictures.
    LayOut(QSize(700, 400));
    window_.Pictures().ScaleAll(table_);
    std::vector<QImage> once;
    for (const QImage *image : AllImages())
        once.push_back(*image);
    LayOut(QSize(700, 400));
    window_.Pictures().ScaleAll(table_);
    const std::vector<const QImage *> again = AllImages();
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_EQ(*again[i], once[i]) << "image " << i;
    // 176 is twice the natural 88, reached from the natural pictures, not from the copies shrunk
    // for 700 × 400.
    LayOut(QSize(1400, 1080)); // larger again: the cards grow back from their natural size
    EXPECT_EQ(table_.CardWidth, 176);
}

TEST_F(LayoutTableTest, ATinyWindowStillGivesCardsEightPixelsWide)
{
    // 25 − 20 leaves 5 pixels for the table, yet the cards stop shrinking at 8 × 13.
    LayOut(QSize(30, 25));
    EXPECT_EQ(table_.CardWidth, 8);
    EXPECT_EQ(table_.CardHeight, 13);
    window_.Pictures().ScaleAll(table_);
    for (const QImage *image : AllImages())
        EXPECT_EQ(image->size(), QSize(8, 13));
    EXPECT_LT(table_.OriginX, 0) << "the game is wider than the window and centred over it";
}

TEST_F(LayoutTableTest, BeforeTheFirstDealOnlyTheScaleAndOriginAreSet)
{
    // A cardset and a game key but no deal: there are no rows, yet layout must still set the scale
    // and the origin.
    TCardtable table;
    ASSERT_TRUE(LoadCardset(table, nullptr, cardsetPath_));
    table.GamePlayed = QStringLiteral("KLONDIKE"); // fan 9, gap 2 as at start-up: 724 × 364 units
    window_.Resize(QSize(1000, 493));
    LayoutTable(table, kStatusBar, window_);
    EXPECT_EQ(table.RowCount, 0);
    // 493 − 20 leaves 473 pixels against the 473.2 needed, so the cards lose one pixel of width.
    EXPECT_EQ(table.CardWidth, 87) << "473 of 473.2 pixels high";
    EXPECT_EQ(table.OriginX, 188);
}

TEST_F(LayoutTableTest, AKeyOfNoGameLeavesTheTableAsItIs)
{
    LayOut(QSize(700, 400));
    // The fit at 700 × 400 is recorded; after the key changes to one of no game, a larger window
    // must change nothing, not even the drawn pictures.
    const int32_t width = table_.CardWidth, x = table_.Rows[3].X, originY = table_.OriginY;
    table_.GamePlayed = QStringLiteral("NOGAME");
    LayOut(QSize(1000, 800));
    EXPECT_EQ(table_.CardWidth, width);
    EXPECT_EQ(Drawn(table_.DeckImages[5]).width(), width) << "as drawn";
    EXPECT_EQ(table_.Rows[3].X, x);
    EXPECT_EQ(table_.OriginY, originY);
}

} // namespace

namespace {

TEST(LayoutTableWithoutCardset, KeepsTheCardSizeAndPlacesTheRows)
{
    TCardtable table;
    table.CardWidth = 71, table.CardHeight = 96;
    Deal(table, "KLONDIKE");
    HeadlessWindow window(QSize(300, 200));
    // Two passes: with no cardset there is nothing to rescale, and the given card size must not
    // shrink a step on each call.
    for (int i = 0; i < 2; ++i) {
        LayoutTable(table, 20, window);
        EXPECT_EQ(table.CardWidth, 71) << "nothing to rescale, and nothing to shrink again and again";
        EXPECT_EQ(table.CardHeight, 96);
    }
    // Centring uses a pitch of 72 per column: (300 − 7 × 72) / 2 = −102.
    EXPECT_EQ(table.OriginX, Nearest((300 - 7 * 72) / 2.0));
    EXPECT_EQ(table.Rows[7].X, table.OriginX + 6 * 72);
}

} // namespace

namespace {

// The smallest table the window allows still lays out every game with cards a player can see and
// hit, all of them inside the table, for the stored card sizes that are scaled differently.
TEST(SmallestTable, EveryGameLaysOutPlayableCardsInsideIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Each stored card size gets its own cardset file in the temporary folder.
    for (const QSize cards : {QSize(88, 130), QSize(176, 260)}) {
        const QString path = folder.filePath(QStringLiteral("cards%1.dvp").arg(cards.width()));
        ASSERT_TRUE(writers::writeFile(path.toStdString(), writers::samplePcDvpBmp(cards.width(), cards.height(), 24, 57)));
        for (const GameEntry &entry : GameTable()) {
            // Entries without a Make function are skipped.
            if (entry.Make == nullptr)
                continue;
            TCardtable table;
            ASSERT_TRUE(LoadCardset(table, nullptr, path));
            // The smallest allowed window plus the status bar, so the table area is exactly
            // kSmallestTableWidth × kSmallestTableHeight.
            HeadlessWindow window(QSize(kSmallestTableWidth, kSmallestTableHeight + kStatusBar));
            ASSERT_TRUE(DealGame(table, QString::fromLatin1(entry.Key), 0, window));
            LayoutTable(table, kStatusBar, window);
            EXPECT_GE(table.CardWidth, kPlayableCardWidth) << entry.Key << " with " << cards.width();
            const QRect inside(0, 0, kSmallestTableWidth, kSmallestTableHeight);
            for (int32_t r = 1; r <= table.RowCount; ++r) {
                const TRow &row = table.Rows[r];
                // Only the place of each row's first card is checked, one card size at the row's X
                // and Y.
                EXPECT_TRUE(inside.contains(QRect(row.X, row.Y, table.CardWidth, table.CardHeight)))
                    << entry.Key << " row " << r << " at " << row.X << ", " << row.Y;
            }
        }
    }
}

} // namespace
