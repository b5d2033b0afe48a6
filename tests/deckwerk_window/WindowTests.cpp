// The main window as built: its controls and menu, the card size from the screen, the import item
// and the start without an installation.
#include "EditorFixture.h"

#include "About.h"
#include "EditorSettings.h"
#include "HelpWindow.h"
#include "StripView.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>

namespace deckwerktest {
namespace {

using deckwerk::CardGeometry;
using deckwerk::CardSize;

// The tests build the main window through the fixture's Start, which takes an optional screen
// height and argument list, and read the error messages collected in messages_. Controls, menus
// and actions are found by object name with findChild, and their captions, checked and enabled
// states, ranges and order are compared to fixed values. Further tests check that screen height
// picks the card size and strip dimensions, and that the size items rebuild the strip. The
// remaining tests cover starting from a settings file with or without an installation beside the
// program, the rejoined start file, the help page and the About dialog.
TEST_F(EditorTest, TheWindowCarriesEveryControlWithItsNameAndCaption)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    EXPECT_EQ(window->windowTitle(), "Deckwerk");
    // windowState is a flag set, so the mask only asks that the maximized flag is among the flags
    // set.
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    // Joining the collected messages with newlines prints each one on its own line when the
    // expectation fails.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();

    // Each entry gives an object name, the exact expected text and the expected checked state; the
    // five placement radio buttons carry no caption, and only rbCentre of them starts checked.
    struct Control {
        const char *name;
        const char *caption;
        bool checked;
    };
    for (const Control &c : {Control{"chkMaxVisible", "Scale to Max Visible", false}, Control{"btnPrev", "Prev", false},
                             Control{"btnNext", "Next", false}, Control{"btnCropCard", "CropToCard", false},
                             Control{"chkSelectNext", "Select Next", false}, Control{"rbTop", "", false},
                             Control{"rbLeft", "", false}, Control{"rbCentre", "", true}, Control{"rbRight", "", false},
                             Control{"rbBottom", "", false}, Control{"chkSuiteCards", "Suite cards", false},
                             Control{"chkSharpen", "Sharpen", false}, Control{"chkCrop", "Crop", true},
                             Control{"btnSharpen", "Sharpen", false}, Control{"btnFlipcard", "Flipcard", false},
                             Control{"btnUndo", "Undo", false}, Control{"chkSwitchcard", "Switchcard", false},
                             Control{"rbBorderBlack", "Black", true}, Control{"rbBorderWhite", "White", false}}) {
        // QAbstractButton matches push buttons, check boxes and radio buttons alike, and findChild
        // searches the whole widget tree by objectName.
        auto *button = window->findChild<QAbstractButton *>(c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->text(), c.caption) << c.name;
        EXPECT_EQ(button->isChecked(), c.checked) << c.name;
    }
    // rbBorderColor is looked up as a group box in spite of its prefix; its title is "Border
    // color".
    for (const auto &[name, title] : {std::pair{"grpImage", "Image"}, std::pair{"grpOpenToCard", "OpenToCard"},
                                      std::pair{"grpCardOptions", "Card options"},
                                      std::pair{"rbBorderColor", "Border color"}}) {
        auto *group = window->findChild<QGroupBox *>(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->title(), title);
    }
    auto *size = window->findChild<QSlider *>("tbSize");
    ASSERT_NE(size, nullptr);
    // The slider runs from 10 to 100 in ticks of 5, starts at its maximum, and the read-only
    // percent field shows the same 100.
    EXPECT_EQ(size->minimum(), 10);
    EXPECT_EQ(size->maximum(), 100);
    EXPECT_EQ(size->tickInterval(), 5);
    EXPECT_EQ(size->value(), 100);
    auto *percent = window->findChild<QLineEdit *>("txtPerc");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->text(), "100");
    EXPECT_TRUE(percent->isReadOnly());
    auto *scale = window->findChild<QComboBox *>("cbScalefactor");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->currentText(), "Normal");
    // Four scale entries, with "4 cards" as the last at index 3 and "Normal" selected at start.
    EXPECT_EQ(scale->count(), 4);
    EXPECT_EQ(scale->itemText(3), "4 cards");
    auto *symbols = window->findChild<QComboBox *>("cbSymbols");
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->itemText(0), "None");
    // The symbol list holds exactly as many entries as the model has set names, and entry 0 is
    // "None", so more than one entry means at least one real set was found.
    EXPECT_EQ(symbols->count(), window->Model().SymbolSetNames().size());
    EXPECT_GT(symbols->count(), 1) << "the built symbol sets are offered";

    auto *cards = window->findChild<QScrollArea *>("scrlCards");
    ASSERT_NE(cards, nullptr);
    // Each scroll area wraps its image widget directly: scrlCards holds imgCards and scrlMain
    // holds imgMain.
    EXPECT_EQ(cards->widget(), window->findChild<QWidget *>("imgCards"));
    auto *picture = window->findChild<QScrollArea *>("scrlMain");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->widget(), window->findChild<QWidget *>("imgMain"));

    // The picture controls and the card controls work.
    EXPECT_TRUE(window->btnCropCard->isEnabled());
    EXPECT_TRUE(window->btnPrev->isEnabled());
    EXPECT_TRUE(window->btnSharpen->isEnabled());
    EXPECT_TRUE(window->btnFlipcard->isEnabled());
    EXPECT_FALSE(window->btnUndo->isEnabled()) << "nothing to undo yet";
}

