// The cardset browser, the seed dialog and the about box on the offscreen platform, alone and as the
// main window runs them (a dialog runner answers in place of the user).
#include "About.h"
#include "CardsetWriters.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "OpenCardset.h"
#include "SeedForm.h"
#include "SettingsKey.h"

#include <gtest/gtest.h>

#include <array>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tablino;

namespace {

// Lists the folders in the system temp folder whose names start with "tablino-". A test compares
// this list before and after its work, so any such folder left behind shows up as a difference.
// Folders from other runs appear in both lists and do not disturb the comparison.
QStringList ExtractionFolders()
{
    return QDir(QDir::tempPath()).entryList({"tablino-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// The fixture adds a "cards" folder inside the base fixture's folder_. The write helpers put every
// cardset of a test there, and each browser test points the browser at it.
class DialogTest : public programtest::ProgramTest {
protected:
    void SetUp() override
    {
        // The base setup runs first. folder_ is only used after it.
        ProgramTest::SetUp();
        cards_ = folder_.filePath("cards");
        // mkpath also makes any missing parents. It succeeds when the folder already exists.
        QDir().mkpath(cards_);
    }

    // Writes the bytes as they are, under the given name, in the cards folder. A failed write only
    // marks the test as failed. The path is returned anyway, so the test runs on and reports its
    // later checks too.
    QString WriteCardset(const QString &name, const writers::Bytes &bytes) const
    {
        const QString path = QDir(cards_).filePath(name);
        EXPECT_TRUE(writers::writeFile(path.toStdString(), bytes));
        return path;
    }
    // Writes a zip archive holding one entry named `entry` with the given bytes. ZIP_TRUNCATE
    // empties a file of that name that already exists. When the archive cannot be opened, the path
    // returned names a file that may not exist.
    QString WriteZip(const QString &name, const std::string &entry, const writers::Bytes &bytes) const
    {
        const QString path = QDir(cards_).filePath(name);
        int error = 0;
        zip_t *archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        if (archive == nullptr)
            return path;
        // With freep 0, libzip does not free the buffer. libzip reads the buffer only at
        // zip_close, so `bytes` must stay alive until then. It does, because it is a parameter of
        // this call.
        zip_source_t *source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    // The absolute path of the cards folder, set in SetUp before any test body runs.
    QString cards_;
};

template <typename T>
T *Child(QWidget *parent, const char *name)
{
    // Looks for a descendant of the given type whose objectName matches. A missing one fails the
    // test with its name in the report, and nullptr is returned.
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Selects `fileName` in the browser's file list as a click does.
bool SelectFile(TfrmOpenCardset &browser, const QString &fileName)
{
    // The browser's file list. setCurrentItem stands in for the user's click. The tests then read
    // the info fields at once, so the browser must update them when the current item changes.
    auto *list = browser.findChild<QListWidget *>("FileListBox1");
    const QList<QListWidgetItem *> found = list->findItems(fileName, Qt::MatchExactly);
    // The name is missing when the folder was not listed or the name was filtered out by the mask.
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.front());
    return true;
}

QString Text(QWidget *browser, const char *name)
{
    // The comment field is a multi-line QPlainTextEdit, while every other info field is a
    // QLineEdit. The plain text edit is tried first. The fallback through Child records a failure
    // if neither widget exists.
    if (auto *comment = browser->findChild<QPlainTextEdit *>(QString::fromLatin1(name)))
        return comment->toPlainText();
    return Child<QLineEdit>(browser, name)->text();
}

// ---- Cardset browser -------------------------------------------------------------------------

TEST_F(DialogTest, TheBrowserIsBuiltAsDesigned)
{
    TfrmOpenCardset browser(settings_);
    EXPECT_EQ(browser.windowTitle(), "Open cardset");
    EXPECT_EQ(browser.size(), QSize(646, 529));
    EXPECT_EQ(browser.palette().color(QPalette::Window), QColor(0xED, 0xEF, 0xF3));
    EXPECT_EQ(Child<QLabel>(&browser, "Image1")->size(), QSize(88, 130));
    EXPECT_EQ(Child<QPushButton>(&browser, "Button1")->text(), "Save cardset path");
    EXPECT_EQ(Child<QPushButton>(&browser, "btnOk")->text(), "Ok");
    EXPECT_EQ(Child<QPushButton>(&browser, "btnCancel")->text(), "Cancel");
    // All ten info fields must refuse typing: the browser only shows what it read from the file.
    for (const char *name : {"txtCardType", "txtNumbOfCards", "txtNumbOfColors", "txtCardWidth", "txtCardHeight",
                             "txtCreator", "txtMail", "txtWebsite", "txtDate", "txtCategory"})
        EXPECT_TRUE(Child<QLineEdit>(&browser, name)->isReadOnly()) << name;

    // The list holds the cardset files of the folder, masks matched without regard to case.
    WriteCardset("b.DVP", writers::samplePc(true));
    // Only a.dova, b.DVP and c.zip are expected in the list. notes.txt has no cardset extension.
    // more.dvp is a folder, so it is left out even though its name matches the mask.
    WriteCardset("a.dova", writers::samplePc(true));
    WriteCardset("c.zip", writers::samplePc(true));
    WriteCardset("notes.txt", writers::samplePc(true));
    QDir(cards_).mkdir("more.dvp");
    browser.SetDirectory(cards_);
    // Directory is reported in cleanPath form, without a trailing separator or "." parts.
    EXPECT_EQ(browser.Directory(), QDir::cleanPath(cards_));
    // Drive is the root of the storage volume that holds the cards folder.
    EXPECT_EQ(browser.Drive(), QStorageInfo(cards_).rootPath());
    QStringList listed;
    auto *list = Child<QListWidget>(&browser, "FileListBox1");
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    // The list is sorted by name: "a.dova" comes before "b.DVP". The upper-case "DVP" still
    // matched its mask.
    EXPECT_EQ(listed, (QStringList{"a.dova", "b.DVP", "c.zip"}));
}

TEST_F(DialogTest, AClickShowsTheKindTheNumbersAndTheTextsOfTheCardset)
{
    // The colour counts expected below follow from the bit depth: 24 bits give 2^24 = 16777216
    // colours. The DOVA case's 256 is 2^8.
    const writers::Bytes dvp88 = writers::samplePcDvpBmp(88, 130, 24, 57);
    struct Case {
        const char *file;
        writers::Bytes bytes;
        bool zipped;
        const char *kind, *width, *height, *colors, *count;
        bool texts;
    } cases[] = {
        {"packed.zip", dvp88, true, "PC DVP88", "88", "130", "16777216", "57", true},
        {"plain88.dvp", dvp88, false, "PC DVP88", "88", "130", "16777216", "57", true},
        {"big.dvp", writers::samplePcDvpJpeg(176, 260, 85, 57), false, "PC DVP176", "176", "260", "16777216", "57", true},
        {"classic.dova", writers::samplePc(false, 57), false, "PC DOVA", "88", "130", "256", "57", false},
    };
    TfrmOpenCardset browser(settings_);
    for (const Case &c : cases)
        c.zipped ? WriteZip(c.file, "inside.dvp", c.bytes) : WriteCardset(c.file, c.bytes);
    // Set after the files are written, because the list is filled when the directory is set.
    browser.SetDirectory(cards_);

    const QStringList before = ExtractionFolders();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(SelectFile(browser, c.file));
        // FileName is the full path within the cards folder, not just the listed name.
        EXPECT_EQ(browser.FileName(), QDir(cards_).filePath(c.file));
        EXPECT_EQ(Text(&browser, "txtCardType"), c.kind);
        EXPECT_EQ(Text(&browser, "txtCardWidth"), c.width);
        EXPECT_EQ(Text(&browser, "txtCardHeight"), c.height);
        EXPECT_EQ(Text(&browser, "txtNumbOfColors"), c.colors);
        EXPECT_EQ(Text(&browser, "txtNumbOfCards"), c.count);
        EXPECT_EQ(Text(&browser, "txtCreator"), c.texts ? "Sample Maker" : "");
        EXPECT_EQ(Text(&browser, "txtMail"), c.texts ? "maker@example.org" : "");
        EXPECT_EQ(Text(&browser, "txtWebsite"), c.texts ? "https://example.org/cards" : "");
        EXPECT_EQ(Text(&browser, "txtComment"),
                  c.texts ? "A generated cardset: gradients with a coloured block per card." : "");
        EXPECT_EQ(Text(&browser, "txtCategory"), c.texts ? "Normal" : "");
        EXPECT_EQ(Text(&browser, "txtDate"), c.texts ? "2024-01-01" : "");
        // A preview card, shown whole inside the 88 x 130 frame.
        EXPECT_FALSE(browser.Preview().isNull());
        // The preview must fit inside 88 x 130 and touch at least one edge, so it is scaled with
        // its aspect ratio kept. For example, a 176 x 260 card scales by one half to exactly 88 x
        // 130.
        const QPixmap shown = Child<QLabel>(&browser, "Image1")->pixmap();
        EXPECT_FALSE(shown.isNull());
        EXPECT_LE(shown.width(), 88);
        EXPECT_LE(shown.height(), 130);
        EXPECT_TRUE(shown.width() == 88 || shown.height() == 130);
    }
    EXPECT_EQ(ExtractionFolders(), before) << "the archive's cardset was taken out and left behind";
}

TEST_F(DialogTest, LongTextsAreCutAndAFileOfNoKnownKindKeepsTheKindShown)
{
    // The header fields are longer than the browser shows. Creator has 300 characters and is cut
    // to 255. Category has 19 characters and is kept whole. The date is cut from 23 characters to
    // 21.
    writers::PcDvpHeader header;
    header.creator = std::string(300, 'c');
    header.category = std::string(19, 'k');
    header.date = "2024-01-01 12:00:00 UTC"; // 23 characters, the date field shows 21
    std::vector<writers::Bytes> entries;
    // There are 57 cards, each an 88 x 130 picture for card k, written as a 24-bit BMP.
    for (int k = 0; k < 57; ++k)
        entries.push_back(writers::encodeBmp(writers::cardPicture(88, 130, k), 24));
    // The first entry's byte size is stored as the fixed size per card. All entries share the same
    // dimensions and depth.
    header.fixedCardBytes = static_cast<int32_t>(entries.front().size());
    WriteCardset("long.dvp", writers::writePcDvp(header, entries));
    // 2000 bytes of 0x5A match no cardset kind.
    WriteCardset("junk.dvp", writers::Bytes(2000, 0x5A));

    TfrmOpenCardset browser(settings_);
    browser.SetDirectory(cards_);
    ASSERT_TRUE(SelectFile(browser, "long.dvp"));
    EXPECT_EQ(Text(&browser, "txtCreator"), QString(255, 'c'));
    EXPECT_EQ(Text(&browser, "txtCategory"), QString(19, 'k'));
    EXPECT_EQ(Text(&browser, "txtDate"), "2024-01-01 12:00:00 U");

    // This must come after long.dvp. The card type check relies on the text left by the previous
    // selection.
    ASSERT_TRUE(SelectFile(browser, "junk.dvp"));
    EXPECT_EQ(Text(&browser, "txtCardType"), "PC DVP88") << "a kind without a name leaves the text as it was";
    // The numbers fall to 0 and the texts are cleared. Only the kind text stays as it was.
    EXPECT_EQ(Text(&browser, "txtCardWidth"), "0");
    EXPECT_EQ(Text(&browser, "txtNumbOfCards"), "0");
    EXPECT_EQ(Text(&browser, "txtCreator"), "");
    EXPECT_TRUE(browser.Preview().isNull());
    EXPECT_TRUE(Child<QLabel>(&browser, "Image1")->pixmap().isNull());
}

TEST_F(DialogTest, OkWantsAChosenFile)
{
    const QString path = WriteCardset("one.dvp", writers::samplePcDvpBmp(88, 130, 24, 57));
    TfrmOpenCardset browser(settings_);
    browser.SetDirectory(cards_);
    // The dialog must be shown and exposed on the offscreen platform before simulated mouse clicks
    // reach its buttons.
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));

    // Ok with no file selected keeps the dialog open and sets no chosen path.
    QTest::mouseClick(Child<QPushButton>(&browser, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(browser.isVisible()) << "Ok without a file closed the browser";
    EXPECT_TRUE(browser.ChosenPath().isEmpty());
    // The double-click handler, called directly with nothing selected, also keeps the dialog open.
    browser.FileListBox1DblClick();
    EXPECT_TRUE(browser.isVisible());

    // A double click on a file chooses it.
    auto *list = Child<QListWidget>(&browser, "FileListBox1");
    // one.dvp is the only file in the folder, so item 0 is it. A click selects it first, then a
    // double click on the same point chooses it.
    const QRect item = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(browser.isVisible());
    // The dialog hides with Accepted, and ChosenPath is the full path returned by WriteCardset.
    EXPECT_EQ(browser.result(), QDialog::Accepted);
    EXPECT_EQ(browser.ChosenPath(), path);

    // Cancel leaves with "Cancel".
    browser.show();
    QTest::mouseClick(Child<QPushButton>(&browser, "btnCancel"), Qt::LeftButton);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.result(), QDialog::Rejected);
}

TEST_F(DialogTest, TheSavedCardsetPathIsWhereTheNextProgramLooks)
{
    {
        auto window = Start();
        ASSERT_TRUE(window->Started());
        // The browser is made with the window and stays hidden until a menu item opens it.
        TfrmOpenCardset *browser = window->OpenCardsetDialog();
        ASSERT_NE(browser, nullptr);
        EXPECT_FALSE(browser->isVisible());
        browser->SetDirectory(cards_);
        // Saving the path sets the table's CardsetDir and the settings value "cardsetdir", both in
        // cleanPath form.
        browser->Button1Click();
        EXPECT_EQ(window->Table()->CardsetDir, QDir::cleanPath(cards_));
    }
    EXPECT_EQ(SettingsKey(settings_).ReadString("cardsetdir"), QDir::cleanPath(cards_));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();

    auto window = Start();
    ASSERT_TRUE(window->Started());
    EXPECT_EQ(window->Table()->CardsetDir, QDir::cleanPath(cards_));
    QString shown;
    // The runner takes the place of showing the dialog. It records the folder the browser opened
    // in and returns Rejected, so nothing is loaded.
    window->SetDialogRunner([&](QDialog &dialog) {
        shown = static_cast<TfrmOpenCardset &>(dialog).Directory();
        return static_cast<int>(QDialog::Rejected);
    });
    window->Item("Opencardset1")->trigger();
    EXPECT_EQ(shown, QDir::cleanPath(cards_));
}

TEST_F(DialogTest, SavingTheCardsetPathWithoutASettingsKeyFails)
{
    // The browser is given a settings file that does not exist. Saving then gives one error
    // message and must not create the file.
    TfrmOpenCardset browser(folder_.filePath("absent.ini"));
    browser.SetDirectory(cards_);
    browser.Button1Click();
    EXPECT_EQ(messages_, QStringList{"Error: Error writing file"});
    EXPECT_FALSE(QFile::exists(folder_.filePath("absent.ini")));
}

TEST_F(DialogTest, OpenCardsetLoadsTheChosenFileOrSaysItCannot)
{
    WriteCardset("new.dvp", writers::samplePcDvpJpeg(176, 260, 85, 57));
    WriteCardset("junk.dova", writers::Bytes(100, 1));
    auto window = Start();
    ASSERT_TRUE(window->Started());
    TCardtable &table = *window->Table();
    // Makes the browser open in the cards folder.
    table.CardsetDir = cards_;
    // The row count and the image of row 1's first card are remembered. Loading a cardset must
    // keep both.
    const int32_t rows = table.RowCount;
    ASSERT_GE(table.Row(1).Count, 1);
    const QImage *firstImage = table.Row(1).Cards[1].Image;

    QString choose;
    // `choose` is captured by reference. Each trigger selects whatever name it holds at that
    // moment, then presses Ok and hands back the dialog's result.
    window->SetDialogRunner([&](QDialog &dialog) {
        auto &browser = static_cast<TfrmOpenCardset &>(dialog);
        EXPECT_TRUE(SelectFile(browser, choose));
        browser.btnOkClick();
        return dialog.result();
    });
    choose = "new.dvp";
    window->Item("Opencardset1")->trigger();
    // The new cardset is loaded and its 176-pixel width is taken. The game is not redealt, and the
    // first card keeps the same image object.
    EXPECT_EQ(table.CardsetPath, QDir(cards_).filePath("new.dvp"));
    EXPECT_EQ(table.LoadInfo.CardWidth, 176);
    EXPECT_EQ(table.RowCount, rows) << "the game is not dealt again";
    EXPECT_EQ(table.Row(1).Cards[1].Image, firstImage) << "the cards stay where they are";
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();

    choose = "junk.dova";
    window->Item("Opencardset1")->trigger();
    // A failed load keeps the cardset loaded before and gives exactly one message.
    EXPECT_EQ(table.CardsetPath, QDir(cards_).filePath("new.dvp")) << "the loaded cardset stays";
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("Error: The cardset ")) << messages_[0].toStdString();
    // The fixed text, then on a line of its own the reason.
    const QStringList lines = messages_[0].split('\n');
    ASSERT_EQ(lines.size(), 2) << messages_[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("could not be loaded.")) << messages_[0].toStdString();
    EXPECT_EQ(lines[1], "not a cardset");
}

// ---- Seed dialog -----------------------------------------------------------------------------

TEST_F(DialogTest, TheSeedFieldTakesSixCharacters)
{
    TfrmSetSeed seed;
    EXPECT_EQ(seed.windowTitle(), "Set seed");
    EXPECT_EQ(seed.size(), QSize(199, 81));
    EXPECT_EQ(seed.txtSeed->text(), "1");
    EXPECT_EQ(seed.txtSeed->toolTip(), "Value between 1-999999");
    seed.txtSeed->clear();
    // Typing eight digits keeps the first six.
    QTest::keyClicks(seed.txtSeed, "12345678");
    EXPECT_EQ(seed.txtSeed->text(), "123456");
    // setText is cut to six characters as well, so the limit holds however the text gets in.
    seed.txtSeed->setText("9876543");
    EXPECT_EQ(seed.txtSeed->text(), "987654");
}

// Row 9 to 12's first cards of Freecell's deal with seed 1.
void ExpectSeedDeal(TCardtable &table, const std::array<std::pair<int, int>, 4> &firstCards)
{
    // The expected positions hold only for Freecell's 16 rows, so a different game stops the check
    // here.
    ASSERT_EQ(table.GamePlayed, "FREECEL");
    ASSERT_EQ(table.RowCount, 16);
    for (const auto &[row, card] : firstCards) {
        ASSERT_GE(table.Row(row).Count, 1) << row;
        // A card is identified by the address of the deck image it shows. The second number of
        // each pair is an index into DeckImages.
        EXPECT_EQ(table.Row(row).Cards[1].Image, &table.DeckImages[card]) << "row " << row;
    }
}

// Row-to-image pairs for the deal numbered 1, and on the next line for the deal numbered 17.
void ExpectSeedOneDeal(TCardtable &table) { ExpectSeedDeal(table, {{{9, 2}, {10, 45}, {11, 11}, {12, 15}}}); }
void ExpectSeedSeventeenDeal(TCardtable &table) { ExpectSeedDeal(table, {{{9, 28}, {10, 8}, {11, 35}, {12, 21}}}); }

TEST_F(DialogTest, SelectGameDealsTheNumberedFreecellGame)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    ASSERT_NE(window->SeedDialog(), nullptr);
    EXPECT_FALSE(window->SeedDialog()->isVisible());
    window->Item("Freecell1")->trigger();
    // Choosing Freecell leaves the seed option off.
    EXPECT_FALSE(window->Item("SeedOn1")->isChecked());

    int shown = 0;
    QString number;
    // The runner counts how often the seed dialog runs. Each time it types `number`, read at that
    // moment, and presses Ok.
    window->SetDialogRunner([&](QDialog &dialog) {
        auto &seed = static_cast<TfrmSetSeed &>(dialog);
        ++shown;
        seed.txtSeed->setText(number);
        QTest::mouseClick(seed.btnOk, Qt::LeftButton);
        return seed.result();
    });
    TCardtable &table = *window->Table();
    // The first card's image of each of rows 9 to 16, with nullptr for an empty row. Comparing
    // these vectors tells one deal from another.
    const auto firstCards = [&table] {
        std::vector<const QImage *> cards;
        for (int row = 9; row <= 16; ++row)
            cards.push_back(table.Row(row).Count > 0 ? table.Row(row).Cards[1].Image : nullptr);
        return cards;
    };
    number = "17";
    window->Item("Selectgame2")->trigger();
    // Confirming a number with Ok turns the seed option on.
    EXPECT_TRUE(window->Item("SeedOn1")->isChecked());
    const std::vector<const QImage *> deal17 = firstCards();
    // The same number dealt twice gives the same cards.
    window->Item("Selectgame2")->trigger();
    EXPECT_EQ(firstCards(), deal17);
    EXPECT_NE(table.Row(9).Cards[1].Image, &table.DeckImages[2]) << "seed 17 dealt seed 1's game";

    number = "1";
    window->Item("Selectgame2")->trigger();
    // Three triggers mean three runs: the dialog is shown on each "Select game".
    EXPECT_EQ(shown, 3);
    ExpectSeedOneDeal(table);
    window->Item("Selectgame2")->trigger();
    ExpectSeedOneDeal(table);
    // With the option on, Restart deals the numbered game again.
    window->Item("Restart1")->trigger();
    ExpectSeedOneDeal(table);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();

    // "On" toggles the option alone.
    window->Item("SeedOn1")->trigger();
    EXPECT_FALSE(window->Item("SeedOn1")->isChecked());
    window->Item("SeedOn1")->trigger();
    EXPECT_TRUE(window->Item("SeedOn1")->isChecked());
}

TEST_F(DialogTest, CancelInTheSeedDialogDealsNothingAndTheTypedSeedStays)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    window->Item("Freecell1")->trigger();
    TCardtable &table = *window->Table();
    const QImage *before = table.Row(9).Cards[1].Image;

