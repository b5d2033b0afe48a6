/*
 * Builds the main window and routes each menu command to the table, the game rules and the play
 * recorder. The constructor makes the surface, the menus, the status bar and a one-second timer.
 * FormCreate then reads the settings store, loads the start cardset and deals; resizes, play and
 * the timer are connected only when that succeeded. Menu items are kept by object name in items_,
 * and SyncMenu copies the game state into their enabled and checked marks after deals and actions.
 * Dialogs are made on first use, and RunDialog lets a caller stand in for their modal run.
 */
#include "MainWindow.h"

#include "About.h"
#include "Cardset.h"
#include "GameRules.h"
#include "GameStart.h"
#include "GameTable.h"
#include "Highscores.h"
#include "Layout.h"
#include "MusicPlayer.h"
#include "Rendering.h"
#include "OpenCardset.h"
#include "Rules.h"
#include "SavedGame.h"
#include "UserPicture.h"
#include "SeedForm.h"
#include "StatisticsStore.h"
#include "StartCardset.h"
#include "HelpWindow.h"
#include "LibraryMessages.h"
#include "Messages.h"
#include "GameSettings.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>

namespace tablino {

namespace {

QString NativePath(const QString &path) { return QDir::toNativeSeparators(path); }

// A message's fixed text, and on the next line the reason of the failure it reports.
QString WithReason(const QString &text, const QString &reason)
{
    // An empty reason leaves the text alone; e.g. "Could not load." with reason "No file" gives
    // two lines.
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

QString PictureFilter()
{
    // Filters are separated by ";;", and the first one lets every listed picture kind through at
    // once.
    return QStringLiteral("All (*.jpg;*.jpeg;*.bmp) (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;"
                          "JPEG Image File (*.jpg) (*.jpg);;JPEG Image File (*.jpeg) (*.jpeg);;Bitmaps (*.bmp) (*.bmp)");
}

} // namespace

TfrmMain::TfrmMain(const QStringList &arguments, const QString &settingsFile, QWidget *parent,
                   const StartSheet &startSheet)
    : QMainWindow(parent), settingsFile_(settingsFile)
{
    setObjectName(QStringLiteral("frmMain"));
    // The library's messages are routed before anything can load a cardset.
    RouteLibraryMessages();
    setWindowTitle(QStringLiteral("Tablino PC"));
    surface_ = new TableSurface(this);
    surface_->setMinimumSize(kSmallestTableWidth, kSmallestTableHeight);
    play_ = new PlayRecorder(this);
    setCentralWidget(surface_);
    CreateMenu();
    CreateStatusBar();
    // The surface asks for the status bar's height when it lays out, so the table leaves room for
    // the bar.
    surface_->SetHeightBelow([this] { return StatusBarHeight(); });
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // The timer ticks once a second, and each tick advances the game clock.
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    if (startSheet) {
        // The start sheet is still being read on the other thread: the window system makes the
        // window meanwhile, so that showing it later costs less.
        (void)winId();
    }
    // A failed start leaves table_ empty and started_ false; the dialogs are then not made, and
    // the handlers that check table_ do nothing.
    started_ = FormCreate(arguments, startSheet);
    if (started_) {
        // Resizes, play and the clock are hooked up only when a table exists.
        connect(surface_, &TableSurface::Resized, this, &TfrmMain::FormResize);
        ConnectPlay();
        timer_->start();
        // The music waits until the window has first been painted.
        StartMusicAfterFirstPaint();
    }
}

TfrmMain::~TfrmMain() = default;

// An unknown name gives null.
QAction *TfrmMain::Item(const QString &objectName) const { return items_.value(objectName, nullptr); }

// Each item added here can be found again by its object name through Item.
QAction *TfrmMain::AddItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    items_.insert(action->objectName(), action);
    return action;
}

void TfrmMain::CreateMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    connect(AddItem(file, "Opencardset1", QStringLiteral("Open cardset")), &QAction::triggered, this,
            &TfrmMain::Opencardset1Click);
    connect(AddItem(file, "Savesettings1", QStringLiteral("Save settings")), &QAction::triggered, this,
            &TfrmMain::Savesettings1Click);
    connect(AddItem(file, "SaveGame1", QStringLiteral("Save Game")), &QAction::triggered, this, &TfrmMain::SaveGame1Click);
    connect(AddItem(file, "LoadGame1", QStringLiteral("Load Game")), &QAction::triggered, this, &TfrmMain::LoadGame1Click);
    connect(AddItem(file, "Exit1", QStringLiteral("Exit")), &QAction::triggered, this, &TfrmMain::Exit1Click);

