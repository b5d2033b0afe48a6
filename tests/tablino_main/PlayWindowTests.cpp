// Undo, redo and the score in the main window on the offscreen platform: the menu items and their
// keys, a real drag taken back and made again, what clears the history, the score in status bar
// panel 3 and the score settings saved and read back.
#include "Klondike.h"
#include "MainWindow.h"
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace tablino;

namespace {

// Adds to the program fixture a shown, active window, the positions of top cards taken from each
// row's layout, and drags made of real mouse events on the table's surface.
class PlayWindowTest : public programtest::ProgramTest {
protected:
    // Key clicks go to the active window, so the window is shown and activated. A failed wait is
    // recorded, but the window is still returned.
    std::unique_ptr<TfrmMain> Shown()
    {
        auto window = Start();
        EXPECT_TRUE(window->Started());
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    // The middle of the top card of row r.
    static QPoint TopCard(const TCardtable &table, int32_t r)
    {
        const TRow &row = table.Rows[r];
        const int32_t last = row.Count > 0 ? row.Count - 1 : 0;
        return QPoint(row.X + table.CardWidth / 2, row.Y + last * row.DY + table.CardHeight / 2);
    }
    // Press, a move halfway, a move onto the target, then release, so the surface sees motion
    // before the drop.
    static void Drag(TfrmMain &window, int32_t from, int32_t to)
    {
        const TCardtable &table = *window.Table();
        const QPoint a = TopCard(table, from), b = TopCard(table, to);
        QWidget *surface = window.Surface();
        QTest::mousePress(surface, Qt::LeftButton, {}, a);
        QTest::mouseMove(surface, (a + b) / 2);
        QTest::mouseMove(surface, b);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, b);
    }
    // An ace of clubs face up on column 1, laid there by hand.
    static void AceOnColumnOne(TfrmMain &window)
    {
        TCardtable &table = *window.Table();
        table.AddCard(table.Row(klondike::kFirstColumn), table.Deck[1], false);
        // The whole surface is invalidated and a short wait follows, so the added card is painted
        // before it is dragged.
        window.Surface()->InvalidateAll();
        QTest::qWait(20);
    }
};

TEST_F(PlayWindowTest, UndoAndRedoStandAboveAutoFinishWithTheirKeys)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    const QMenu *game = window->menuBar()->findChild<QMenu *>("Game1");
    ASSERT_NE(game, nullptr);
    const QList<QAction *> items = game->actions();
    // At least five items, so indexes 0 to 4 exist.
    ASSERT_GE(items.size(), 5);
    EXPECT_EQ(items[0], window->Item("Undo1"));
    EXPECT_EQ(items[0]->text(), "Undo");
    EXPECT_EQ(items[1], window->Item("Redo1"));
    EXPECT_EQ(items[1]->text(), "Redo");
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], window->Item("Autofinish1"));
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(window->Item("Undo1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    const QList<QKeySequence> redoKeys = window->Item("Redo1")->shortcuts();
    EXPECT_TRUE(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_TRUE(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_FALSE(window->Item("Undo1")->isEnabled()) << "nothing to undo after the deal";
    EXPECT_FALSE(window->Item("Redo1")->isEnabled());
}

TEST_F(PlayWindowTest, ARealDragIsUndoneAndRedoneWithTheKeysAndTheScoreGoesWithIt)
{
    auto window = Shown();
    TCardtable &table = *window->Table();
    AceOnColumnOne(*window);
    const int32_t cards = table.Row(klondike::kFirstColumn).Count;
    // Dragging the ace onto the first foundation row scores 10 and becomes one undoable step.
    Drag(*window, klondike::kFirstColumn, klondike::kFirstFoundationRow);
    ASSERT_EQ(table.Row(klondike::kFirstFoundationRow).Count, 1);
    EXPECT_EQ(window->PanelText(3), "10");
    EXPECT_TRUE(window->Item("Undo1")->isEnabled());
    EXPECT_FALSE(window->Item("Redo1")->isEnabled());

    // Ctrl+Z undoes the move: the card returns to column 1 and the score to 0.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table.Row(klondike::kFirstFoundationRow).Count, 0);
    EXPECT_EQ(table.Row(klondike::kFirstColumn).Count, cards);
    EXPECT_EQ(window->PanelText(3), "0");
    EXPECT_FALSE(window->Item("Undo1")->isEnabled());
    EXPECT_TRUE(window->Item("Redo1")->isEnabled());

    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(table.Row(klondike::kFirstFoundationRow).Count, 1);
    EXPECT_EQ(window->PanelText(3), "10");
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The sequence is redo with Ctrl+Y, undo, then redo with Ctrl+Shift+Z, which also lands the
    // card on the foundation.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(table.Row(klondike::kFirstFoundationRow).Count, 1);
    EXPECT_EQ(table.SourceRow, 0);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();

    window->Item("Restart1")->trigger();
    EXPECT_FALSE(window->Item("Undo1")->isEnabled()) << "a new deal clears the history";
    EXPECT_FALSE(window->Item("Redo1")->isEnabled());
    EXPECT_EQ(window->PanelText(3), "0");
}

TEST_F(PlayWindowTest, AClickOnTheStockIsAStepAndLoadingAGameClearsTheHistory)
{
    auto window = Shown();
    TCardtable &table = *window->Table();
    // The game is saved before the stock click, so LoadGame1 has a game to load back.
    window->Item("SaveGame1")->trigger();
    const int32_t stock = table.Row(klondike::kStock).Count;
    // Clicking the stock's top card takes cards from the stock; this counts as one step for undo.
    QTest::mouseClick(window->Surface(), Qt::LeftButton, {}, TopCard(table, klondike::kStock));
    ASSERT_LT(table.Row(klondike::kStock).Count, stock);
    ASSERT_TRUE(window->Item("Undo1")->isEnabled());
    window->Item("Undo1")->trigger();
    EXPECT_EQ(table.Row(klondike::kStock).Count, stock);
    ASSERT_TRUE(window->Item("Redo1")->isEnabled());

    window->Item("LoadGame1")->trigger();
    EXPECT_FALSE(window->Item("Undo1")->isEnabled());
    EXPECT_FALSE(window->Item("Redo1")->isEnabled());

    // Switching games also clears the history.
    window->Item("Klondike1")->trigger();
    QTest::mouseClick(window->Surface(), Qt::LeftButton, {}, TopCard(table, klondike::kStock));
    ASSERT_TRUE(window->Item("Undo1")->isEnabled());
    window->Item("Freecell1")->trigger();
    EXPECT_FALSE(window->Item("Undo1")->isEnabled()) << "a game switch clears the history";
}

TEST_F(PlayWindowTest, TheScoreChoicesAreARadioGroupSavedWithTheSettings)
{
    {
        auto window = Start();
        ASSERT_TRUE(window->Started());
        EXPECT_TRUE(window->Item("Score1")->isEnabled());
        EXPECT_TRUE(window->Item("Normal1")->isChecked());
        EXPECT_FALSE(window->Item("Vegas1")->isChecked());
        EXPECT_FALSE(window->Item("None1")->isChecked());
        EXPECT_TRUE(window->Item("Timed1")->isCheckable());
        EXPECT_FALSE(window->Item("Timed1")->isChecked());

        // Each Vegas deal takes 52 from the total: -52, then -104 after Restart. None shows 0 but
        // keeps the total, so Vegas again shows -156.
        window->Item("Vegas1")->trigger();
        EXPECT_TRUE(window->Item("Vegas1")->isChecked());
        EXPECT_FALSE(window->Item("Normal1")->isChecked());
        EXPECT_EQ(window->PanelText(3), "-52") << "the game is dealt again, for Vegas";
        window->Item("Restart1")->trigger();
        EXPECT_EQ(window->PanelText(3), "-104") << "the total carries from deal to deal";
        EXPECT_EQ(window->Play()->Score().VegasTotal(), -104);

        window->Item("None1")->trigger();
        EXPECT_EQ(window->PanelText(3), "0");
        window->Item("Vegas1")->trigger();
        EXPECT_EQ(window->PanelText(3), "-156");
        window->Item("Timed1")->trigger();
        EXPECT_TRUE(window->Play()->Score().Timed());
        window->Item("Savesettings1")->trigger();
    }
    // Only the choices are saved, not the total, so the new run shows -52 after its first deal.
    auto again = Start();
    ASSERT_TRUE(again->Started());
    EXPECT_TRUE(again->Item("Vegas1")->isChecked());
    EXPECT_FALSE(again->Item("Normal1")->isChecked());
    EXPECT_TRUE(again->Item("Timed1")->isChecked());
    EXPECT_EQ(again->Play()->Score().Mode(), ScoreMode::Vegas);
    EXPECT_EQ(again->PanelText(3), "-52") << "a new run starts its total from 0";
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

} // namespace
