// The dialogs "User settings" and "Add text to card", driven as a user does.
#include "EditorFixture.h"

#include "AddTextDialog.h"
#include "CardView.h"
#include "EditorSettings.h"
#include "StripView.h"
#include "UserSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace deckwerktest {
namespace {

// The window lives only in the inner block. What it wrote is read from the settings file after it
// is gone, and a second window reads it back.
TEST_F(EditorTest, UserSettingsAreSavedAndReadBackByTheNextStart)
{
    {
        auto window = Start();
        deckwerk::TfrmUserSettings &settings = window->UserSettings();
        EXPECT_EQ(settings.windowTitle(), "User settings");
        // With nothing stored, the quality shows 95 on the read-only box and on the track bar,
        // whose maximum is 100. None of the seven categories is chosen.
        EXPECT_EQ(settings.txtQuality->text(), "95") << "no quality stored";
        EXPECT_EQ(settings.tbQuality->value(), 95);
        EXPECT_EQ(settings.tbQuality->maximum(), 100);
        EXPECT_EQ(settings.cbCategorie->currentIndex(), -1) << "no category chosen at start";
        EXPECT_EQ(settings.cbCategorie->count(), 7);
        EXPECT_TRUE(settings.txtQuality->isReadOnly());
        // The runner stands in for the dialog's event loop: it types into the boxes, moves the
        // track bar, saves, closes and returns the dialog's result.
        window->SetDialogRunner([&](QDialog &dialog) {
            EXPECT_EQ(&dialog, &settings);
            QTest::keyClicks(settings.txtCreator, "Ann");
            QTest::keyClicks(settings.txtMail, "ann@example.org");
            QTest::keyClicks(settings.txtWebsite, "example.org");
            settings.txtComment->setText("a comment stays in the dialog");
            settings.tbQuality->setValue(40);
            EXPECT_EQ(settings.txtQuality->text(), "40") << "the track bar writes the box";
            // Save writes the settings but leaves the dialog open; only Close ends it.
            QTest::mouseClick(settings.btnSave, Qt::LeftButton);
            EXPECT_FALSE(settings.isHidden() && settings.result() == QDialog::Accepted) << "Save keeps it open";
            QTest::mouseClick(settings.btnClose, Qt::LeftButton);
            return settings.result();
        });
        window->Usersettings1->trigger();
    }
    tablino::SettingsKey key(settings_);
    EXPECT_EQ(key.ReadString("Quality"), "40") << "stored as text";
    // ReadUserSettings gives creator, mail and website as typed, and the quality as the number 40.
    EXPECT_EQ(deckwerk::ReadUserSettings(key), (deckwerk::TUserSettings{"Ann", "ann@example.org", "example.org", 40}));
    EXPECT_TRUE(key.ReadString("Comment").isEmpty()) << "the comment is not stored";

    auto again = Start();
    EXPECT_EQ(again->UserSettings().txtCreator->text(), "Ann");
    EXPECT_EQ(again->UserSettings().txtMail->text(), "ann@example.org");
    EXPECT_EQ(again->UserSettings().txtWebsite->text(), "example.org");
    EXPECT_EQ(again->UserSettings().txtQuality->text(), "40");
    EXPECT_EQ(again->UserSettings().tbQuality->value(), 40);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

TEST_F(EditorTest, AnEmptyStoredQualityShows95)
{
    {
        tablino::SettingsKey key(settings_);
        // An empty quality is written and flushed before the window starts, so the window must
        // treat empty text like nothing stored.
        key.WriteString("Quality", "");
        ASSERT_TRUE(key.Flush());
    }
    EXPECT_EQ(Start()->UserSettings().txtQuality->text(), "95");
}

TEST_F(EditorTest, TheDateIsTheShortDateAndLongTimeOfThePlatform)
{
    // Minute 5 and second 7 are one digit each, and the test expects the platform's long time
    // format to show them as "05" and "07".
    const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 7));
    const QString text = deckwerk::TfrmUserSettings::DateText(when);
    // The text is the locale's short date, one space, then its long time.
    EXPECT_EQ(text, QLocale::system().toString(when.date(), QLocale::ShortFormat) + " " +
                        QLocale::system().toString(when.time(), QLocale::LongFormat));
    EXPECT_TRUE(text.contains("14") && text.contains("05") && text.contains("07")) << text.toStdString();
    auto window = Start();
    EXPECT_FALSE(window->UserSettings().txtDate->text().isEmpty());
}