    QMenu *game = menuBar()->addMenu(QStringLiteral("Game"));
    game->setObjectName(QStringLiteral("Game1"));
    CreateUndoItems(game);
    QAction *autofinish = AddItem(game, "Autofinish1", QStringLiteral("Auto finish"));
    // Auto finish starts disabled; SyncMenu enables it when the table offers it.
    autofinish->setEnabled(false);
    connect(autofinish, &QAction::triggered, this, &TfrmMain::Autofinish1Click);
    game->addSeparator();
    connect(AddItem(game, "Restart1", QStringLiteral("Restart")), &QAction::triggered, this, &TfrmMain::Restart1Click);
    game->addSeparator();
    connect(AddItem(game, "Highscorelist1", QStringLiteral("Highscore list")), &QAction::triggered, this,
            &TfrmMain::Highscorelist1Click);
    game->addSeparator();
    // The games, in the order of the game table.
    for (const GameEntry &entry : GameTable()) {
        QAction *item = AddItem(game, entry.MenuName, QString::fromLatin1(entry.Caption));
        item->setEnabled(GameOf(entry) != nullptr); // a game not written yet is offered, but not live
        const QString gameKey = QString::fromLatin1(entry.Key);
        // Each item captures the key of its own game, so a click switches to that game.
        connect(item, &QAction::triggered, this, [this, gameKey] { SwitchGame(gameKey); });
    }

