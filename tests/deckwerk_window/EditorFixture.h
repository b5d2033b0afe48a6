// What the editor's window tests share: a program folder with the symbol sets the build makes, an ini
// file standing in for the settings store, message boxes and questions recorded instead of shown, and
// main windows started against them.
#pragma once

#include "MainWindow.h"
#include "MessageBoxes.h"
#include "SettingsKey.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace deckwerktest {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder_.isValid());
        program_ = folder_.filePath("program");
        ASSERT_TRUE(QDir().mkpath(QDir(program_).filePath("symbols")));
        for (const char *file : {"deckwerk.ini", "deckwerk.html", "symbols/black-symbolsbig-176.bmp",
                                 "symbols/black-symbolsbig-88.bmp"})
            ASSERT_TRUE(QFile::copy(QDir(DECKWERK_ASSET_DIR).filePath(file), QDir(program_).filePath(file))) << file;
        settings_ = folder_.filePath("settings.ini");
        tablino::SettingsKey key(settings_);
        key.WriteDefaultValue(program_);
        ASSERT_TRUE(key.Flush());
        deckwerk::SetMessageShower([this](QWidget *, const deckwerk::EditorMessage &message) {
            messages_ << deckwerk::CaptionText(message.MessageCaption) + ": " + message.Text;
        });
        deckwerk::SetQuestionAsker([this](QWidget *, const deckwerk::EditorMessage &question) {
            questions_ << deckwerk::CaptionText(question.MessageCaption) + ": " + question.Text;
            return answer_;
        });
    }
    void TearDown() override
    {
        deckwerk::SetMessageShower(nullptr);
        deckwerk::SetQuestionAsker(nullptr);
    }

    // A window for a screen of `screenHeight` pixels (Big cards from 1,024 on).
    std::unique_ptr<deckwerk::TfrmMain> Start(int screenHeight = 1200, const QStringList &arguments = {})
    {
        auto window = std::make_unique<deckwerk::TfrmMain>(arguments, settings_, screenHeight, folder_.filePath("bin"));
        window->SetDialogRunner([](QDialog &) -> int {
            ADD_FAILURE() << "a dialog was opened that the test does not drive";
            return QDialog::Rejected;
        });
        return window;
    }

    QTemporaryDir folder_;
    QString program_, settings_;
    QStringList messages_, questions_;
    bool answer_ = true;
};

} // namespace deckwerktest