TEST_F(EditorTest, TheMenuShowsItsCaptionsExactlyAndDisablesWhatIsNotBuiltYet)
{
    auto window = Start();
    QStringList menus;
    // The top-level captions are taken in menu-bar order; "Open DVP176" is counted even in a
    // window where that item is hidden, since hidden actions stay in the list.
    for (QAction *action : window->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Settings", "Help", "Open DVP176"}));

    struct Item {
        const char *name;
        const char *caption;
        bool enabled;
    };
    for (const Item &item : {Item{"New1", "New", true}, Item{"Open1", "Open", true},
                             Item{"OpenToCards1", "OpenToCard(s)", true}, Item{"Openproject1", "Open project", true},
                             Item{"SaveProject1", "Save Project", true}, Item{"Savecardset1", "Save cardset", true},
                             Item{"Close1", "Close", false}, Item{"Copy1", "Copy            Ctrl+C", true},
                             Item{"Paste1", "Paste            Ctrl+V ", true},
                             Item{"CopyCard1", "Copy Card   Ctrl+C", true},
                             Item{"PasteCard1", "Paste Card   Ctrl+V", true},
                             Item{"AddText1", "Add Text      Ctrl+A", true},
                             Item{"Preview1", "Preview        Ctrl+P", true},
                             Item{"Usersettings1", "User settings", true}, Item{"N881", "88x130 (Small)", true},
                             Item{"N176x2601", "176x260 (Big)", true}, Item{"about1", "About", true},
                             Item{"Help2", "Help", true}}) {
        auto *action = window->findChild<QAction *>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
        EXPECT_TRUE(action->shortcut().isEmpty()) << item.name << ": the keys are not bound here";
    }
    auto *file = window->findChild<QMenu *>("File1");
    ASSERT_NE(file, nullptr);
    QStringList order;
    for (QAction *action : file->actions())
        order << action->objectName();
    EXPECT_EQ(order, (QStringList{"New1", "Open1", "OpenToCards1", "Openproject1", "SaveProject1", "Savecardset1",
                                  "Close1"}));
    auto *dimensions = window->findChild<QMenu *>("Carddimensions1");
    ASSERT_NE(dimensions, nullptr);
    EXPECT_EQ(dimensions->title(), "Card dimensions");
}

TEST_F(EditorTest, OpenDvp176IsShownOnlyWhereTheProgramFolderHoldsTheMarker)
{
    {
        auto window = Start();
        // Without the marker file the item is both hidden and disabled.
        EXPECT_FALSE(window->LoadDVP1->isVisible());
        EXPECT_FALSE(window->LoadDVP1->isEnabled());
    }
    // Only the file's existence matters: it is created empty and closed at once.
    QFile marker(QDir(program_).filePath("dova.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The first window is destroyed at the end of the block, so this second Start looks at the
    // program folder again and now finds the marker.
    auto window = Start();
    EXPECT_TRUE(window->LoadDVP1->isVisible());
    EXPECT_EQ(window->LoadDVP1->text(), "Open DVP176");
    EXPECT_TRUE(window->LoadDVP1->isEnabled()) << "visible and enabled together";
}

TEST_F(EditorTest, TheScreenPicksTheCardSizeAndTheStripIsShownAtTheModelsSize)
{
    struct Case {
        int screenHeight;
        CardSize size;
        QSize strip;
        int area;
    };
    // The boundary lies between 1023 and 1024 pixels: 1024 picks Big with a 10090 × 262 strip,
    // 1023 picks Small with 5074 × 132. In both cases the scroll area is 23 pixels taller than the
    // strip (285 = 262 + 23, 155 = 132 + 23).
    for (const Case &c : {Case{1024, CardSize::Big, {10090, 262}, 285}, Case{1023, CardSize::Small, {5074, 132}, 155}}) {
        auto window = Start(c.screenHeight);
        EXPECT_EQ(window->Model().Size(), c.size) << c.screenHeight;
        EXPECT_EQ(window->Model().Strip().size(), c.strip);
        EXPECT_EQ(window->imgCards->size(), c.strip) << c.screenHeight;
        // Both images are converted to RGB32 first, so the comparison is of pixels only and not of
        // the storage format.
        EXPECT_EQ(window->imgCards->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  window->Model().Strip().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(window->scrlCards->height(), c.area);
        // Exactly one of the two size items is checked, the one matching the model's size.
        EXPECT_EQ(window->N176x2601->isChecked(), c.size == CardSize::Big);
        EXPECT_EQ(window->N881->isChecked(), c.size == CardSize::Small);
    }
}

TEST_F(EditorTest, TheSizeItemsRebuildTheStripAndKeepTheSizeInForce)
{
    // 1200 is above the 1024 boundary, so the window starts at Big.
    auto window = Start(1200);
    // Filling slot 3 red marks it, so a later rebuild shows up as a changed pixel.
    window->Model().Slot(3).Image.fill(Qt::red);
    window->N176x2601->trigger();
    EXPECT_EQ(window->Model().Slot(3).Image.pixel(5, 5), QColor(Qt::red).rgb()) << "Big while Big: nothing lost";
    EXPECT_TRUE(window->N176x2601->isChecked());

    // Switching to Small rebuilds everything: the strip shrinks to 5074 × 132, the slot goes back
    // to white, and the symbol list is filled again with "None" first.
    window->N881->trigger();
    EXPECT_EQ(window->Model().Size(), CardSize::Small);
    EXPECT_TRUE(window->N881->isChecked());
    EXPECT_FALSE(window->N176x2601->isChecked());
    EXPECT_EQ(window->imgCards->size(), QSize(5074, 132));
    EXPECT_EQ(window->scrlCards->height(), 155);
    EXPECT_EQ(window->Model().Slot(3).Image.pixel(5, 5), QColor(Qt::white).rgb());
    EXPECT_EQ(window->cbSymbols->count(), window->Model().SymbolSetNames().size());
    EXPECT_EQ(window->cbSymbols->itemText(0), "None");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

TEST_F(EditorTest, WithoutAKeyTheInstallationBesideTheProgramIsRegistered)
{
    // The program folder is install/bin, and the installation sought is the sibling
    // install/share/deckwerk, recognised by the deckwerk.ini copied into it.
    const QString bin = folder_.filePath("install/bin");
    const QString share = folder_.filePath("install/share/deckwerk");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(share));
    ASSERT_TRUE(QFile::copy(QDir(program_).filePath("deckwerk.ini"), QDir(share).filePath("deckwerk.ini")));
    const QString store = folder_.filePath("fresh.ini");
    // The arguments are the command-line list (empty here), the settings store, the screen height
    // and the program folder; the store file does not exist yet.
    deckwerk::TfrmMain window({}, store, 1200, bin);
    EXPECT_TRUE(window.Started());
    EXPECT_EQ(window.Model().SourceDir(), QDir::cleanPath(share));
    // Starting registers the found folder as the default value of the settings key in the store.
    EXPECT_EQ(tablino::SettingsKey(store).DefaultValue(), QDir::cleanPath(share)) << "registered as the default";
}

TEST_F(EditorTest, WithoutKeyOrInstallationTheProgramSaysSoAndDoesNotStart)
{
    // Neither the settings file nor an installation beside the missing bin folder exists.
    deckwerk::TfrmMain window({}, folder_.filePath("missing.ini"), 1200, folder_.filePath("nowhere/bin"));
    EXPECT_FALSE(window.Started());
    EXPECT_EQ(messages_, QStringList{"Error: Error reading source path. Please reinstall game"});
    // A failed start leaves no settings file behind.
    EXPECT_FALSE(QFile::exists(folder_.filePath("missing.ini"))) << "nothing is created";
}

TEST_F(EditorTest, TheCommandLineIsRejoinedIntoTheStartFile)
{
    // The path arrives split at its space into two arguments and is joined again with one space.
    auto window = Start(1200, {"/home/ann/My", "Projects/deck.dvpprj"});
    EXPECT_EQ(window->StartFile(), "/home/ann/My Projects/deck.dvpprj");
}

TEST_F(EditorTest, HelpShowsTheProgramsHelpPage)
{
    auto window = Start();
    window->Help2->trigger();
    ASSERT_NE(window->HelpWindow(), nullptr);
    // Comparing canonical paths makes the check independent of how the path is spelled; the page
    // must exist for either side to resolve.
    EXPECT_EQ(QFileInfo(window->HelpWindow()->Source()).canonicalFilePath(),
              QFileInfo(QDir(program_).filePath("deckwerk.html")).canonicalFilePath());
    EXPECT_TRUE(messages_.isEmpty());

    // With the page gone, a fresh window's Help item reports exactly one message, which begins
    // with "Error: ".
    QFile::remove(QDir(program_).filePath("deckwerk.html"));
    auto other = Start();
    other->Help2->trigger();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("Error: ")) << messages_[0].toStdString();
}

TEST_F(EditorTest, AboutShowsTheVersion)
{
    auto window = Start();
    QString version;
    // The runner takes the place of running the dialog modally: it checks that the dialog is the
    // About box, shows it so its fields hold their values, reads the version field and returns
    // Accepted.
    window->SetDialogRunner([&](QDialog &dialog) {
        EXPECT_EQ(&dialog, &window->About());
        dialog.show();
        version = window->About().txtVersion->text();
        EXPECT_EQ(dialog.windowTitle(), "About Deckwerk");
        dialog.hide();
        return int(QDialog::Accepted);
    });
    window->about1->trigger();
    // The shown version must equal both the literal and the program's kVersion constant.
    EXPECT_EQ(version, "1.4.0");
    EXPECT_EQ(version, deckwerk::kVersion);
}

} // namespace
} // namespace deckwerktest
