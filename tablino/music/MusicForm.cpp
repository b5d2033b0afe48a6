/*
 * Builds the playlist dialog by hand at fixed positions and fills its list from the playlist file
 * at construction. The list's top-level items are the songs in order; the selection, not the
 * current item, marks the song to play, and the first selected item is the one that counts.
 * Showing the dialog records that index so that Cancel, Escape or closing can put it back, while
 * Delete and Clear forget it and stop the music through a callback. Save writes every item's text
 * back, and SetFileChooser can replace the file dialog.
 */
#include "MusicForm.h"

#include "Messages.h"
#include "PlaylistFile.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTreeWidget>

namespace tablino {

namespace {

const QString kSelectSong = QStringLiteral("Please select a music file");

} // namespace

TfrmMusic::TfrmMusic(const QString &appDataPath, QWidget *parent) : QDialog(parent), appDataPath_(appDataPath)
{
    setObjectName(QStringLiteral("frmMusic"));
    setWindowTitle(QStringLiteral("Music"));
    // The fixed size keeps the absolute geometry of the list and buttons below in place.
    setFixedSize(489, 345);

    lvMusicList = new QTreeWidget(this);
    lvMusicList->setObjectName(QStringLiteral("lvMusicList"));
    lvMusicList->setGeometry(8, 8, 384, 329);
    lvMusicList->setColumnCount(1);
    lvMusicList->setHeaderLabels({QStringLiteral("Name")});
    lvMusicList->setRootIsDecorated(false);
    lvMusicList->setUniformRowHeights(true);
    // Several songs can be selected at once; Delete removes them together, while Insert demands
    // exactly one.
    lvMusicList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvMusicList->header()->setStretchLastSection(true);
    connect(lvMusicList, &QTreeWidget::itemDoubleClicked, this, &TfrmMusic::lvMusicListDblClick);

    btnAdd = AddButton("btnAdd", QStringLiteral("Add"), {400, 8, 81, 27}, &TfrmMusic::btnAddClick);
    btnInsert = AddButton("btnInsert", QStringLiteral("Insert"), {400, 40, 81, 27}, &TfrmMusic::btnInsertClick);
    btnDelete = AddButton("btnDelete", QStringLiteral("Delete"), {400, 72, 81, 27}, &TfrmMusic::btnDeleteClick);
    btnClear = AddButton("btnClear", QStringLiteral("Clear"), {400, 104, 81, 27}, &TfrmMusic::btnClearClick);
    btnSave = AddButton("btnSave", QStringLiteral("Save"), {400, 136, 81, 27}, &TfrmMusic::btnSaveClick);
    btnCancel = AddButton("btnCancel", QStringLiteral("Cancel"), {400, 278, 81, 27}, &TfrmMusic::btnCancelClick);
    btnOk = AddButton("btnOk", QStringLiteral("Ok"), {400, 310, 81, 27}, &TfrmMusic::btnOkClick);
    // AddButton turns autoDefault off on every button, so Enter presses Ok whichever button has
    // focus.
    btnOk->setDefault(true);

    FormCreate();
}

QPushButton *TfrmMusic::AddButton(const char *name, const QString &caption, const QRect &place,
                                  void (TfrmMusic::*click)())
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

void TfrmMusic::FormCreate()
{
    if (Count() > 0)
        return;
    // The error is shown against the parent window and names the playlist path and the reader's
    // reason.
    const common::Result<QStringList> songs = ReadPlaylist(appDataPath_);
    if (!songs) {
        // The game goes on with an empty playlist.
        ShowMessage(parentWidget(),
                    QStringLiteral("The playlist %1 could not be read.\n%2")
                        .arg(QDir::toNativeSeparators(PlaylistPath(appDataPath_)), songs.Reason()),
                    QStringLiteral("Error"));
        return;
    }
    // Items are appended in file order, so a list index is the song's position in the playlist.
    for (const QString &song : *songs)
        new QTreeWidgetItem(lvMusicList, {song});
}

void TfrmMusic::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmMusic::FormShow()
{
    // With nothing selected, the earlier remembered value is kept, including -1 after Delete or
    // Clear.
    if (Count() > 0 && SelectedIndex() >= 0)
        RememberedSong = SelectedIndex();
}

int32_t TfrmMusic::Count() const { return lvMusicList->topLevelItemCount(); }

QString TfrmMusic::Song(int32_t index) const
{
    const QTreeWidgetItem *item = lvMusicList->topLevelItem(index);
    // An index out of range gives an empty string instead of failing.
    return item != nullptr ? item->text(0) : QString();
}

QStringList TfrmMusic::Songs() const
{
    QStringList songs;
    for (int32_t i = 0; i < Count(); ++i)
        songs << Song(i);
    return songs;
}

int32_t TfrmMusic::SelectedIndex() const
{
    // The scan runs in list order, so with several songs selected the topmost one wins; -1 means
    // none is selected.
    for (int32_t i = 0; i < Count(); ++i)
        if (lvMusicList->topLevelItem(i)->isSelected())
            return i;
    return -1;
}

void TfrmMusic::SetSelected(int32_t index, bool selected)
{
    QTreeWidgetItem *item = lvMusicList->topLevelItem(index);
    // An index out of range is ignored.
    if (item == nullptr)
        return;
    item->setSelected(selected);
    if (!selected)
        return;
    // The keyboard goes on from the song selected, and the list shows it; the selection stays as it is.
    lvMusicList->selectionModel()->setCurrentIndex(lvMusicList->indexFromItem(item), QItemSelectionModel::NoUpdate);
    lvMusicList->scrollToItem(item);
}

void TfrmMusic::SetFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }

