// The card pictures as the window draws them: scaled from the table's natural pictures when the card
// size differs, kept until the cardset is cut anew or the size changes, and never written back into
// the table.
#include "CardPictures.h"
#include "Cardset.h"
#include "Rendering.h"
#include "TableSupport.h"

using namespace tablino;
using namespace tabletest;

namespace {

// Entry k of the sample cardset, as the writers made it at the natural 88 × 130.
writers::Picture Entry(int32_t k) { return writers::cardPicture(88, 130, k); }

class Pictures : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        // A 24-bit BMP cardset of 57 entries at 88 × 130. A failed load ends the test before its
        // body runs.
        path_ = Write("cards.dvp", writers::samplePcDvpBmp(88, 130, 24, 57));
        ASSERT_TRUE(LoadCardset(table_, nullptr, path_));
    }
    // What scaling the natural picture to w × h gives.
    static QImage ScaledCopy(const QImage &natural, int32_t w, int32_t h)
    {
        // RescaleCardImage changes the picture it is given, so it works on a copy and the table's
        // image is left alone.
        QImage copy = natural.copy();
        RescaleCardImage(copy, w, h);
        return copy;
    }

    QString path_;
    CardPictures pictures_;
};

TEST_F(Pictures, DrawingAtAnotherSizeLeavesTheTablesPicturesAsTheyWereCut)
{
    // Half the natural size, so every picture drawn must be scaled.
    table_.CardWidth = 44, table_.CardHeight = 65;
    const int32_t column = table_.NewRow();
    for (int32_t n : {1, 2, 3})
        table_.AddCard(table_.Row(column), table_.Deck[n], n == 1);
    // Cards 10 pixels apart, so the third card lies at y 2 × 10 = 20.
    table_.Row(column).DY = 10;
    const int32_t foundation = table_.NewRow();
    table_.Row(foundation).Kind = 5;
    table_.Row(foundation).X = 100;
    table_.AmigaColors = true;
    table_.NewRow(); // empty: the Amiga empty marker
    table_.Row(3).X = 200;

    HeadlessWindow window(QSize(300, 100));
    window.SetTable(&table_);
    window.InvalidateAll();
    ASSERT_TRUE(window.Paint());

    EXPECT_TRUE(Shows(window.BackBuffer(), {0, 20}, ScaledCopy(table_.DeckImages[3], 44, 65)));
    EXPECT_TRUE(Shows(window.BackBuffer(), {100, 0}, ScaledCopy(table_.FoundationImages[5], 44, 65)));
    EXPECT_TRUE(Shows(window.BackBuffer(), {200, 0}, ScaledCopy(table_.EmptyImageAmiga, 44, 65)));
    // After painting, the table still holds the natural pictures: faces 1 to 3, back entry 0, and
    // placeholder 5 as entry 49 + 5 = 54.
    for (int32_t n : {1, 2, 3})
        EXPECT_TRUE(SamePicture(table_.DeckImages[n], Entry(n))) << "card " << n;
    EXPECT_TRUE(SamePicture(table_.BackImage, Entry(0)));
    EXPECT_TRUE(SamePicture(table_.FoundationImages[5], Entry(54)));
    EXPECT_EQ(table_.EmptyImageAmiga.size(), QSize(88, 130));
}

TEST_F(Pictures, APictureIsScaledOnceUntilTheCardsetIsCutAnewOrTheSizeChanges)
{
    table_.CardWidth = 44, table_.CardHeight = 65;
    EXPECT_EQ(pictures_.Kept(table_, table_.DeckImages[7]), nullptr);
    const QImage &first = pictures_.Ready(table_, table_.DeckImages[7]);
    EXPECT_EQ(first, ScaledCopy(table_.DeckImages[7], 44, 65));
    // The same cache key on the next Ready shows that the kept picture was returned, not made
    // again.
    const qint64 key = first.cacheKey();
    EXPECT_EQ(pictures_.Kept(table_, table_.DeckImages[7]), &first);
    EXPECT_EQ(pictures_.Ready(table_, table_.DeckImages[7]).cacheKey(), key) << "not scaled again";

    // Another cardset of the same card size: its own faces, never the ones scaled before.
    const QImage before = table_.DeckImages[7].copy();
    ASSERT_TRUE(LoadCardset(table_, nullptr, Write("other.dova", writers::samplePc(true, 57))));
    // Loading resets the card size to the new cardset's natural one, so the half size is set again
    // below.
    ASSERT_EQ(table_.CardWidth, 88);
    table_.CardWidth = 44, table_.CardHeight = 65;
    EXPECT_EQ(pictures_.Kept(table_, table_.DeckImages[7]), nullptr);
    EXPECT_EQ(pictures_.Ready(table_, table_.DeckImages[7]), ScaledCopy(table_.DeckImages[7], 44, 65));
    EXPECT_NE(pictures_.Ready(table_, table_.DeckImages[7]), ScaledCopy(before, 44, 65));

    // The same cardset cut again from its kept sheet counts as a new cut too.
    ASSERT_TRUE(LoadCardset(table_, nullptr, path_));
    // This load is cut from the table's kept sheet, without reading the file again, and it still
    // drops the pictures scaled before.
    table_.CardWidth = 44, table_.CardHeight = 65;
    EXPECT_EQ(pictures_.Ready(table_, table_.DeckImages[7]), ScaledCopy(table_.DeckImages[7], 44, 65));

    table_.CardWidth = 30, table_.CardHeight = 40;
    // A kept picture serves only the size it was scaled to.
    EXPECT_EQ(pictures_.Kept(table_, table_.DeckImages[7]), nullptr) << "kept for another size";
    EXPECT_EQ(pictures_.Ready(table_, table_.DeckImages[7]).size(), QSize(30, 40));
}

TEST_F(Pictures, OnlyTheTablesCardPicturesAreScaledAndOnlyToAKnownOtherSize)
{
    // At the natural size, Ready hands back the table's own image by address, with no copy.
    EXPECT_EQ(&pictures_.Ready(table_, table_.DeckImages[4]), &table_.DeckImages[4]) << "at the card size";
    // A card width of 0 means no card size, and the picture is returned as it is.
    table_.CardWidth = 0;
    EXPECT_EQ(&pictures_.Ready(table_, table_.DeckImages[4]), &table_.DeckImages[4]) << "no card size";
    table_.CardWidth = 44, table_.CardHeight = 65;
    const QImage other = table_.DeckImages[4];
    // The markers, the drag image, and a copy equal in pixels to a face are returned unscaled, and
    // none is kept. Ready tells the table's card pictures by where they are, not by their content.
    for (const QImage *picture : std::initializer_list<const QImage *>{&table_.EmptyImage, &table_.BlockedImage, &other,
                                                                         &table_.DragImage})
        EXPECT_EQ(&pictures_.Ready(table_, *picture), picture);
    EXPECT_EQ(pictures_.Kept(table_, other), nullptr);
    EXPECT_EQ(pictures_.Ready(table_, table_.DeckImages[4]).size(), QSize(44, 65));
}

} // namespace
