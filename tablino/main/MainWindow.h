// The game program's main window: the menu, the status bar with the seconds counter, and the card
// table filling the client area.
#pragma once

#include "Cardtable.h"
#include "GameStart.h"
#include "PlayRecorder.h"
#include "StartCardset.h"
#include "TableSurface.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QStatusBar;

namespace tablino {

class GameRules;
struct GameSettings;
class MusicPlayer;
class TfrmAbout;
class TfrmHighscores;
class TfrmMusic;
class TfrmOpenCardset;
class TfrmSetSeed;
class StatisticsStore;

// Runs a dialog modally and answers its result (QDialog::Accepted or Rejected). Tests answer the
// dialog here instead of a user.
using DialogRunner = std::function<int(QDialog &dialog)>;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `arguments`: the command line without the program name. `settingsFile`: an ini file standing in
    // for the per-user store (tests); empty for the real store. `startSheet`: hands over the start
    // cardset's sheet, read on another thread (see StartCardsetFile); without it the cardset is
    // read here.
    explicit TfrmMain(const QStringList &arguments, const QString &settingsFile = QString(),
                      QWidget *parent = nullptr, const StartSheet &startSheet = {});
    ~TfrmMain() override;

    // False when start-up failed (no installation folder) and the program must end.
    bool Started() const { return started_; }

    TCardtable *Table() { return table_.get(); }
    TableSurface *Surface() { return surface_; }
    QAction *Item(const QString &objectName) const;
    class THelpWindow *HelpWindow() const { return help_; }
    QString AppDataPath() const { return appDataPath_; }
    QString SourcePath() const { return sourcePath_; }
    QString TimerText() const;

    // The dialogs, created hidden the first time they are wanted (null before the window has
    // started): building them, and the cardset browser's folder model above all, would otherwise
    // delay the first sight of the table.
    TfrmOpenCardset *OpenCardsetDialog();
    TfrmSetSeed *SeedDialog();
    TfrmAbout *AboutDialog();
    TfrmHighscores *HighscoresDialog();
    // The player's statistics and their file (null before the window has started).
    StatisticsStore *StatisticsKeeper() const { return statistics_.get(); }
    // The playlist dialog, which reads the playlist, and the music it plays: made when music is first
    // wanted, at the latest once the table has first been painted when "Music on" is checked.
    TfrmMusic *MusicDialog();
    MusicPlayer *Music() const { return music_.get(); }
    // The steps of the deal to undo and redo, and its score (see PlayRecorder for its two signals).
    PlayRecorder *Play() const { return play_; }
    // The text of a status bar panel: 1 the seconds, 3 the score, 5 the song.
    QString PanelText(int index) const;
    // Null restores the modal run.
    void SetDialogRunner(DialogRunner runner);

public slots:
    void Restart1Click();
    void Opencardset1Click();
    void Savesettings1Click();
    void SaveGame1Click();
    void LoadGame1Click();
    void Autofinish1Click();
    void Undo1Click();
    void Redo1Click();
    // Options › Score: "Normal", "Vegas", "None" and "Timed" deal the game again, scored so.
    void SetScoreMode(ScoreMode mode);
    void Timed1Click();
    void Background2Click();
    void Cardselect1Click();
    void Amigacolors1Click();
    void Draganddrop1Click();
    void Load1Click();
    void Clear1Click();
    void Soundon1Click();
    void SeedOn1Click(bool checked);
    void Selectgame2Click();
    void Help2Click();
    void About1Click();
    void Highscorelist1Click();
    void MusicPlaylist1Click();
    void Musicon1Click();
    void Nextsong1Click();
    void Previoussong1Click();
    void MediaPlayer1Notify(int value);
    void Exit1Click();
    void Timer1Timer();
    void FormResize();
    // One of the eleven games of the Game menu.
    void SwitchGame(const QString &key);
    void SetLevel(const QString &level);

private:
    bool FormCreate(const QStringList &arguments, const StartSheet &startSheet);
    void CreateMenu();
    QAction *AddItem(QMenu *menu, const char *name, const QString &caption);
    // Game › "Undo", "Redo" and Options › "Score", with their keys and handlers.
    void CreateUndoItems(QMenu *game);
    void CreateScoreMenu(QMenu *options);
    void CreateStatusBar();
    // The recorder around each press and release on the table.
    void ConnectPlay();
    void PointerHandled();
    int32_t SecondsPlayed() const;
    int RunDialog(QDialog &dialog);
    bool LoadBackgroundPicture(const QString &path);
    // The cardset the program starts with; when it cannot be loaded, the installed one stands in.
    void LoadStartCardset(const QString &path, CardSheet readBefore);
    // Tells how many pictures the cardset just loaded lacks, when it lacks any.
    void ReportMissingPictures(const QString &path);
    // Shows what the game start keeps: the seconds counter and the menu items it enables.
    void SyncMenu();
    int32_t StatusBarHeight() const;
    // The table and the menu's switches as the settings have them, and the settings they show.
    void ApplySettings(const GameSettings &settings);
    GameSettings CurrentSettings() const;
    // A menu item's check mark; an item the menu lacks is passed over (and reads as `otherwise`).
    void SetChecked(const QString &item, bool checked);
    bool IsChecked(const QString &item, bool otherwise) const;
    // Music plays from the start when "Music on" is checked and the playlist has songs; making the
    // player takes long, so that waits until the table has first been painted.
    void StartMusicAfterFirstPaint();
    void StartMusic();
    // The statistics (MainWindowStatistics.cpp): read from the player's folder at start-up; told of
    // every new deal, of the first step of a deal and of a win; saved whenever they change.
    void OpenStatistics();
    void DealStarted();
    void StepRecorded(bool firstOfDeal);
    void closeEvent(QCloseEvent *event) override;
    void WinRecorded(int32_t score, int32_t seconds, bool firstOfDeal);
    void SaveStatistics();

    QString settingsFile_;
    std::unique_ptr<TCardtable> table_;
    std::unique_ptr<GameRules> rules_;
    TableSurface *surface_ = nullptr;
    QMap<QString, QAction *> items_;
    QActionGroup *levelGroup_ = nullptr;
    QList<QLabel *> panels_;
    QTimer *timer_ = nullptr;
    TfrmOpenCardset *frmOpenCardset_ = nullptr;
    TfrmSetSeed *frmSetSeed_ = nullptr;
    TfrmAbout *frmAbout_ = nullptr;
    TfrmMusic *frmMusic_ = nullptr;
    TfrmHighscores *frmHighscores_ = nullptr;
    std::unique_ptr<StatisticsStore> statistics_;
    std::unique_ptr<MusicPlayer> music_;
    DialogRunner runDialog_;
    GameStartState state_;
    PlayRecorder *play_ = nullptr;
    QActionGroup *scoreGroup_ = nullptr;
    class THelpWindow *help_ = nullptr;
    QImage imageTemp_;
    QString sourcePath_;
    QString appDataPath_;
    bool started_ = false;
};

} // namespace tablino
