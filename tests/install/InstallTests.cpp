// The installation as a user gets it: everything installed into a fresh prefix, the folder registered
// in the user's settings, and the installed game started from there, dealing and painting cards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// One installation serves every test. It runs once before the suite, into a temporary prefix with
// a temporary home, and each test first asserts that it succeeded, printing the install output if
// not.
class Installation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer so both folders live from the start of the suite to its end, when the
        // deletes below remove them.
        prefix_ = new QTemporaryDir;
        home_ = new QTemporaryDir;
        QProcess install;
        // The install runs with the test home as well, so whatever it writes to the user's
        // settings lands under home_, where RegistersItsFolderInTheUsersSettings reads it.
        install.setProcessEnvironment(Environment());
        install.setProcessChannelMode(QProcess::MergedChannels);
        // CMAKE_COMMAND and BUILD_DIR come from the build; cmake --install copies the built files
        // into the prefix.
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix_->path()});
        // Waits up to five minutes. The install counts as done only if cmake ended normally with
        // exit code 0.
        installed_ = install.waitForFinished(300000) && install.exitStatus() == QProcess::NormalExit &&
                     install.exitCode() == 0;
        // Output is kept for the failure messages, with stderr merged in.
        output_ = new QByteArray(install.readAll());
    }
    static void TearDownTestSuite()
    {
        delete prefix_;
        delete home_;
        delete output_;
    }
    // Takes the system environment, moves the home, config and data folders into home_, and sets
    // Qt's offscreen platform so the game can run without a display.
    static QProcessEnvironment Environment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_->path());
        environment.insert("XDG_CONFIG_HOME", home_->filePath(".config"));
        environment.insert("XDG_DATA_HOME", home_->filePath(".local/share"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }
    static QString Installed(const QString &path) { return QDir(prefix_->path()).filePath(path); }

    static QTemporaryDir *prefix_, *home_;
    static QByteArray *output_;
    static bool installed_;
};

QTemporaryDir *Installation::prefix_ = nullptr;
QTemporaryDir *Installation::home_ = nullptr;
QByteArray *Installation::output_ = nullptr;
bool Installation::installed_ = false;

TEST_F(Installation, HoldsEveryFileTheProgramsLookFor)
{
    ASSERT_TRUE(installed_) << output_->toStdString();
    for (const char *file : {"bin/tablino", "bin/dova", "bin/tablino-deal", "bin/tablino-setup", "bin/deckwerk", "lib/libDovaDLL.so",

                             "share/tablino/olvacards1.dvp", "share/tablino/tablino_1.wav",
                             "share/tablino/tablino_2.wav", "share/tablino/einde.jpg", "share/tablino/tablino.html",
                             "share/applications/tablino.desktop", "share/mime/packages/tablino-cardset.xml",
                             "share/icons/hicolor/64x64/apps/tablino.png", "share/deckwerk/deckwerk.ini",
                             "share/deckwerk/deckwerk.html", "share/deckwerk/symbols/black-symbolsbig-176.bmp",
                             "share/deckwerk/symbols/black-symbolsbig-88.bmp"})
        EXPECT_TRUE(QFileInfo(Installed(file)).isFile()) << file;
    EXPECT_TRUE(QFileInfo(QDir(Installed("bin")).filePath(SOUND_MODULE)).isFile())
        << "the sound module where the game looks for it: " SOUND_MODULE;
}

TEST_F(Installation, TheGameLeavesTheAudioLibrariesToItsSoundModule)
{
    // Audio output brings a long tail of libraries; the game loads them with its first sound, not
    // at start.
    ASSERT_TRUE(installed_) << output_->toStdString();
    // Runs readelf -d and returns the dynamic section listing, in which each NEEDED line names a
    // shared library the file loads at start.
    const auto needed = [](const QString &file) {
        QProcess readelf;
        readelf.start("readelf", {"-d", file});
        readelf.waitForFinished(30000);
        return QString::fromLocal8Bit(readelf.readAllStandardOutput());
    };
    const QString game = needed(Installed("bin/tablino"));
    // Checked first, so that an empty listing, for example from readelf failing, cannot pass the
    // next check simply by containing nothing.
    ASSERT_TRUE(game.contains("NEEDED")) << game.toStdString();
    EXPECT_FALSE(game.contains("Multimedia")) << game.toStdString();
    // The sound module itself does link Qt Multimedia.
    EXPECT_TRUE(needed(QDir(Installed("bin")).filePath(SOUND_MODULE)).contains("libQt6Multimedia"));
}

TEST_F(Installation, RegistersItsFolderInTheUsersSettings)
{
    ASSERT_TRUE(installed_) << output_->toStdString();
    for (const char *program : {"tablino", "deckwerk"}) {
        // Each program's settings file, in INI form, under the .config folder of the test home.
        QSettings settings(home_->filePath(QStringLiteral(".config/dova zizarevavez/%1.conf").arg(program)),
                           QSettings::IniFormat);
        // Both sides are made canonical so that different spellings of the same folder compare
        // equal.
        EXPECT_EQ(QDir(settings.value("Default").toString()).canonicalPath(),
                  QDir(Installed(QStringLiteral("share/%1").arg(program))).canonicalPath())
            << program;
    }
}

TEST_F(Installation, TheInstalledGameDealsAndPaintsCards)
{
    ASSERT_TRUE(installed_) << output_->toStdString();
    const QString shot = home_->filePath("shot.png");
    QProcessEnvironment environment = Environment();
    // The game is told where to write its screenshot, and must then end by itself within a minute.
    environment.insert("TABLINO_SCREENSHOT", shot);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(Installed("bin/tablino"), {});
    ASSERT_TRUE(game.waitForFinished(60000)) << "the game did not end after its first paint";
    EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();

    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    // Card faces are mostly white; the table is blue.
    qint64 white = 0;
    // Samples every second pixel across and down, a quarter of the picture. A sample counts as
    // white when all three channels exceed 240.
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            white += qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
        }
    EXPECT_GT(white, 2000) << "no cards painted";
}

} // namespace

// The Qt core application is made before gtest reads its flags and lives until every test has run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
