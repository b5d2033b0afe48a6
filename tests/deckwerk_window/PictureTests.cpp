// Cutting cards in the real window: a picture opened through the file dialog, a selection drawn on it
// with real mouse events (its outline and pointer shapes shown), CropToCard and "Select Next", the
// scale and "Scale to Max Visible", Prev and Next, and OpenToCard(s) into a suit.
#include "EditorFixture.h"

#include "PictureCodecs.h"
#include "PictureFit.h"
#include "PictureView.h"
#include "StripView.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>

namespace deckwerktest {
namespace {

QImage Pattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3 + seed * 40) & 0xFF, (y * 2 + seed) & 0xFF, ((x ^ y) + seed * 7) & 0xFF));
    return image;
}

class PictureWindow : public EditorTest {
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(folder_.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString WritePng(const QString &name, const QImage &picture)
    {
        const QString path = QDir(folder_.path()).filePath(name);
        EXPECT_TRUE(picture.save(path, "png"));
        return path;
    }
    // The next file dialog is answered by typing `names` (files of the test's folder) and pressing
    // Open, as a user would; its title is kept.
    void AnswerFileDialog(deckwerk::TfrmMain &window, const QStringList &names)
    {
        const QString folder = folder_.path();
        window.SetDialogRunner([this, folder, names](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            if (files == nullptr) {
                ADD_FAILURE() << "not a file dialog";
                return int(QDialog::Rejected);
            }
            titles_ << files->windowTitle();
            files->setDirectory(folder);
            QStringList quoted;
            for (const QString &name : names)
                quoted << '"' + name + '"';
            files->selectFile(names.size() == 1 ? names.first() : quoted.join(' '));
            dialog.accept(); // the file dialog's own Open, which checks the files
            return files->result();
        });
    }
    void ClickCell(deckwerk::TfrmMain &window, int cell)
    {
        const deckwerk::CardGeometry &g = window.Model().Geometry();
        QTest::mouseClick(window.imgCards, Qt::LeftButton, {}, QPoint(g.CellLeft(cell) + g.CardWidth / 2, 20));
    }
    // A move of the pointer over the picture with no button held, as the platform sends it.
    static void Hover(deckwerk::TfrmMain &window, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, window.imgMain->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(window.imgMain, &move);
    }
    static QImage StripShown(deckwerk::TfrmMain &window)
    {
        return window.imgCards->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QStringList titles_;
};

TEST_F(PictureWindow, OpenDrawASelectionAndCutItIntoTheSelectedCard)
{
    auto window = Start();
    const QString photo = Write("photo.jpg", cardsetfile::encodeJpeg(Pattern({600, 500}, 1), 95));
    AnswerFileDialog(*window, {"photo.jpg"});
    window->Open1->trigger();
    EXPECT_EQ(titles_, QStringList{"Open picture"});
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    const deckwerk::PictureCutter &cutter = window->Model().Cutter();
    EXPECT_EQ(cutter.PictureFile(), photo);
    ASSERT_EQ(cutter.LoadedPicture().size(), QSize(600, 500));
    EXPECT_EQ(window->imgMain->size(), QSize(600, 500)) << "shown 1:1 at 100 %";
    const QImage picture = cutter.LoadedPicture();

    // Drawn from (40, 50) to the right: 88 wide gives 130 high, wherever the pointer is vertically.
    QTest::mousePress(window->imgMain, Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(window->imgMain, QPoint(100, 400));
    QTest::mouseMove(window->imgMain, QPoint(128, 60));
    QTest::mouseRelease(window->imgMain, Qt::LeftButton, {}, QPoint(128, 60));
    const QRect edges(40, 50, 88, 130);
    ASSERT_EQ(cutter.Selection().Edges(), edges);
    ASSERT_EQ(window->imgMain->Outline(), edges);
    const QImage shown = window->imgMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The outline is dotted along columns 40..127 and rows 50..179: every pixel there is the
    // picture's or its inverse, a third of them inverted; inside and outside the picture shows.
    const auto inverted = [&](int x, int y) { return shown.pixel(x, y) == (~picture.pixel(x, y) | 0xFF000000u); };
    int dots = 0;
    for (int x = 40; x < 128; ++x)
        for (int y : {50, 179}) {
            EXPECT_TRUE(inverted(x, y) || shown.pixel(x, y) == picture.pixel(x, y)) << x << ", " << y;
            dots += inverted(x, y);
        }
    for (int y = 50; y < 180; ++y)
        for (int x : {40, 127})
            dots += inverted(x, y);
    EXPECT_GE(dots, (2 * 88 + 2 * 130) / 3 - 4);
    for (const QPoint p : {QPoint(39, 100), QPoint(41, 100), QPoint(126, 100), QPoint(128, 100), QPoint(80, 49),
                           QPoint(80, 51), QPoint(80, 178), QPoint(80, 180)})
        EXPECT_EQ(shown.pixel(p), picture.pixel(p)) << p.x() << ", " << p.y();
    EXPECT_EQ(shown.pixel(60, 100), picture.pixel(60, 100)) << "inside it the picture shows";

    // The pointer tells what a press would do.
    Hover(*window, QPoint(80, 100));
    EXPECT_EQ(window->imgMain->cursor().shape(), Qt::SizeAllCursor);
    Hover(*window, QPoint(41, 51));
    EXPECT_EQ(window->imgMain->cursor().shape(), Qt::SizeFDiagCursor);
    Hover(*window, QPoint(300, 300));
    EXPECT_EQ(window->imgMain->cursor().shape(), Qt::ArrowCursor);

    window->btnCropCard->click();
    EXPECT_EQ(messages_, QStringList{"Message: Please select a card!"});
    messages_.clear();

    ClickCell(*window, 12);
    window->chkSelectNext->setChecked(true);
    window->btnCropCard->click();
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    const QImage expected = deckwerk::FitPicture(deckwerk::CutInsideOutline(picture, edges), QSize(174, 258), true,
                                                 deckwerk::Alignment::Centre);
    EXPECT_EQ(window->Model().Slot(12).Image, expected);
    EXPECT_EQ(window->Model().Slot(12).SourceFile, photo);
    const QPoint origin = window->Model().Geometry().PictureOrigin(12);
    EXPECT_EQ(StripShown(*window).copy(QRect(origin, expected.size())), expected) << "the strip shows the card";
    EXPECT_EQ(window->Model().SelectedCard(), 13) << "Select Next";

    // A double click inside the selection cuts again, into the card selected now.
    QTest::mouseDClick(window->imgMain, Qt::LeftButton, {}, QPoint(80, 100));
    EXPECT_EQ(window->Model().Slot(13).Image, expected);
    EXPECT_EQ(window->Model().SelectedCard(), 14);

    // The right button takes the selection away: the whole picture is cut then.
    QTest::mouseClick(window->imgMain, Qt::RightButton, {}, QPoint(80, 100));
    EXPECT_FALSE(window->imgMain->Outline().has_value());
    window->chkCrop->setChecked(false);
    window->btnCropCard->click();
    EXPECT_EQ(window->Model().Slot(14).Image,
              deckwerk::FitPicture(picture, QSize(174, 258), false, deckwerk::Alignment::Centre));
}

TEST_F(PictureWindow, TheScaleMaxVisibleAndPrevNext)
{
    auto window = Start();
    WritePng("a.png", Pattern({300, 200}, 1));
    WritePng("B.png", Pattern({400, 3000}, 2));
    WritePng("c.png", Pattern({100, 80}, 3));
    Write("d.png", "\x89PNG\r\n\x1A\n damaged");
    AnswerFileDialog(*window, {"B.png"});
    window->Open1->trigger();
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_EQ(window->imgMain->size(), QSize(400, 3000));

    window->tbSize->setValue(50);
    EXPECT_EQ(window->txtPerc->text(), "50");
    EXPECT_EQ(window->imgMain->size(), QSize(200, 1500));

    window->chkMaxVisible->setChecked(true);
    window->btnPrev->click();
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_EQ(window->Model().Cutter().PictureFile(), QDir(folder_.path()).filePath("a.png"));
    EXPECT_EQ(window->tbSize->value(), 100) << "a low picture is shown at most at 100 %";
    window->btnNext->click();
    const int visible = window->scrlMain->viewport()->height();
    const int percent = deckwerk::MaxVisiblePercent(visible, 3000);
    EXPECT_EQ(window->tbSize->value(), percent);
    EXPECT_EQ(window->txtPerc->text(), QString::number(percent));
    EXPECT_EQ(window->imgMain->size(), deckwerk::ScaledSize({400, 3000}, percent));

    window->btnPrev->click();
    window->btnPrev->click();
    EXPECT_EQ(messages_, QStringList{"Message: This is the first image!"});
    messages_.clear();
    window->btnNext->click();
    window->btnNext->click();
    window->btnNext->click(); // d.png cannot be opened: the picture stays
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_.first().startsWith("Error: The picture ")) << messages_.first().toStdString();
    EXPECT_EQ(window->Model().Cutter().PictureFile(), QDir(folder_.path()).filePath("c.png"));
    EXPECT_EQ(window->imgMain->size(), QSize(100, 80));
    messages_.clear();
    window->btnNext->click();
    EXPECT_EQ(messages_, QStringList{"Message: This is the last image!"});
}

TEST_F(PictureWindow, OpenToCardsFillsASuitFromTheSelectedCard)
{
    auto window = Start();
    for (int rank = 1; rank <= 3; ++rank)
        WritePng(QStringLiteral("rank%1.png").arg(rank), Pattern({174, 258}, rank));

    window->chkSuiteCards->setChecked(true);
    window->OpenToCards1->trigger(); // no card selected: refused before any dialog
    EXPECT_EQ(messages_, QStringList{"Message: Please select a suitecard!"});
    messages_.clear();

    ClickCell(*window, 2);
    AnswerFileDialog(*window, {"rank3.png", "rank1.png", "rank2.png"});
    window->OpenToCards1->trigger();
    EXPECT_EQ(titles_, QStringList{"Open picture(s)"});
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    for (int rank = 1; rank <= 3; ++rank) {
        const int slot = 2 + 4 * (rank - 1);
        EXPECT_EQ(window->Model().Slot(slot).Image, Pattern({174, 258}, rank)) << slot;
        const QPoint origin = window->Model().Geometry().PictureOrigin(slot);
        EXPECT_EQ(StripShown(*window).copy(QRect(origin, QSize(174, 258))), Pattern({174, 258}, rank)) << slot;
    }

    // A double click on a cut card opens its picture again.
    ClickCell(*window, 6);
    QTest::mouseDClick(window->imgCards, Qt::LeftButton, {}, QPoint(window->Model().Geometry().CellLeft(6) + 50, 20));
    EXPECT_EQ(window->Model().Cutter().PictureFile(), QDir(folder_.path()).filePath("rank2.png"));
    EXPECT_EQ(window->imgMain->size(), QSize(174, 258));
}

} // namespace
} // namespace deckwerktest