    QMenu *options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("Options1"));
    CreateScoreMenu(options);

    QMenu *level = options->addMenu(QStringLiteral("Level"));
    level->menuAction()->setObjectName(QStringLiteral("Level1"));
    // Submenus are registered under their menu action, so Item can enable or disable the whole
    // submenu.
    items_.insert(QStringLiteral("Level1"), level->menuAction());
    levelGroup_ = new QActionGroup(this);
    // Each level item pairs an object name with the level code that the table stores: A, B or C.
    const std::pair<const char *, const char *> levels[] = {{"Easy1", "A"}, {"Medium1", "B"}, {"Hard1", "C"}};
    for (const auto &[name, code] : levels) {
        // The caption is the object name without its last character, e.g. "Easy1" gives "Easy".
        QAction *item = AddItem(level, name, QString::fromLatin1(name).chopped(1));
        item->setCheckable(true);
        // Within the group, checking one level unchecks the other two.
        levelGroup_->addAction(item);
        const QString value = QString::fromLatin1(code);
        connect(item, &QAction::triggered, this, [this, value] { SetLevel(value); });
    }

    QMenu *select = options->addMenu(QStringLiteral("Select game"));
    select->menuAction()->setObjectName(QStringLiteral("Selectgame1"));
    items_.insert(QStringLiteral("Selectgame1"), select->menuAction());
    QAction *seedOn = AddItem(select, "SeedOn1", QStringLiteral("On"));
    seedOn->setCheckable(true);
    // It is connected to toggled, not triggered, so a check set from code, as SyncMenu and
    // Selectgame2Click do, also updates the seed state.
    connect(seedOn, &QAction::toggled, this, &TfrmMain::SeedOn1Click);
    connect(AddItem(select, "Selectgame2", QStringLiteral("Select game")), &QAction::triggered, this,
            &TfrmMain::Selectgame2Click);
    // Select game stays off until SyncMenu enables it from the game state.
    select->menuAction()->setEnabled(false);
    options->addSeparator();

    QMenu *cardSize = options->addMenu(QStringLiteral("Card size"));
    cardSize->menuAction()->setObjectName(QStringLiteral("Card1"));
    items_.insert(QStringLiteral("Card1"), cardSize->menuAction());
    // The two sizes are one choice, and "Original" is not offered: "Scale" stays checked when clicked.
    auto *sizes = new QActionGroup(this);
    QAction *scale = AddItem(cardSize, "Scale1", QStringLiteral("Scale"));
    QAction *original = AddItem(cardSize, "Original1", QStringLiteral("Original"));
    for (QAction *size : {scale, original}) {
        size->setCheckable(true);
        sizes->addAction(size);
    }
    scale->setChecked(true);
    original->setEnabled(false);

    QMenu *colors = options->addMenu(QStringLiteral("Colors"));
    colors->menuAction()->setObjectName(QStringLiteral("Colors1"));
    items_.insert(QStringLiteral("Colors1"), colors->menuAction());
    connect(AddItem(colors, "Background2", QStringLiteral("Background")), &QAction::triggered, this,
            &TfrmMain::Background2Click);
    connect(AddItem(colors, "Cardselect1", QStringLiteral("Card select")), &QAction::triggered, this,
            &TfrmMain::Cardselect1Click);

    QAction *amiga = AddItem(options, "Amigacolors1", QStringLiteral("Amiga colors"));
    amiga->setCheckable(true);
    connect(amiga, &QAction::triggered, this, &TfrmMain::Amigacolors1Click);
    QAction *dragDrop = AddItem(options, "Draganddrop1", QStringLiteral("Drag 'n drop"));
    dragDrop->setCheckable(true);
    // Drag and drop, music and sound start checked; ApplySettings then sets them from the saved
    // settings.
    dragDrop->setChecked(true);
    connect(dragDrop, &QAction::triggered, this, &TfrmMain::Draganddrop1Click);

    QMenu *background = options->addMenu(QStringLiteral("Background"));
    background->menuAction()->setObjectName(QStringLiteral("Background1"));
    items_.insert(QStringLiteral("Background1"), background->menuAction());
    connect(AddItem(background, "Load1", QStringLiteral("Load")), &QAction::triggered, this, &TfrmMain::Load1Click);
    connect(AddItem(background, "Clear1", QStringLiteral("Clear")), &QAction::triggered, this, &TfrmMain::Clear1Click);

    QMenu *music = menuBar()->addMenu(QStringLiteral("Music"));
    music->setObjectName(QStringLiteral("Music1"));
    connect(AddItem(music, "MusicPlaylist1", QStringLiteral("Music Playlist")), &QAction::triggered, this,
            &TfrmMain::MusicPlaylist1Click);
    music->addSeparator();
    QAction *musicOn = AddItem(music, "Musicon1", QStringLiteral("Music on"));
    musicOn->setCheckable(true);
    musicOn->setChecked(true);
    connect(musicOn, &QAction::triggered, this, &TfrmMain::Musicon1Click);
    QAction *soundOn = AddItem(music, "Soundon1", QStringLiteral("Sound on"));
    soundOn->setCheckable(true);
    soundOn->setChecked(true);
    connect(soundOn, &QAction::triggered, this, &TfrmMain::Soundon1Click);
    music->addSeparator();
    connect(AddItem(music, "Nextsong1", QStringLiteral("Next song")), &QAction::triggered, this,
            &TfrmMain::Nextsong1Click);
    connect(AddItem(music, "Previoussong1", QStringLiteral("Previous song")), &QAction::triggered, this,
            &TfrmMain::Previoussong1Click);

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help1"));
    connect(AddItem(help, "Help2", QStringLiteral("Help")), &QAction::triggered, this, &TfrmMain::Help2Click);
    connect(AddItem(help, "About1", QStringLiteral("About")), &QAction::triggered, this, &TfrmMain::About1Click);
}

