// The win picture on the real window: it must still be on the screen once the win sound has ended and
// the window has handled its pending paints, after "Auto finish" and after a winning drag alike.
#include "Klondike.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "Sounds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

using namespace tablino;
using namespace tablino::klondike;

namespace {

const QColor kPictureColour(200, 20, 180);

class WinPictureTest : public programtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(kPictureColour);
        ASSERT_TRUE(picture.save(QDir(install_).filePath(QString::fromLatin1(kWinPicture)), "JPG", 100));
        window_ = Start();
        ASSERT_TRUE(window_->Started());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QTest::qWait(20);
    }

    // The card of `rank` and `suit` among the deck's prototypes.
    const TPlayingCard &CardOf(int32_t rank, int32_t suit)
    {
        const TCardtable &table = *window_->Table();
        for (int32_t n = 1; n <= 52; ++n)
            if (table.Deck[n].Rank == rank && table.Deck[n].Suit == suit)
                return table.Deck[n];
        ADD_FAILURE() << "no card " << rank << "/" << suit;
        return table.Deck[1];
    }

    // Every foundation holds its suit up to the queen; the kings lie on columns 1 to 4, all else is empty.
    void AllButTheKings()
    {
        TCardtable &table = *window_->Table();
        for (int32_t r = 1; r <= table.RowCount; ++r)
            table.RemoveCards(table.Row(r), table.Row(r).Count);
        for (int32_t suit = 0; suit < 4; ++suit) {
            for (int32_t rank = 1; rank <= 12; ++rank)
                table.AddCard(table.Row(kFirstFoundationRow + suit), CardOf(rank, suit), false);
            table.AddCard(table.Row(kFirstColumn + suit), CardOf(13, suit), false);
        }
        window_->Surface()->InvalidateAll();
        QTest::qWait(20);
    }

    // What the window shows at the middle of its client area, after it has handled what is pending.
    QColor ShownInTheMiddle()
    {
        QTest::qWait(50);
        const QImage shown = window_->Surface()->grab().toImage();
        const QSize client = window_->Surface()->ClientSize();
        return shown.pixelColor(client.width() / 2, client.height() / 2);
    }

    static bool IsPicture(const QColor &c)
    {
        return std::abs(c.red() - kPictureColour.red()) < 12 && std::abs(c.green() - kPictureColour.green()) < 12 &&
               std::abs(c.blue() - kPictureColour.blue()) < 12;
    }

    std::unique_ptr<TfrmMain> window_;
};

TEST_F(WinPictureTest, StaysOnTheScreenAfterAutoFinish)
{
    AllButTheKings();
    ASSERT_FALSE(IsPicture(ShownInTheMiddle()));
    window_->Autofinish1Click();
    EXPECT_EQ(window_->Table()->Row(kLastFoundationRow).Count, 13);
    const QColor shown = ShownInTheMiddle();
    EXPECT_TRUE(IsPicture(shown)) << "the table was painted over the picture: " << shown.name().toStdString();
}

TEST_F(WinPictureTest, StaysOnTheScreenAfterAWinningDrag)
{
    AllButTheKings();
    TCardtable &table = *window_->Table();
    // Three kings are home; the last one lies on the first column and is dragged across the middle of
    // the table onto its foundation, so the strips it leaves there wait for a repaint when it wins.
    for (int32_t suit = 0; suit < 4; ++suit)
        table.RemoveCards(table.Row(kFirstColumn + suit), 1);
    for (int32_t suit = 0; suit < 3; ++suit)
        table.AddCard(table.Row(kFirstFoundationRow + suit), CardOf(13, suit), false);
    table.AddCard(table.Row(kFirstColumn), CardOf(13, 3), false);
    window_->Surface()->InvalidateAll();
    QTest::qWait(20);

    const TRow &column = table.Row(kFirstColumn);
    const TRow &foundation = table.Row(kLastFoundationRow);
    const QPoint from(column.X + table.CardWidth / 2, column.Y + table.CardHeight / 2);
    const QPoint to(foundation.X + table.CardWidth / 2, foundation.Y + table.CardHeight / 2);
    const QSize client = window_->Surface()->ClientSize();
    const QPoint middle(client.width() / 2, client.height() / 2);
    QWidget *surface = window_->Surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, middle);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    ASSERT_EQ(foundation.Count, 13);
    const QColor shown = ShownInTheMiddle();
    EXPECT_TRUE(IsPicture(shown)) << "the table was painted over the picture: " << shown.name().toStdString();
}

} // namespace
