// The main window's file and clipboard work: open and save projects, import cardsets, save a
// cardset after a look at the settings, preview it in the game, Copy/Paste (Card), and the Ctrl keys.
#include "MainWindow.h"

#include "CardClipboard.h"
#include "CardsetSave.h"
#include "FileMessages.h"
#include "FileNames.h"
#include "MessageBoxes.h"
#include "OpenSaveDialog.h"
#include "Resample.h"
#include "UserFile.h"
#include "UserSettings.h"

#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <variant>

namespace deckwerk {

namespace {

// The preview cardset lives in the temporary folder until the editor ends.
class PreviewCleanup : public QObject {
public:
    PreviewCleanup(const QString &path, QObject *parent) : QObject(parent), path_(path) {}
    ~PreviewCleanup() override
    {
        if (QFileInfo(path_).isFile())
            QFile::remove(path_);
    }
private:
    QString path_;
};

// The registered program for cardset files; where none is, the game installed beside the editor or on
// the search path.
bool OpenWithGame(const QString &path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    // The game beside the editor, as the installation puts them; else the one on the search path.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tablino"));
    if (QFileInfo(beside).isExecutable())
        return QProcess::startDetached(beside, {path});
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("tablino"));
    return !onPath.isEmpty() && QProcess::startDetached(onPath, {path});
}

// The clipboard's picture; null when it holds none.
QImage ClipboardPicture()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr ? QImage() : clipboard->image();
}

void ToClipboard(const QImage &picture)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture);
}

} // namespace

void TfrmMain::ConnectFiles()
{
    openFile_ = OpenWithGame;
    // The temporary folder as it is at start, like every other folder the editor keeps.
    previewFile_ = PreviewPath(QDir::tempPath());
    new PreviewCleanup(previewFile_, this);
    for (QAction *item : {Openproject1, SaveProject1, Savecardset1, Copy1, Paste1, CopyCard1, PasteCard1, Preview1})
        item->setEnabled(true);
    LoadDVP1->setEnabled(ImportMenuShown(model_->SourceDir()));
    connect(Openproject1, &QAction::triggered, this, &TfrmMain::Openproject1Click);
    connect(SaveProject1, &QAction::triggered, this, &TfrmMain::SaveProject1Click);
    connect(LoadDVP1, &QAction::triggered, this, &TfrmMain::LoadDVP1Click);
    connect(Savecardset1, &QAction::triggered, this, &TfrmMain::Savecardset1Click);
    connect(Preview1, &QAction::triggered, this, &TfrmMain::Preview1Click);
    connect(Copy1, &QAction::triggered, this, &TfrmMain::Copy1Click);
    connect(CopyCard1, &QAction::triggered, this, &TfrmMain::CopyCard1Click);
    connect(Paste1, &QAction::triggered, this, &TfrmMain::Paste1Click);
    connect(PasteCard1, &QAction::triggered, this, &TfrmMain::PasteCard1Click);
    // Keys released anywhere in the window reach FormKeyUp before the control that has the focus.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Taken here, the release goes no further: one action per release, however deep the focus.
        if (!key->isAutoRepeat() && FormKeyUp(key->key(), key->modifiers()))
            return true;
    } else if (watched == this && event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::FormKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ControlModifier)
        return false;
    const bool selected = model_->SelectedCard() >= 0;
    switch (key) {
    case Qt::Key_C:
        selected ? CopyCard1Click() : Copy1Click();
        return true;
    case Qt::Key_V:
        selected ? PasteCard1Click() : Paste1Click();
        return true;
    case Qt::Key_S:
        btnSharpenClick();
        return true;
    case Qt::Key_U:
        btnUndoClick();
        return true;
    case Qt::Key_A:
        AddText1Click();
        return true;
    case Qt::Key_P:
        Preview1Click();
        return true;
    case Qt::Key_O:
        Open1->trigger(); // opening pictures: whatever the menu item does, once it is enabled
        return true;
    default:
        return false;
    }
}

void TfrmMain::FormActivate()
{
    if (startFile_.isEmpty())
        return;
    const QString file = startFile_;
    startFile_.clear(); // once, even when the file cannot be read
    OpenProject(file, ProjectMode::Project);
}

QString TfrmMain::ChooseFile(EditorFileDialog kind)
{
    TOpenSaveDialog dialog = MakeFileDialog(kind, this);
    return dialog.Execute([this](QDialog &shown) { return RunDialog(shown); }) ? dialog.FileName : QString();
}

bool TfrmMain::MayWrite(const QString &path)
{
    return !common::UserFileExists(path) || AskYesNo(this, OverwriteQuestion());
}

cardsetfile::CardsetTexts TfrmMain::HeaderTexts() const
{
    const TfrmUserSettings &s = *userSettings_;
    return {s.txtCreator->text(), s.txtMail->text(), s.txtWebsite->text(), s.txtComment->text(),
            s.cbCategorie->currentIndex() < 0 ? QString() : s.cbCategorie->currentText(), s.txtDate->text()};
}