void TfrmMain::CreateStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // The six panels alternate label and value: index 1 holds the timer, 3 the score and 5 the
    // status.
    for (const char *text : {"Timer", "0", "Score", "0", "Status", ""}) {
        auto *panel = new QLabel(QString::fromLatin1(text), bar);
        panel->setMinimumWidth(50);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        bar->addWidget(panel);
        panels_ << panel;
    }
}

TfrmOpenCardset *TfrmMain::OpenCardsetDialog()
{
    // The dialog is made once, on first use, and kept; before a successful start there is none,
    // and null is returned.
    if (frmOpenCardset_ == nullptr && started_) {
        frmOpenCardset_ = new TfrmOpenCardset(settingsFile_, this);
        frmOpenCardset_->SetTable(table_.get());
    }
    return frmOpenCardset_;
}

TfrmSetSeed *TfrmMain::SeedDialog()
{
    if (frmSetSeed_ == nullptr && started_)
        frmSetSeed_ = new TfrmSetSeed(this);
    return frmSetSeed_;
}

TfrmAbout *TfrmMain::AboutDialog()
{
    if (frmAbout_ == nullptr && started_) {
        frmAbout_ = new TfrmAbout(this);
        frmAbout_->SetSourcePath(sourcePath_);
    }
    return frmAbout_;
}

// The runner is kept for every later dialog; an empty runner brings back plain exec.
void TfrmMain::SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

// Without a runner the dialog runs modally through exec; a runner can answer dialogs in its place.
int TfrmMain::RunDialog(QDialog &dialog) { return runDialog_ ? runDialog_(dialog) : dialog.exec(); }

// Reads the shown timer panel, not the game state.
QString TfrmMain::TimerText() const { return panels_[1]->text(); }

void TfrmMain::Timer1Timer()
{
    // The state advances first, then the panel shows its new text and the recorder learns the
    // seconds played.
    TimerTick(state_);
    panels_[1]->setText(state_.TimerText);
    play_->Tick(SecondsPlayed());
}