QStringList TfrmMusic::ChooseFiles()
{
    // A chooser set through SetFileChooser replaces the modal dialog; the dialog itself offers
    // only .mp3 files.
    if (chooseFiles_)
        return chooseFiles_(this);
    return QFileDialog::getOpenFileNames(this, QStringLiteral("Open"), QString(), QStringLiteral("MP3 (*.mp3)"));
}

void TfrmMusic::StopMusic()
{
    if (stopMusic_)
        stopMusic_();
}

void TfrmMusic::btnAddClick()
{
    // Chosen files are appended at the end, in the order the chooser returned them.
    for (const QString &file : ChooseFiles())
        new QTreeWidgetItem(lvMusicList, {file});
}

void TfrmMusic::btnInsertClick()
{
    const QList<QTreeWidgetItem *> selected = lvMusicList->selectedItems();
    // With no song or several songs selected the insertion point is unclear, so the user is asked
    // to select one.
    if (selected.size() != 1) {
        ShowMessage(this, kSelectSong, QStringLiteral("Error"));
        return;
    }
    int32_t at = lvMusicList->indexOfTopLevelItem(selected.front());
    // at++ keeps the chosen files in order: with the selected song at 2 and files A and B chosen,
    // A goes to 2, B to 3, and the selected song moves down to 4.
    for (const QString &file : ChooseFiles())
        lvMusicList->insertTopLevelItem(at++, new QTreeWidgetItem({file}));
}

void TfrmMusic::btnDeleteClick()
{
    // Deleting shifts the indices, so the remembered index could point at another song; it is
    // dropped, and the music is stopped before the items go.
    RememberedSong = -1;
    StopMusic();
    // Deleting a QTreeWidgetItem removes it from its tree, so the list and its selection shrink at
    // once.
    qDeleteAll(lvMusicList->selectedItems());
}

void TfrmMusic::btnClearClick()
{
    RememberedSong = -1;
    StopMusic();
    lvMusicList->clear();
}

void TfrmMusic::btnSaveClick()
{
    // Every item's text is written in list order; on failure only a message is shown and the list
    // stays as it is.
    const common::Status saved = WritePlaylist(appDataPath_, Songs());
    if (!saved)
        ShowMessage(this,
                    QStringLiteral("The playlist could not be saved to %1.\n%2")
                        .arg(QDir::toNativeSeparators(PlaylistPath(appDataPath_)), saved.Reason()),
                    QStringLiteral("Error"));
}

void TfrmMusic::btnOkClick()
{
    if (SelectedIndex() < 0) {
        ShowMessage(this, kSelectSong, QStringLiteral("Error"));
        return;
    }
    accept();
}

void TfrmMusic::lvMusicListDblClick()
{
    // The dialog goes on to Ok only when a song is selected, so a double click that leaves nothing
    // selected shows no error box.
    if (SelectedIndex() >= 0)
        btnOkClick();
}

void TfrmMusic::btnCancelClick()
{
    // A remembered first song (index 0) is not restored.
    if (RememberedSong > 0 && RememberedSong < Count()) {
        const int32_t selected = SelectedIndex();
        if (selected >= 0)
            SetSelected(selected, false);
        SetSelected(RememberedSong, true);
    }
    // QDialog::reject is called explicitly because reject is overridden to come here and would
    // call itself again.
    QDialog::reject();
}

void TfrmMusic::reject() { btnCancelClick(); }

} // namespace tablino