class AddText : public EditorTest {
protected:
    // A card with a flat grey picture, selected by a click on the strip.
    void Prepare(deckwerk::TfrmMain &window, int slot)
    {
        // A flat grey picture makes every drawn text pixel differ, so Differing can count them.
        window.Model().Slot(slot).Image.fill(qRgb(128, 128, 128));
        ASSERT_TRUE(window.Model().RefreshCards().Ok());
        const deckwerk::CardGeometry &g = window.Model().Geometry();
        // A click at 20,20 inside the card selects the slot, which the dialog needs before it
        // opens.
        QTest::mouseClick(window.imgCards, Qt::LeftButton, {}, QPoint(g.CellLeft(slot) + 20, 20));
        ASSERT_EQ(window.Model().SelectedCard(), slot);
    }
    static int Differing(const QImage &a, const QImage &b)
    {
        // Counts the pixels that differ, ignoring alpha, over a's size; b must be at least that
        // large.
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += (a.pixel(x, y) | 0xFF000000) != (b.pixel(x, y) | 0xFF000000);
        return count;
    }
};

TEST_F(AddText, ADragPlacesTheTextAndOkPutsItOnTheCard)
{
    auto window = Start();
    Prepare(*window, 6);
    const QImage before = window->Model().Slot(6).Image;
    deckwerk::TfrmAddText &dialog = window->AddTextDialog();
    window->SetDialogRunner([&](QDialog &opened) {
        EXPECT_EQ(&opened, &dialog);
        EXPECT_EQ(dialog.windowTitle(), "Add text to card");
        // The card view has the card's 176 by 260 pixels, and its frame Shape1 is one pixel larger
        // on each side.
        EXPECT_EQ(dialog.imgCard->size(), QSize(176, 260)) << "the card view has the card size";
        EXPECT_EQ(dialog.Shape1->size(), QSize(178, 262));
        QTest::keyClicks(dialog.txtText1, "Ace");
        // A drag: press somewhere, move, release at the place the text goes.
        QTest::mousePress(dialog.imgCard, Qt::LeftButton, {}, QPoint(30, 40));
        // The move between press and release makes the model report a drag in progress.
        QTest::mouseMove(dialog.imgCard, QPoint(50, 60));
        EXPECT_TRUE(dialog.Model().Dragging());
        // The text takes the release point (60,70), not the press point.
        QTest::mouseRelease(dialog.imgCard, Qt::LeftButton, {}, QPoint(60, 70));
        EXPECT_FALSE(dialog.Model().Dragging());
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        return dialog.result();
    });
    window->AddText1->trigger();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_EQ(dialog.Model().TextPos1, QPoint(60, 70));
    const QImage &after = window->Model().Slot(6).Image;
    EXPECT_EQ(after.size(), before.size());
    EXPECT_GT(Differing(after, before), 10) << "the text is on the card";
    // Rows 0 to 59 of the picture stay unchanged, as the text was placed at y=70.
    EXPECT_EQ(Differing(after.copy(0, 0, 174, 60), before.copy(0, 0, 174, 60)), 0) << "nothing above the text";
}