int32_t TfrmMain::StatusBarHeight() const
{
    // Before the window is shown the bar has no height of its own yet: it will get the one it asks for.
    const QStatusBar *bar = statusBar();
    // A bar hidden on purpose takes no room.
    if (bar->isHidden())
        return 0;
    return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

void TfrmMain::SetChecked(const QString &item, bool checked)
{
    // A name with no item is ignored.
    if (QAction *action = Item(item))
        action->setChecked(checked);
}

bool TfrmMain::IsChecked(const QString &item, bool otherwise) const
{
    const QAction *action = Item(item);
    // A name with no item answers with `otherwise`.
    return action != nullptr ? action->isChecked() : otherwise;
}

void TfrmMain::ApplySettings(const GameSettings &settings)
{
    TCardtable &table = *table_;
    // An empty cardset folder falls back to the program's source path.
    table.CardsetDir = settings.CardsetDir.isEmpty() ? sourcePath_ : settings.CardsetDir;
    table.GamePlayed = settings.GamePlayed;
    table.Level = settings.Level;
    table.BackgroundPic = settings.BackgroundPic;
    table.BackgroundColor = settings.BackgroundColor;
    table.SelectColor = settings.SelectColor;
    table.Sound = settings.Sound;
    table.DragDrop = settings.DragDrop;
    table.AmigaColors = settings.AmigaColors;
    SetChecked(QStringLiteral("Amigacolors1"), settings.AmigaColors);
    SetChecked(QStringLiteral("Draganddrop1"), settings.DragDrop);
    SetChecked(QStringLiteral("Soundon1"), settings.Sound);
    SetChecked(QStringLiteral("Musicon1"), settings.Music);
    // An unknown score name plays as the normal mode.
    play_->Score().SetMode(ScoreModeOfName(settings.Score).value_or(ScoreMode::Normal));
    play_->Score().SetTimed(settings.Timed);
    // The score items are named after their mode plus a trailing "1", like the other items.
    SetChecked(ScoreModeName(play_->Score().Mode()) + QLatin1Char('1'), true);
    SetChecked(QStringLiteral("Timed1"), settings.Timed);
}

GameSettings TfrmMain::CurrentSettings() const
{
    const TCardtable &table = *table_;
    GameSettings settings;
    settings.GamePlayed = table.GamePlayed;
    settings.Level = table.Level;
    settings.Cardset = table.CardsetPath;
    settings.CardsetDir = table.CardsetDir;
    settings.BackgroundPic = table.BackgroundPic;
    settings.BackgroundColor = table.BackgroundColor;
    settings.SelectColor = table.SelectColor;
    settings.Sound = table.Sound;
    // The menu holds these switches; the table follows the menu.
    settings.Music = IsChecked(QStringLiteral("Musicon1"), settings.Music);
    settings.DragDrop = IsChecked(QStringLiteral("Draganddrop1"), table.DragDrop);
    settings.AmigaColors = IsChecked(QStringLiteral("Amigacolors1"), table.AmigaColors);
    settings.Score = ScoreModeName(play_->Score().Mode());
    settings.Timed = play_->Score().Timed();
    settings.Saved = true;
    return settings;
}

bool TfrmMain::FormCreate(const QStringList &arguments, const StartSheet &startSheet)
{
    // The arguments are joined with spaces into one path, so a cardset path with spaces that
    // arrives unquoted is still whole.
    const QString commandLinePath = arguments.join(QLatin1Char(' '));
    // The current folder stands in until the settings store names the source path.
    sourcePath_ = QDir::currentPath();

    // The settings store keeps the data folder as its default value.
    SettingsKey key = SettingsKey::Open(settingsFile_);
    if (!key.IsOpen()) {
        // A program installed for all users finds its data beside itself and registers it.
        const QString installed =
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/tablino"));
        // The folder counts as installed data only when the default cardset is found in it.
        if (QFileInfo::exists(QDir(installed).filePath(kDefaultCardset))) {
            key.WriteDefaultValue(QDir::cleanPath(installed));
            key.Flush();
        }
    }
    // Still no store: the program cannot find its data, and the start stops here.
    if (!key.IsOpen()) {
        ShowMessage(this, QStringLiteral("Error reading source path. Please reinstall game"), QStringLiteral("Error"));
        return false;
    }

    // Table and rules are made only now, so a failed start leaves both empty.
    table_ = std::make_unique<TCardtable>();
    rules_ = std::make_unique<GameRules>();
    surface_->SetTable(table_.get());
    surface_->SetRules(rules_.get());
    TCardtable &table = *table_;

    sourcePath_ = key.DefaultValue();
    table.SourcePath = sourcePath_;
    // A game this program does not have (or not yet) falls back to the default one.
    const GameSettings saved = ReadGameSettings(key, [](const QString &game) { return FindGame(game) != nullptr; });
    ApplySettings(saved);
    // The start cardset is chosen from the saved settings, the source path and the command line.
    const QString cardset = StartCardsetPath(saved, sourcePath_, commandLinePath);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // Screens up to 1050 pixels tall get a maximized window; taller ones get a 1300 by 1050
    // window.
    if (screen == nullptr || screen->size().height() <= 1050) {
        // The whole work area, also where no window manager maximizes windows.
        if (screen != nullptr)
            setGeometry(screen->availableGeometry());
        setWindowState(Qt::WindowMaximized);
    } else {
        resize(1300, 1050);
        // The window's own centre is moved onto the centre of the screen.
        move(screen->geometry().center() - rect().center());
    }
    // The sheet read ahead on the other thread is used when there is one; otherwise an empty
    // CardSheet is passed.
    LoadStartCardset(cardset, startSheet ? startSheet() : CardSheet());

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    appDataPath_ = QDir(appData).filePath(QStringLiteral("DOVA Zizarevavez/Tablino"));
    // The folder for saved games is made when it is missing.
    QDir().mkpath(appDataPath_);
    table.FanPercent = 9;
    table.GapPercent = 2;

    if (!table.BackgroundPic.isEmpty())
        LoadBackgroundPicture(table.BackgroundPic);
    // The level code decides which level item is checked; any other code leaves all three
    // unchecked.
    if (table.Level == QLatin1String("A"))
        SetChecked(QStringLiteral("Easy1"), true);
    else if (table.Level == QLatin1String("B"))
        SetChecked(QStringLiteral("Medium1"), true);
    else if (table.Level == QLatin1String("C"))
        SetChecked(QStringLiteral("Hard1"), true);

    state_.TimerText = QStringLiteral("0");
    // The game menu and state are set up for the game played, before SyncMenu shows them.
    OfferGameMenu(state_, table.GamePlayed);
    SyncMenu();
    OpenStatistics();
    // The start ends with a fresh deal of the game played.
    Restart1Click();
    return true;
}

void TfrmMain::LoadStartCardset(const QString &path, CardSheet readBefore)
{
    // The program's own default cardset, in the source folder.
    const QString fallback = QDir(sourcePath_).filePath(kDefaultCardset);
    const common::Status loaded = LoadCardset(*table_, nullptr, path, std::move(readBefore));
    // Messages the library queued while loading show before any box of the program's own.
    ShowLibraryMessages(this);
    if (loaded) {
        ReportMissingPictures(path);
        return;
    }
    // A cardset that has gone or is none leaves no empty table: the game's own cardset stands in.
    const bool tryFallback = QFileInfo(path).absoluteFilePath() != QFileInfo(fallback).absoluteFilePath();
    // An empty path fails quietly; only a named cardset gets a message.
    if (!path.isEmpty()) {
        const QString text = tryFallback
                                 ? QStringLiteral("The cardset %1 could not be loaded. The cardset %2 is used instead.")
                                       .arg(NativePath(path), NativePath(fallback))
                                 : QStringLiteral("The cardset %1 could not be loaded.").arg(NativePath(path));
        surface_->MessageBox(WithReason(text, loaded.Reason()), QStringLiteral("Error"));
    }
    if (!tryFallback)
        return;
    const common::Status standIn = LoadCardset(*table_, nullptr, fallback);
    ShowLibraryMessages(this);
    if (standIn) {
        ReportMissingPictures(fallback);
        return;
    }
    // Both loads failed: the box shows the reason the fallback failed.
    surface_->MessageBox(
        WithReason(QStringLiteral("The cardset %1 could not be loaded.").arg(NativePath(fallback)), standIn.Reason()),
        QStringLiteral("Error"));
}

void TfrmMain::ReportMissingPictures(const QString &path)
{
    // Only a count above zero warns, and the cardset stays in use.
    if (table_->MissingPictures > 0)
        surface_->MessageBox(QStringLiteral("%1 of the %2 pictures of the cardset %3 are missing; they show as black cards.")
                                 .arg(table_->MissingPictures)
                                 .arg(kCardsetPictures)
                                 .arg(NativePath(path)),
                             QStringLiteral("Warning"));
}

bool TfrmMain::LoadBackgroundPicture(const QString &path)
{
    const common::Result<QImage> picture = ReadUserPicture(path);
    if (!picture) {
        // The game goes on with the plain colour.
        surface_->MessageBox(QStringLiteral("The picture %1 could not be loaded: %2")
                                 .arg(QDir::toNativeSeparators(path), picture.Reason()),
                             QStringLiteral("Error"));
        // Clearing the path keeps a picture that failed out of the saved settings.
        table_->BackgroundPic.clear();
        imageTemp_ = QImage();
        surface_->SetBackgroundPicture(imageTemp_);
        return false;
    }
    // The picture is kept as 32-bit RGB before the surface gets it.
    imageTemp_ = picture->convertToFormat(QImage::Format_RGB32);
    surface_->SetBackgroundPicture(imageTemp_);
    return true;
}

void TfrmMain::SyncMenu()
{
    // Panels 1 and 3 show the timer and the score.
    panels_[1]->setText(state_.TimerText);
    Item("Level1")->setEnabled(state_.LevelEnabled);
    Item("Selectgame1")->setEnabled(state_.SelectGameEnabled);
    Item("SeedOn1")->setChecked(state_.SeedOn);
    // Auto finish needs a table that offers it.
    Item("Autofinish1")->setEnabled(table_ && table_->AutoFinishAvailable);
    Item("Undo1")->setEnabled(play_->CanUndo());
    Item("Redo1")->setEnabled(play_->CanRedo());
    panels_[3]->setText(QString::number(play_->Score().Shown()));
}

void TfrmMain::Restart1Click()
{
    if (!table_)
        return;
    // Restart tells whether a new deal was made; only then does the recorder start over from the
    // dealt table.
    if (Restart(*table_, state_, StatusBarHeight(), *surface_)) {
        play_->NewDeal(*table_);
        DealStarted();
    }
    // The menu is synced even when no deal was made.
    SyncMenu();
}

void TfrmMain::SwitchGame(const QString &key)
{
    if (!table_)
        return;
    // The namespace qualifier reaches the free function, not this member.
    if (tablino::SwitchGame(*table_, state_, key, StatusBarHeight(), *surface_)) {
        play_->NewDeal(*table_);
        DealStarted();
    }
    SyncMenu();
}

void TfrmMain::SetLevel(const QString &level)
{
    // The level is stored on the table before the restart deals with it.
    table_->Level = level;
    Restart1Click();
}

void TfrmMain::FormResize()
{
    if (!table_)
        return;
    // The table is laid out first, then the whole surface is repainted with the new positions.
    LayoutTable(*table_, StatusBarHeight(), *surface_);
    surface_->InvalidateAll();
}

void TfrmMain::Autofinish1Click()
{
    if (table_) {
        // BeginAction and EndAction bracket the whole auto finish as one recorded action.
        play_->BeginAction(*table_);
        AutoFinish(*table_, *surface_);
        play_->EndAction(*table_, SecondsPlayed());
    }
    SyncMenu();
}

void TfrmMain::Savesettings1Click()
{
    if (!table_)
        return;
    // Each save opens the store again.
    SettingsKey key = SettingsKey::Open(settingsFile_);
    if (!WriteGameSettings(key, CurrentSettings()))
        surface_->MessageBox(QStringLiteral("Error writing file"), QStringLiteral("Error"));
}

void TfrmMain::SaveGame1Click()
{
    if (!table_)
        return;
    const common::Status saved = SaveRows(*table_, appDataPath_);
    // The message names the file the game was meant to go to, with the reason.
    if (!saved)
        surface_->MessageBox(QStringLiteral("The game could not be saved to %1.\n%2")
                                 .arg(QDir::toNativeSeparators(SavedGamePath(*table_, appDataPath_)), saved.Reason()),
                             QStringLiteral("Error"));
}

void TfrmMain::LoadGame1Click()
{
    if (!table_)
        return;
    const common::Status loaded = LoadRows(*table_, appDataPath_);
    if (!loaded) {
        // The table stays as it was.
        surface_->MessageBox(QStringLiteral("The saved game %1 could not be loaded.\n%2")
                                 .arg(QDir::toNativeSeparators(SavedGamePath(*table_, appDataPath_)), loaded.Reason()),
                             QStringLiteral("Error"));
        return;
    }
    // The selection and the recorded steps belong to the old table and are dropped.
    table_->ClearSelection();
    play_->ForgetSteps(*table_);
    surface_->InvalidateAll();
    DealStarted(); // a loaded game is a new deal
}

void TfrmMain::Opencardset1Click()
{
    TfrmOpenCardset *browser = OpenCardsetDialog();
    if (!table_ || browser == nullptr)
        return;
    // The dialog starts in the cardset folder only when that folder exists.
    if (QFileInfo(table_->CardsetDir).isDir()) {
        browser->SetDrive(table_->CardsetDir);
        browser->SetDirectory(table_->CardsetDir);
    }
    // Cancelling changes nothing.
    if (RunDialog(*browser) != QDialog::Accepted)
        return;
    const QString path = browser->ChosenPath();
    const common::Status loaded = LoadCardset(*table_, nullptr, path);
    ShowLibraryMessages(this);
    if (!loaded) {
        surface_->MessageBox(
            WithReason(QStringLiteral("The cardset %1 could not be loaded.").arg(NativePath(path)), loaded.Reason()),
            QStringLiteral("Error"));
        return;
    }
    ReportMissingPictures(path);
    // After a new cardset the table is laid out again, and each row, numbered from 1 to RowCount,
    // is drawn again.
    LayoutTable(*table_, StatusBarHeight(), *surface_);
    surface_->InvalidateAll();
    for (int32_t r = 1; r <= table_->RowCount; ++r)
        DrawRow(*table_, r, *surface_);
}

void TfrmMain::Background2Click()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(table_->BackgroundColor), this);
    // An invalid colour means the dialog was cancelled.
    if (!chosen.isValid())
        return;
    table_->BackgroundColor = FromPixel(chosen.rgb());
    // The empty and blocked pictures are rebuilt from the new colour.
    MakeEmptyImage(*table_);
    MakeBlockedImage(*table_);
    surface_->InvalidateAll();
}