    QString offered;
    window->SetDialogRunner([&](QDialog &dialog) {
        auto &seed = static_cast<TfrmSetSeed &>(dialog);
        // Records what the field held when the dialog opened, before typing 17 and cancelling.
        offered = seed.txtSeed->text();
        seed.txtSeed->setText("17");
        QTest::mouseClick(seed.btnCancel, Qt::LeftButton);
        return seed.result();
    });
    window->Item("Selectgame2")->trigger();
    EXPECT_EQ(offered, "1");
    // Cancel neither turns the option on nor deals.
    EXPECT_FALSE(window->Item("SeedOn1")->isChecked());
    EXPECT_EQ(table.Row(9).Cards[1].Image, before) << "nothing was dealt";
    window->Item("Selectgame2")->trigger();
    // The dialog object survives between runs, so the cancelled text is offered next time.
    EXPECT_EQ(offered, "17") << "the field keeps what was typed";

    // The deal reads the field: with the option turned on by hand, Restart deals seed 17.
    window->Item("SeedOn1")->trigger();
    window->Item("Restart1")->trigger();
    ExpectSeedSeventeenDeal(table);
}

// ---- About box -------------------------------------------------------------------------------

TEST_F(DialogTest, TheAboutBoxShowsTheVersionEachTimeAndOpensTheHelpPage)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    // Gives the main window a known place, so the about box's centring can be measured.
    window->setGeometry(100, 80, 1000, 760);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TfrmAbout *about = window->AboutDialog();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Tablino");
    EXPECT_EQ(about->size(), QSize(453, 156));
    EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
    // The box has no close, system menu, minimize or maximize buttons; it is left through its
    // Close button.
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about->txtMadeBy->text(), "DOVA Zizarevavez");
    EXPECT_TRUE(about->txtMadeBy->isReadOnly() && about->txtVersion->isReadOnly());
    EXPECT_EQ(about->Label5->palette().color(QPalette::WindowText), QColor(0x69, 0x84, 0xE0));
    EXPECT_EQ(about->Label5->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about->Label6->text(), "Webform");
    EXPECT_TRUE(about->lblNotice->font().bold());

    int runs = 0;
    // The runner shows the box itself and checks the version and the centring, within 2 pixels
    // measured as a Manhattan length. It then clears the version, so the second run only passes if
    // the version is written again each time.
    window->SetDialogRunner([&](QDialog &dialog) {
        ++runs;
        dialog.show();
        EXPECT_EQ(about->txtVersion->text(), "6.1.0");
        const QPoint offset = dialog.frameGeometry().center() - window->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "not centred on the main window";
        about->txtVersion->clear();
        QTest::mouseClick(about->btnClose, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    window->Item("About1")->trigger();
    window->Item("About1")->trigger();
    EXPECT_EQ(runs, 2);

    // Both links open the installation's help page; a missing page is said so.
    QList<QUrl> opened;
    // The opener stands in for launching a browser. It records each URL and reports success.
    about->SetUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    // Without tablino.html in the installation folder, a click gives one message and opens
    // nothing.
    about->Label5Click();
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_TRUE(opened.isEmpty());
    const QString page = QDir(install_).filePath("tablino.html");
    // An empty page is enough: only its existence is checked.
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::mouseClick(about->Label5, Qt::LeftButton);
    QTest::mouseClick(about->Label6, Qt::LeftButton);
    // Both links open the same local file URL, and no further message is added.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(page), QUrl::fromLocalFile(page)}));
    EXPECT_EQ(messages_.size(), 1);
}

} // namespace
