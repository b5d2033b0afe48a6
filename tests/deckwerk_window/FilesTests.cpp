// The window's file and clipboard work, driven through its menus, its dialogs and real key events:
// projects saved and opened (also from the command line), a cardset saved after the settings, the
// preview handed to the game, the clipboard messages and the Ctrl keys.
#include "EditorFixture.h"

#include "AddTextDialog.h"
#include "CardsetReader.h"
#include "OpenSaveDialog.h"
#include "PictureView.h"
#include "StripView.h"
#include "UserSettings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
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
            image.setPixel(x, y, qRgb((x * 7 + seed * 31) & 0xFF, (y * 5 + seed * 17) & 0xFF, (x ^ y) & 0xFF));
    return image;
}

class Files : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    QString File(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Answers the next file dialog with `path` after checking its title; other dialogs fail the test.
    static void AnswerFileDialog(deckwerk::TfrmMain &window, const QString &title, const QString &path,
                                 QStringList *filters = nullptr, QString *suffix = nullptr)
    {
        window.SetDialogRunner([=](QDialog &dialog) -> int {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            if (files == nullptr) {
                ADD_FAILURE() << "not a file dialog: " << dialog.windowTitle().toStdString();
                return QDialog::Rejected;
            }
            EXPECT_EQ(files->windowTitle(), title);
            if (filters != nullptr)
                *filters = files->nameFilters();
            if (suffix != nullptr)
                *suffix = files->defaultSuffix();
            files->selectFile(path);
            return QDialog::Accepted;
        });
    }
    static void Fill(deckwerk::TfrmMain &window)
    {
        for (int i = 0; i < deckwerk::kSlotCount; ++i) {
            window.Model().Slot(i).Image = Pattern(window.Model().Geometry().PictureSize(), i);
            window.Model().Slot(i).SourceFile = QStringLiteral("/pictures/%1.jpg").arg(i);
        }
        ASSERT_TRUE(window.Model().RefreshCards().Ok());
        window.RefreshStrip();
    }
    // A real click on the strip over cell `cell`.
    static void ClickSelect(deckwerk::TfrmMain &window, int cell)
    {
        const deckwerk::CardGeometry &g = window.Model().Geometry();
        QTest::mouseClick(window.imgCards, Qt::LeftButton, {},
                          QPoint(g.CellLeft(cell) + g.CardWidth / 2, g.CardHeight / 2));
    }
    static void ReleaseKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyRelease(widget, key, modifiers);
    }
};