void TfrmMain::Cardselect1Click()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(table_->SelectColor), this);
    if (!chosen.isValid())
        return;
    table_->SelectColor = FromPixel(chosen.rgb());
    surface_->InvalidateAll();
}

void TfrmMain::Amigacolors1Click()
{
    // The table follows the item's check mark, and the blocked picture is rebuilt for it.
    table_->AmigaColors = Item("Amigacolors1")->isChecked();
    MakeBlockedImage(*table_);
    surface_->InvalidateAll();
}

void TfrmMain::Draganddrop1Click()
{
    Restart1Click();
    table_->DragDrop = Item("Draganddrop1")->isChecked();
}

void TfrmMain::Load1Click()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Load background"), QString(), PictureFilter());
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The path is stored first; LoadBackgroundPicture clears it again when the picture fails.
    table_->BackgroundPic = path;
    LoadBackgroundPicture(path);
    // The surface is repainted whether or not the picture loaded.
    surface_->InvalidateAll();
}

void TfrmMain::Clear1Click()
{
    table_->BackgroundPic.clear();
    surface_->InvalidateAll();
}

void TfrmMain::Soundon1Click() { table_->Sound = Item("Soundon1")->isChecked(); }

void TfrmMain::Help2Click()
{
    // The help page lies in the source folder.
    const QString page = QDir(sourcePath_).filePath(QStringLiteral("tablino.html"));
    // The help window is made once and kept, so later calls reuse it.
    if (help_ == nullptr)
        help_ = new THelpWindow(this);
    // A missing page leaves the window unshown, and the box names the path that was tried.
    if (!help_->ShowPage(page))
        surface_->MessageBox(QStringLiteral("The help page %1 could not be shown.").arg(QDir::toNativeSeparators(page)),
                             QStringLiteral("Error"));
}

void TfrmMain::SeedOn1Click(bool checked) { state_.SeedOn = checked; }

void TfrmMain::Selectgame2Click()
{
    TfrmSetSeed *seed = SeedDialog();
    if (seed == nullptr)
        return;
    // The deal reads the field: what was typed stays there, also when the dialog is cancelled.
    const int result = RunDialog(*seed);
    state_.SeedText = seed->txtSeed->text();
    if (result != QDialog::Accepted)
        return;
    // Accepting switches seeding on and deals at once.
    Item("SeedOn1")->setChecked(true);
    Restart1Click();
}

void TfrmMain::About1Click()
{
    // Before a successful start there is no dialog, and nothing runs.
    if (TfrmAbout *about = AboutDialog())
        RunDialog(*about);
}

void TfrmMain::Exit1Click() { close(); }

} // namespace tablino
