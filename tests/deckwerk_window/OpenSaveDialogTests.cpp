// TOpenSaveDialog: the editor's file dialogs with their titles, filters and default extensions, shown
// as the platform's file dialog, and what they answer for one file, several files and a cancel.
#include "OpenSaveDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace deckwerktest {
namespace {

using deckwerk::EditorFileDialog;
using deckwerk::TOpenSaveDialog;

// Each "name|patterns" pair becomes one filter "name (patterns)", with the semicolons between
// patterns turned into spaces, so "DVP|*.dvp" gives "DVP (*.dvp)". Four fields give two filters,
// and an empty text or one without a "|" gives none.
TEST(OpenSaveDialog, FiltersBecomeThePlatformsNameFilters)
{
    const struct {
        const char *filter;
        QStringList expected;
    } cases[] = {
        {"DVP|*.dvp", {"DVP (*.dvp)"}},
        {"(jpg;jpeg;bmp;gif)|*.jpg;*.jpeg;*.bmp;*.gif", {"(jpg;jpeg;bmp;gif) (*.jpg *.jpeg *.bmp *.gif)"}},
        {"Projects|*.dvpprj|All|*.*", {"Projects (*.dvpprj)", "All (*.*)"}},
        {"", {}},
        {"no pattern", {}},
    };
    // The filter text goes along with each failure message, so a failing case can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(TOpenSaveDialog::NameFilters(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}

// The list of the editor's dialogs, and each one shown with what it was given.
TEST(OpenSaveDialog, EveryEditorDialogShowsItsTitleFilterAndExtension)
{
    // One row per editor dialog. An empty extension means no default suffix. AnyFile versus
    // ExistingFiles separates the single-picture open from the multi-picture open.
    const struct {
        EditorFileDialog kind;
        const char *title, *filter, *extension;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode files;
    } cases[] = {
        {EditorFileDialog::OpenPicture, "Open picture", "(jpg;jpeg;bmp;gif;png)|*.jpg;*.jpeg;*.bmp;*.gif;*.png", "",
         QFileDialog::AcceptOpen, QFileDialog::AnyFile},
        {EditorFileDialog::OpenPictures, "Open picture(s)", "(jpg;jpeg;bmp;gif;png)|*.jpg;*.jpeg;*.bmp;*.gif;*.png", "",
         QFileDialog::AcceptOpen, QFileDialog::ExistingFiles},
        {EditorFileDialog::OpenProject, "Open project", "dvpprj|*.dvpprj", "", QFileDialog::AcceptOpen,
         QFileDialog::AnyFile},
        {EditorFileDialog::OpenCardset, "Open cardset", "DVP176|*.dvp", "", QFileDialog::AcceptOpen,
         QFileDialog::AnyFile},
        {EditorFileDialog::SaveProject, "Save Project", "DVPPRJ|*.dvpprj", "dvpprj", QFileDialog::AcceptSave,
         QFileDialog::AnyFile},
        {EditorFileDialog::SaveCardset, "Save Cardset", "DVP|*.dvp", "dvp", QFileDialog::AcceptSave,
         QFileDialog::AnyFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // A null parent is enough here because the runner, not an event loop, decides the dialog's
        // result.
        TOpenSaveDialog dialog = deckwerk::MakeFileDialog(c.kind, nullptr);
        EXPECT_EQ(dialog.Title, c.title);
        EXPECT_EQ(dialog.Filter, c.filter);
        EXPECT_EQ(dialog.DefaultExt, c.extension);
        // The dialog itself never asks before overwriting. DontConfirmOverwrite below keeps the
        // platform dialog from asking too, which leaves the question to the caller.
        EXPECT_FALSE(dialog.OverwritePrompt);
        dialog.FileName = QStringLiteral("/nowhere/kept");
        int runs = 0;
        // Execute hands the built QFileDialog to the runner once and reports false when the
        // runner's result is Rejected.
        EXPECT_FALSE(dialog.Execute([&](QDialog &shown) {
            ++runs;
            auto &files = dynamic_cast<QFileDialog &>(shown);
            EXPECT_EQ(files.windowTitle(), c.title);
            EXPECT_EQ(files.nameFilters(), TOpenSaveDialog::NameFilters(c.filter));
            EXPECT_EQ(files.defaultSuffix(), c.extension);
            EXPECT_EQ(files.acceptMode(), c.mode);
            EXPECT_EQ(files.fileMode(), c.files);
            EXPECT_TRUE(files.testOption(QFileDialog::DontConfirmOverwrite));
            return int(QDialog::Rejected);
        }));
        EXPECT_EQ(runs, 1);
        // A FileName set before the call survives a cancel untouched.
        EXPECT_EQ(dialog.FileName, "/nowhere/kept") << "a cancel changes nothing";
        EXPECT_TRUE(dialog.Files.isEmpty());
    }
}

TEST(OpenSaveDialog, OneFileOrSeveral)
{
    QTemporaryDir dir;
    // The files are created empty but must exist, because the several-files dialog only accepts
    // files that are there.
    for (const char *name : {"a.jpg", "b.jpg"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    TOpenSaveDialog one = deckwerk::MakeFileDialog(EditorFileDialog::OpenPicture, nullptr);
    ASSERT_TRUE(one.Execute([&](QDialog &shown) {
        dynamic_cast<QFileDialog &>(shown).selectFile(dir.filePath("a.jpg"));
        return int(QDialog::Accepted);
    }));
    EXPECT_EQ(one.FileName, dir.filePath("a.jpg"));
    EXPECT_EQ(one.Files, QStringList{dir.filePath("a.jpg")});
    // Count stays 0 when a single file is picked; only the several-files dialog fills it.
    EXPECT_EQ(one.Count, 0);

    TOpenSaveDialog several = deckwerk::MakeFileDialog(EditorFileDialog::OpenPictures, nullptr);
    several.InitialDir = dir.path();
    ASSERT_TRUE(several.Execute([&](QDialog &shown) {
        auto &files = dynamic_cast<QFileDialog &>(shown);
        files.setDirectory(dir.path());
        // Several names are given as quoted, space-separated entries relative to the dialog's
        // current directory.
        files.selectFile("\"a.jpg\" \"b.jpg\"");
        return int(QDialog::Accepted);
    }));
    // With several files, FileName holds their folder while Files holds each full path in order,
    // and Count matches the number of paths.
    EXPECT_EQ(several.FileName, dir.path()) << "the folder";
    EXPECT_EQ(several.Files, QStringList({dir.filePath("a.jpg"), dir.filePath("b.jpg")}));
    EXPECT_EQ(several.Count, 2);

    TOpenSaveDialog save = deckwerk::MakeFileDialog(EditorFileDialog::SaveCardset, nullptr);
    ASSERT_TRUE(save.Execute([&](QDialog &shown) {
        dynamic_cast<QFileDialog &>(shown).selectFile(dir.filePath("deck"));
        return int(QDialog::Accepted);
    }));
    // "deck" has no extension, so the default suffix "dvp" is appended. A save fills only
    // FileName, never Files.
    EXPECT_EQ(save.FileName, dir.filePath("deck.dvp")) << "the default extension";
    EXPECT_TRUE(save.Files.isEmpty());
}

} // namespace
} // namespace deckwerktest