TEST_F(AddText, CancelLeavesTheCardAndTheRestingTextComesBackOnTheNextCard)
{
    auto window = Start();
    Prepare(*window, 6);
    deckwerk::TfrmAddText &dialog = window->AddTextDialog();
    // First card: text 2 placed and taken.
    window->SetDialogRunner([&](QDialog &) {
        QTest::mouseClick(dialog.txtText2, Qt::LeftButton);
        dialog.txtText2Enter(); // the offscreen platform gives no focus to a window that is not shown
        EXPECT_TRUE(dialog.rbText2->isChecked());
        EXPECT_EQ(dialog.Model().ActiveText(), 2);
        dialog.txtText2->setText("Queen");
        // Press and release at one point place text 2 at (20,200). The place stays in the dialog's
        // model after OK.
        QTest::mousePress(dialog.imgCard, Qt::LeftButton, {}, QPoint(20, 200));
        QTest::mouseRelease(dialog.imgCard, Qt::LeftButton, {}, QPoint(20, 200));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        return dialog.result();
    });
    window->AddText1->trigger();
    EXPECT_EQ(dialog.Model().TextPos2, QPoint(20, 200));

    // Next card: a press shows the resting text 2 again; Cancel takes nothing.
    Prepare(*window, 8);
    const QImage before = window->Model().Slot(8).Image;
    int shownInView = 0;
    window->SetDialogRunner([&](QDialog &) {
        // On opening, the view equals the card picture, so no text from the last card is drawn
        // yet.
        EXPECT_EQ(Differing(dialog.Model().View(), before), 0) << "the view opens without texts";
        // Text 1, empty in this test, is the active one, so whatever the press draws and
        // shownInView counts is the resting text 2.
        dialog.txtText1Enter();
        EXPECT_TRUE(dialog.rbText1->isChecked());
        QTest::mousePress(dialog.imgCard, Qt::LeftButton, {}, QPoint(100, 100));
        shownInView = Differing(dialog.Model().View(), before);
        QTest::mouseRelease(dialog.imgCard, Qt::LeftButton, {}, QPoint(100, 100));
        // Cancel ends the dialog, and slot 8 keeps its picture.
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        return dialog.result();
    });
    window->AddText1->trigger();
    EXPECT_GT(shownInView, 10) << "the resting text is drawn at its place";
    EXPECT_EQ(window->Model().Slot(8).Image, before) << "Cancel changes nothing";
}

TEST_F(AddText, AWhiteFontTurnsTheExampleBlue)
{
    auto window = Start();
    deckwerk::TfrmAddText &dialog = window->AddTextDialog();
    EXPECT_EQ(dialog.imgFontExample->size(), QSize(241, 57));
    const QFont chosen("Arial", 20);
    // The injected chooser stands in for a font dialog: it receives the current font, black by
    // default, and returns Arial 20 in white.
    dialog.SetFontChooser([&](QWidget *, const deckwerk::TTextFont &current) {
        EXPECT_EQ(current.Color, QColor(Qt::black));
        return std::optional<deckwerk::TTextFont>(deckwerk::TTextFont{chosen, Qt::white});
    });
    QTest::mouseClick(dialog.btnFont, Qt::LeftButton);
    EXPECT_EQ(dialog.Model().TextFont().Color, QColor(Qt::white));
    const QImage example = dialog.imgFontExample->pixmap().toImage();
    EXPECT_EQ(example.pixel(1, 1) | 0xFF000000, 0xFF0000FFu);
    // A chooser that returns no font stands for Cancel.
    dialog.SetFontChooser([](QWidget *, const deckwerk::TTextFont &) { return std::optional<deckwerk::TTextFont>(); });
    QTest::mouseClick(dialog.btnFont, Qt::LeftButton);
    EXPECT_EQ(dialog.Model().TextFont().Color, QColor(Qt::white)) << "a cancelled chooser changes nothing";
}

TEST_F(AddText, WithoutASelectedCardTheDialogDoesNotOpen)
{
    auto window = Start();
    window->AddText1->trigger(); // the fixture's runner fails the test if a dialog opens
    EXPECT_EQ(messages_, QStringList{"Message: Please select a card!"});
}

} // namespace
} // namespace deckwerktest
