/*
 * Builds the editor's main window around an EditorModel it owns. The constructor finds the program
 * folder, picks the card size from the screen height, creates the model, panel, menu and dialogs,
 * then shows the strip. Each slot calls one model operation and hands the answer to Show, which
 * displays any message and then calls RefreshStrip, so the strip, symbol list and picture match
 * the model. Modal dialogs go through a replaceable runner instead of calling exec() directly.
 */
#include "MainWindow.h"

#include "About.h"
#include "AddTextDialog.h"
#include "EditorSettings.h"
#include "HelpWindow.h"
#include "MessageBoxes.h"
#include "PictureView.h"
#include "SourceFolder.h"
#include "StripView.h"
#include "UserSettings.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace deckwerk {

namespace {

int ScreenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the height is kBigCardScreenHeight.
    return screen == nullptr ? kBigCardScreenHeight : screen->size().height();
}

} // namespace

TfrmMain::TfrmMain(const QStringList &arguments, const QString &settingsFile, int screenHeight,
                   const QString &applicationDir)
    : settingsFile_(settingsFile), runDialog_([](QDialog &dialog) { return dialog.exec(); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Deckwerk"));

    const std::optional<QString> sourceDir =
        FindSourceDir(settingsFile_, applicationDir.isEmpty() ? QCoreApplication::applicationDirPath() : applicationDir);
    // Without a folder, the model below gets an empty source path.
    started_ = sourceDir.has_value();
    if (!started_) {
        // The window is still built, with no program folder; the program ends instead of running.
        ShowMessage(this, {kNoSourcePathText, Caption::Error});
    }

    // A negative screenHeight lets the primary screen's height decide the card size.
    const CardSize size = CardSizeForScreen(screenHeight < 0 ? ScreenHeight() : screenHeight);
    model_ = std::make_unique<EditorModel>(sourceDir.value_or(QString()), size);
    startFile_ = StartFileFromArguments(arguments);

    // The widgets and menu actions must exist before the Connect calls wire up their signals.
    BuildPanel();
    BuildMenu();
    ConnectPanel();
    ConnectPicture();
    if (ImportMenuShown(model_->SourceDir()))
        LoadDVP1->setVisible(true);

    about_ = new TfrmAbout(this);
    about_->SetSourceDir(model_->SourceDir());
    const QString file = settingsFile_;
    // The lambda holds its own copy of the settings file name, so the dialog can open the key
    // whenever it calls it.
    userSettings_ = new TfrmUserSettings([file] { return OpenEditorKey(file); }, QDateTime::currentDateTime(), this);
    addText_ = new TfrmAddText(this);
    help_ = new tablino::THelpWindow(this);
    ConnectFiles();

    ShowCardSize();
    RefreshStrip();

    // The window takes the screen's available area, then is maximised.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::RefreshStrip()
{
    imgCards->Show(model_->Strip());
    // The list is rebuilt only when its count or first name differs from the model's. For example,
    // if both lists have three names with the same first name, only the current index is set.
    if (cbSymbols->count() != model_->SymbolSetNames().size() ||
        (cbSymbols->count() > 0 && cbSymbols->itemText(0) != model_->SymbolSetNames().value(0))) {
        cbSymbols->clear();
        cbSymbols->addItems(model_->SymbolSetNames());
    }
    cbSymbols->setCurrentIndex(model_->SymbolSetIndex());
    ShowPicture(); // another card size takes the selection away
}

void TfrmMain::ShowCardSize()
{
    const bool big = model_->Size() == CardSize::Big;
    N176x2601->setChecked(big);
    N881->setChecked(!big);
    scrlCards->setFixedHeight(StripAreaHeight(model_->Size()));
}

void TfrmMain::ChangeCardSize(CardSize size)
{
    // A true result rebuilds the list outright; the size items and the strip are refreshed either
    // way.
    if (model_->SetCardSize(size)) {
        // Another card width has its own symbol sets.
        cbSymbols->clear();
        cbSymbols->addItems(model_->SymbolSetNames());
    }
    ShowCardSize();
    RefreshStrip();
}

void TfrmMain::Show(const Outcome &outcome)
{
    ShowOutcome(this, outcome);
    RefreshStrip();
}

int TfrmMain::RunDialog(QDialog &dialog) { return runDialog_(dialog); }

void TfrmMain::New1Click()
{
    if (!AskYesNo(this, {kNewProjectQuestion, Caption::Warning}))
        return;
    Show(model_->New());
}

void TfrmMain::AddText1Click()
{
    TfrmAddText &dialog = *addText_;
    const Outcome opened = model_->OpenAddText(dialog.Model());
    // A set Outcome from OpenAddText is a message, and the dialog is not shown. Otherwise the card
    // view is sized to the full card before the dialog runs. Only an accepted dialog hands its
    // model to AcceptAddText; a cancelled one calls nothing on the editor model.
    if (opened) {
        ShowMessage(this, *opened);
        return;
    }
    dialog.Opened(model_->Geometry().FullCardSize());
    if (RunDialog(dialog) == QDialog::Accepted)
        Show(model_->AcceptAddText(dialog.Model()));
}

void TfrmMain::Usersettings1Click() { RunDialog(*userSettings_); }

void TfrmMain::N881Click() { ChangeCardSize(CardSize::Small); }

void TfrmMain::N176x2601Click() { ChangeCardSize(CardSize::Big); }

void TfrmMain::about1Click() { RunDialog(*about_); }

void TfrmMain::Help2Click()
{
    // The help page is deckwerk.html in the program folder; if ShowPage fails, the message shows
    // the path with native separators.
    const QString page = QDir(model_->SourceDir()).filePath(QStringLiteral("deckwerk.html"));
    if (!help_->ShowPage(page))
        ShowMessage(this, {QStringLiteral("The help file %1 could not be found").arg(QDir::toNativeSeparators(page)),
                           Caption::Error});
}

void TfrmMain::btnSharpenClick() { Show(model_->Sharpen()); }

void TfrmMain::btnFlipcardClick() { Show(model_->Flipcard()); }

void TfrmMain::btnUndoClick() { Show(model_->Undo()); }

void TfrmMain::chkSwitchcardClick() { model_->SetSwitchMode(chkSwitchcard->isChecked()); }

void TfrmMain::cbSymbolsChange(int index) { Show(FromStatus(model_->ChooseSymbolSet(index))); }

void TfrmMain::rbBorderColorClick()
{
    // Any state other than white being checked counts as black.
    const BorderColor border = rbBorderWhite->isChecked() ? BorderColor::White : BorderColor::Black;
    Show(FromStatus(model_->SetBorderColor(border)));
}

void TfrmMain::imgCardsMouseDown(QPoint at, Qt::MouseButton button)
{
    // Only the right button maps to Right; every other button counts as Left.
    Show(FromStatus(model_->StripMouseDown(at.x(), button == Qt::RightButton ? MouseButton::Right : MouseButton::Left)));
}

void TfrmMain::imgCardsDblClick()
{
    // The slot's source picture becomes the current picture again.
    const QString source = model_->StripDoubleClick();
    // An empty path means there is no source picture to load.
    if (!source.isEmpty())
        LoadPicture(source);
}

} // namespace deckwerk