// "Save Project" and "Open project": the dialogs as listed; the project opened in a window of the
// other card size switches it (menu and strip area too) and brings back pictures, paths and texts,
// the category matched without regard to case.
TEST_F(Files, AProjectSavedInOneWindowOpensInAnother)
{
    auto small = Start(900);
    Fill(*small);
    deckwerk::TfrmUserSettings &settings = small->UserSettings();
    settings.txtCreator->setText("Ann");
    settings.txtComment->setText("kept in the project");
    settings.cbCategorie->setCurrentIndex(2);
    QStringList filters;
    QString suffix;
    AnswerFileDialog(*small, "Save Project", File("deck"), &filters, &suffix);
    small->SaveProject1->trigger();
    EXPECT_EQ(filters, QStringList{"DVPPRJ (*.dvpprj)"});
    EXPECT_EQ(suffix, "dvpprj");
    ASSERT_TRUE(QFile::exists(File("deck.dvpprj")));

    // The category as another program might have written it.
    QFile file(File("deck.dvpprj"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(1060);
    file.write("glamour", 7);
    file.close();

    auto big = Start(1200);
    big->UserSettings().txtDate->setText("today");
    AnswerFileDialog(*big, "Open project", File("deck.dvpprj"), &filters);
    big->Openproject1->trigger();
    EXPECT_EQ(filters, QStringList{"dvpprj (*.dvpprj)"});
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_EQ(big->Model().Size(), deckwerk::CardSize::Small);
    EXPECT_TRUE(big->N881->isChecked());
    EXPECT_FALSE(big->N176x2601->isChecked());
    EXPECT_EQ(big->scrlCards->height(), 155);
    for (int i = 0; i < deckwerk::kSlotCount; ++i) {
        EXPECT_EQ(big->Model().Slot(i).Image, small->Model().Slot(i).Image) << "slot " << i;
        EXPECT_EQ(big->Model().Slot(i).SourceFile, small->Model().Slot(i).SourceFile) << "slot " << i;
    }
    EXPECT_EQ(big->Model().Strip(), small->Model().Strip()) << "the strip was refreshed";
    EXPECT_EQ(big->UserSettings().txtCreator->text(), "Ann");
    EXPECT_EQ(big->UserSettings().txtComment->text(), "kept in the project");
    EXPECT_EQ(big->UserSettings().cbCategorie->currentText(), "Glamour");
    EXPECT_EQ(big->UserSettings().txtDate->text(), "today") << "the date is not read";

    // Saving over it asks first; No leaves it alone.
    answer_ = false;
    const QByteArray before = [&] { QFile f(File("deck.dvpprj")); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    AnswerFileDialog(*big, "Save Project", File("deck.dvpprj"));
    big->Model().Slot(0).Image.fill(Qt::red);
    big->SaveProject1->trigger();
    EXPECT_EQ(questions_, QStringList{"Warning: Do you want to overwrite the existing file?"});
    QFile after(File("deck.dvpprj"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

// The project named on the command line opens at the first activation, once; a file that is no
// project shows the message and changes nothing.
TEST_F(Files, TheCommandLineProjectOpensAtTheFirstActivation)
{
    {
        auto maker = Start(900);
        Fill(*maker);
        AnswerFileDialog(*maker, "Save Project", File("my deck"));
        maker->SaveProject1->trigger();
    }
    auto window = Start(1200, {File("my"), "deck.dvpprj"});
    EXPECT_EQ(window->Model().Size(), deckwerk::CardSize::Big) << "nothing before the activation";
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(window->Model().Size(), deckwerk::CardSize::Small);
    EXPECT_EQ(window->Model().Slot(5).Image, Pattern(QSize(86, 128), 5));
    EXPECT_TRUE(window->StartFile().isEmpty());
    window->Model().Slot(5).Image.fill(Qt::red);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_NE(window->Model().Slot(5).Image, Pattern(QSize(86, 128), 5)) << "only the first activation opens it";

    AnswerFileDialog(*window, "Open project", File("not a project"));
    QFile other(File("not a project"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(2000, 'x'));
    other.close();
    window->Openproject1->trigger();
    EXPECT_EQ(messages_, QStringList{"Message: Not a valid project file!"});
    EXPECT_EQ(window->Model().Slot(5).Image.pixel(3, 3), qRgb(255, 0, 0));
}

// "Save cardset": the settings first with "OK" on their close button, then the dialog "Save
// Cardset"; ".dvp" is added; the question about an existing file; the texts of the settings inside.
TEST_F(Files, SaveCardsetShowsTheSettingsThenSaves)
{
    auto window = Start(900);
    Fill(*window);
    deckwerk::TfrmUserSettings &settings = window->UserSettings();
    QStringList shown, filters;
    QString suffix;
    window->SetDialogRunner([&](QDialog &dialog) -> int {
        shown << dialog.windowTitle();
        if (&dialog == &settings) {
            EXPECT_EQ(settings.btnClose->text(), "OK");
            settings.txtComment->setText("reviewed");
            settings.cbCategorie->setCurrentIndex(4);
            QTest::mouseClick(settings.btnClose, Qt::LeftButton);
            return settings.result();
        }
        auto &files = dynamic_cast<QFileDialog &>(dialog);
        filters = files.nameFilters();
        suffix = files.defaultSuffix();
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(files.testOption(QFileDialog::DontConfirmOverwrite)) << "the editor asks itself";
        files.selectFile(File("deck"));
        return QDialog::Accepted;
    });
    window->Savecardset1->trigger();
    EXPECT_EQ(shown, (QStringList{"User settings", "Save Cardset"}));
    EXPECT_EQ(filters, QStringList{"DVP (*.dvp)"});
    EXPECT_EQ(suffix, "dvp");
    EXPECT_EQ(settings.btnClose->text(), "Close");
    EXPECT_TRUE(questions_.isEmpty());
    const auto read = cardsetfile::readPcDvpFile(File("deck.dvp"));
    ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
    EXPECT_EQ(read->header.texts.comment, "reviewed");
    EXPECT_EQ(read->header.texts.category, "Normal");
    EXPECT_EQ(read->cards[7], window->Model().SavedCard(7));

    shown.clear();
    window->Model().Slot(7).Image.fill(Qt::red);
    window->Model().RefreshCards();
    answer_ = false;
    window->Savecardset1->trigger();
    EXPECT_EQ(questions_, QStringList{"Warning: Do you want to overwrite the existing file?"});
    EXPECT_EQ(cardsetfile::readPcDvpFile(File("deck.dvp"))->cards[7], read->cards[7]) << "No keeps the old file";
    answer_ = true;
    window->Savecardset1->trigger();
    EXPECT_NE(cardsetfile::readPcDvpFile(File("deck.dvp"))->cards[7], read->cards[7]);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

// Ctrl+P writes "testcardset.dvp" in the temporary folder, without a dialog or a question, and hands
// it to the game; the file goes when the editor ends.
TEST_F(Files, PreviewHandsTheCardsetToTheGameAndRemovesItAtTheEnd)
{
    const QByteArray oldTemp = qgetenv("TMPDIR");
    ASSERT_TRUE(QDir().mkpath(File("temp")));
    qputenv("TMPDIR", File("temp").toLocal8Bit());
    QStringList opened;
    {
        auto window = Start(1200);
        Fill(*window);
        window->SetFileOpener([&](const QString &path) {
            opened << path;
            return true;
        });
        ReleaseKey(window->imgCards, Qt::Key_P);
        ReleaseKey(window->imgCards, Qt::Key_P);
        ASSERT_EQ(opened, QStringList({File("temp/testcardset.dvp"), File("temp/testcardset.dvp")}));
        const auto read = cardsetfile::readPcDvpFile(opened.first());
        ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
        EXPECT_EQ(read->header.numbers.cardWidth, 176);
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    }
    qputenv("TMPDIR", oldTemp);
    EXPECT_FALSE(QFile::exists(File("temp/testcardset.dvp")));
}

// The clipboard's refusals, each with its own words, through the keys and the menu.
TEST_F(Files, ClipboardMessages)
{
    auto window = Start();
    ReleaseKey(window->txtPerc, Qt::Key_V); // nothing selected: Paste
    window->Copy1->trigger();
    window->CopyCard1->trigger();
    ClickSelect(*window, 3);
    ReleaseKey(window.get(), Qt::Key_V); // slot 3 selected: Paste Card
    window->PasteCard1->trigger();
    EXPECT_EQ(messages_, (QStringList{"Message: Wrong or no data in clipboard!",
                                      "Message: There is no picture loaded yet!", "Message: Please select a card!",
                                      "Message: Wrong or no date in clipboard!",
                                      "Message: Wrong or no date in clipboard!"}));

    messages_.clear();
    QGuiApplication::clipboard()->setImage(Pattern(QSize(176, 260), 1));
    window->PasteCard1->trigger();
    EXPECT_EQ(messages_, QStringList{"Warning: The picture on the clipboard is not 174x258!"});
}

// Ctrl+C with slot 3 selected puts its picture, without frame and symbols, on the clipboard, and
// Ctrl+V puts it into another slot; with Shift or Alt held, or repeated by the keyboard, nothing happens.
TEST_F(Files, CtrlCAndCtrlVMoveACardPicture)
{
    auto window = Start();
    Fill(*window);
    ASSERT_TRUE(window->Model().ChooseSymbolSet(2).Ok());
    ClickSelect(*window, 3);
    ReleaseKey(window->imgCards, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ReleaseKey(window->imgCards, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    ReleaseKey(window->imgCards, Qt::Key_C, Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(window->imgCards, &repeated);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    ReleaseKey(window->imgCards, Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              window->Model().Slot(3).Image);
    ClickSelect(*window, 10);
    ReleaseKey(window->cbSymbols, Qt::Key_V);
    EXPECT_EQ(window->Model().Slot(10).Image, window->Model().Slot(3).Image);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

// Paste with nothing selected: the clipboard's picture becomes the loaded one and is shown; "Scale to
// Max Visible" scales it to the strip area's height, rounded half to even and limited to 10..100.
TEST_F(Files, PasteShowsThePictureScaledToTheStripArea)
{
    auto window = Start(1200);
    const QImage picture = Pattern(QSize(400, 456), 2);
    QGuiApplication::clipboard()->setImage(picture);
    window->Paste1->trigger();
    EXPECT_EQ(window->Model().Cutter().LoadedPicture(), picture);
    EXPECT_EQ(window->imgMain->Picture().size(), QSize(400, 456));
    window->chkMaxVisible->setChecked(true);
    window->Paste1->trigger();
    EXPECT_EQ(window->tbSize->value(), 62) << "285 / 456 x 100 = 62.5 exactly, to the even neighbour";
    EXPECT_EQ(window->txtPerc->text(), "62");
    EXPECT_EQ(window->imgMain->Picture().size(), QSize(248, 282));
    window->Copy1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(248, 282)) << "Copy takes the picture as shown";

    QGuiApplication::clipboard()->setImage(Pattern(QSize(20, 100), 3));
    window->Paste1->trigger();
    EXPECT_EQ(window->tbSize->value(), 100) << "limited to 100";
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

// The other Ctrl keys: S sharpens and U undoes the selected card, A opens the text dialog, O opens
// a picture through the menu item "Open".
TEST_F(Files, TheOtherCtrlKeysReachTheirActions)
{
    auto window = Start();
    Fill(*window);
    ClickSelect(*window, 6);
    const QImage before = window->Model().Slot(6).Image;
    ReleaseKey(window.get(), Qt::Key_S);
    EXPECT_NE(window->Model().Slot(6).Image, before);
    ReleaseKey(window.get(), Qt::Key_U);
    EXPECT_EQ(window->Model().Slot(6).Image, before);

    int textDialogs = 0;
    window->SetDialogRunner([&](QDialog &dialog) {
        textDialogs += &dialog == static_cast<QDialog *>(&window->AddTextDialog());
        return int(QDialog::Rejected);
    });
    ReleaseKey(window.get(), Qt::Key_A);
    EXPECT_EQ(textDialogs, 1);

    int opens = 0;
    QObject::connect(window->Open1, &QAction::triggered, [&] { ++opens; });
    QStringList titles;
    window->SetDialogRunner([&](QDialog &dialog) {
        titles << dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    ReleaseKey(window.get(), Qt::Key_O);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(titles, QStringList{"Open picture"});
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

// "Open DVP176" is there only with the marker file, and imports a cardset.
TEST_F(Files, OpenDvp176ImportsACardset)
{
    auto maker = Start(900);
    Fill(*maker);
    maker->SetDialogRunner([&](QDialog &dialog) -> int {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog))
            files->selectFile(File("deck.dvp"));
        return QDialog::Accepted;
    });
    maker->Savecardset1->trigger();
    EXPECT_FALSE(maker->LoadDVP1->isEnabled());

    QFile marker(QDir(program_).filePath("dova.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    auto window = Start(1200);
    ASSERT_TRUE(window->LoadDVP1->isVisible());
    ASSERT_TRUE(window->LoadDVP1->isEnabled());
    QStringList filters;
    AnswerFileDialog(*window, "Open cardset", File("deck.dvp"), &filters);
    window->LoadDVP1->trigger();
    EXPECT_EQ(filters, QStringList{"DVP176 (*.dvp)"});
    EXPECT_EQ(window->Model().Size(), deckwerk::CardSize::Small);
    EXPECT_EQ(window->Model().Slot(12).Image, maker->Model().Slot(12).Image);
    EXPECT_TRUE(window->Model().Slot(12).SourceFile.isEmpty());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

} // namespace
} // namespace deckwerktest