namespace deckwerktest {
namespace {

// A moving outline repaints only its own pixels: what that partial repaint shows must be exactly what
// a repaint of the whole picture shows, for outlines coming and going, also along the picture's edges.
TEST(PictureViewOutline, APartialRepaintShowsTheWholeOutline)
{
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    const QRect outlines[] = {QRect(20, 30, 60, 89), QRect(0, 0, 200, 150), QRect(150, 10, 1, 40),
                              QRect(100, 70, 100, 80)};
    for (const QRect &edges : outlines) {
        SCOPED_TRACE(testing::Message() << edges.x() << "," << edges.y() << " " << edges.width() << "x"
                                        << edges.height());
        deckwerk::TPictureView view;
        view.Show(picture);
        QImage shown(picture.size(), QImage::Format_RGB32);
        view.render(&shown);
        const QImage before = shown;

        // render() puts the region's top-left corner at the offset given.
        const QRegion region = deckwerk::TPictureView::OutlineRegion(edges);
        view.SetOutline(edges);
        view.render(&shown, region.boundingRect().topLeft(), region);
        QImage whole(picture.size(), QImage::Format_RGB32);
        view.render(&whole);
        EXPECT_NE(whole, before) << "the outline shows";
        EXPECT_EQ(shown, whole) << "the outline's region holds every pixel it changes";

        view.SetOutline(std::nullopt);
        view.render(&shown, region.boundingRect().topLeft(), region);
        EXPECT_EQ(shown, before) << "taking it away repaints every pixel it had changed";
    }
}

} // namespace
} // namespace deckwerktest
