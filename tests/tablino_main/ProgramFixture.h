// What the window tests share: a fake installation folder holding a default cardset, an ini file
// standing in for the per-user settings, message boxes recorded instead of shown, and main windows
// started against them.
#pragma once

#include "CardsetWriters.h"
#include "MainWindow.h"
#include "Messages.h"
#include "SettingsKey.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace programtest {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder_.isValid());
        install_ = folder_.filePath("install");
        QDir().mkpath(install_);
        writers::writeFile(QDir(install_).filePath("olvacards1.dvp").toStdString(),
                           writers::samplePcDvpBmp(88, 130, 24, 57));
        settings_ = folder_.filePath("settings.ini");
        tablino::SettingsKey key(settings_);
        key.WriteDefaultValue(install_);
        ASSERT_TRUE(key.Flush());
        tablino::SetMessageShower([this](QWidget *, const QString &text, const QString &caption) {
            messages_ << caption + ": " + text;
        });
    }
    void TearDown() override { tablino::SetMessageShower(nullptr); }

    std::unique_ptr<tablino::TfrmMain> Start(const QStringList &arguments = {})
    {
        auto window = std::make_unique<tablino::TfrmMain>(arguments, settings_);
        window->resize(1000, 760);
        return window;
    }

    QTemporaryDir folder_;
    QString install_, settings_;
    QStringList messages_;
};

} // namespace programtest