int32_t TfrmMain::Quality() const { return QualityFromText(userSettings_->txtQuality->text()); }

void TfrmMain::ShowChangedSize()
{
    cbSymbols->clear();
    cbSymbols->addItems(model_->SymbolSetNames());
    ShowCardSize();
}

bool TfrmMain::OpenProject(const QString &path, ProjectMode mode)
{
    const OpenedProject opened = OpenProjectFile(*model_, path, mode);
    if (opened.SizeChanged)
        ShowChangedSize();
    if (opened.Texts) {
        TfrmUserSettings &s = *userSettings_;
        s.txtCreator->setText(opened.Texts->creator);
        s.txtWebsite->setText(opened.Texts->website);
        s.txtMail->setText(opened.Texts->mail);
        s.txtComment->setText(opened.Texts->comment);
        QStringList items;
        for (int i = 0; i < s.cbCategorie->count(); ++i)
            items << s.cbCategorie->itemText(i);
        const int category = CategoryIndex(items, opened.Texts->category);
        if (category >= 0)
            s.cbCategorie->setCurrentIndex(category);
    }
    // Whatever was read is shown, also when the reading stopped early.
    ShowOutcome(this, opened.Message);
    Show(FromStatus(model_->RefreshCards()));
    return !opened.Message;
}

void TfrmMain::Openproject1Click()
{
    const QString path = ChooseFile(EditorFileDialog::OpenProject);
    if (!path.isEmpty())
        OpenProject(path, ProjectMode::Project);
}

void TfrmMain::LoadDVP1Click()
{
    const QString path = ChooseFile(EditorFileDialog::OpenCardset);
    if (!path.isEmpty())
        OpenProject(path, ProjectMode::Import);
}

void TfrmMain::SaveProject1Click()
{
    const QString chosen = ChooseFile(EditorFileDialog::SaveProject);
    if (chosen.isEmpty())
        return;
    // The question is about the file that will be written, extension and all.
    const QString path = WithExtension(chosen, kProjectExtension);
    if (!MayWrite(path))
        return;
    const common::Status saved = deckwerk::SaveProject(*model_, path, HeaderTexts());
    if (!saved)
        ShowMessage(this, {saved.Reason(), Caption::Error});
}

void TfrmMain::Savecardset1Click()
{
    // A look at the texts and the quality first; the dialog cannot cancel the save.
    userSettings_->btnClose->setText(QStringLiteral("OK"));
    RunDialog(*userSettings_);
    userSettings_->btnClose->setText(QStringLiteral("Close"));

    const QString chosen = ChooseFile(EditorFileDialog::SaveCardset);
    if (chosen.isEmpty())
        return;
    const QString path = WithExtension(chosen, kCardsetExtension);
    if (!MayWrite(path))
        return;
    const common::Status saved = CreateCardset(*model_, path, Quality(), HeaderTexts());
    if (!saved)
        ShowMessage(this, {saved.Reason(), Caption::Error});
}

void TfrmMain::Preview1Click()
{
    const QString &path = previewFile_;
    const common::Status saved = CreateCardset(*model_, path, Quality(), HeaderTexts());
    if (!saved) {
        ShowMessage(this, {saved.Reason(), Caption::Error});
        return;
    }
    if (!openFile_(path))
        ShowMessage(this, {QStringLiteral("No program could be started to show %1").arg(QDir::toNativeSeparators(path)),
                           Caption::Error});
}

void TfrmMain::Copy1Click()
{
    if (model_->Cutter().LoadedPicture().isNull()) {
        ShowMessage(this, {kNoPictureLoadedText, Caption::Message});
        return;
    }
    ToClipboard(model_->Cutter().Shown()); // the picture as shown, at its scale
}

void TfrmMain::CopyCard1Click()
{
    const std::variant<QImage, EditorMessage> card = CardToCopy(*model_);
    if (const auto *message = std::get_if<EditorMessage>(&card))
        ShowMessage(this, *message);
    else
        ToClipboard(std::get<QImage>(card));
}

void TfrmMain::Paste1Click()
{
    const QImage picture = ClipboardPicture();
    if (picture.isNull()) {
        ShowMessage(this, {kNoClipboardPictureText, Caption::Message});
        return;
    }
    // "Scale to Max Visible" fits a pasted picture to the card strip area's height, not to the
    // picture area's as an opened one.
    const std::optional<int32_t> fitHeight =
        chkMaxVisible->isChecked() ? std::optional<int32_t>(scrlCards->height()) : std::nullopt;
    model_->Cutter().TakePicture(picture.convertToFormat(QImage::Format_RGB32), fitHeight);
    ShowOpened({});
}

void TfrmMain::PasteCard1Click() { Show(PasteCard(*model_, ClipboardPicture())); }

} // namespace deckwerk
