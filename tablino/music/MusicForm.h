// The playlist dialog: the songs in a list with one column "Name", and the buttons that add, insert,
// delete, clear and save them. The first selected song is the one the game plays; "Ok" hands it to
// the main window, "Cancel" restores the song selected when the dialog was shown.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace tablino {

class TfrmMusic : public QDialog {
    Q_OBJECT
public:
    // Asks the user for songs; the files chosen, in the dialog's order (none when cancelled).
    using FileChooser = std::function<QStringList(QWidget *parent)>;

    // `appDataPath`: the folder of the playlist file, which is read here.
    explicit TfrmMusic(const QString &appDataPath, QWidget *parent = nullptr);

    QTreeWidget *lvMusicList = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnInsert = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOk = nullptr;

    // The index of the selected song when the dialog was last shown; -1 after "Delete" or "Clear".
    int32_t RememberedSong = 0;

    int32_t Count() const;
    QString Song(int32_t index) const;
    QStringList Songs() const;
    // The first selected song's index, or -1.
    int32_t SelectedIndex() const;
    void SetSelected(int32_t index, bool selected);

    // Null restores the file dialog.
    void SetFileChooser(FileChooser chooser);
    // What "Delete" and "Clear" do to the music: close the player and empty the status panel.
    void SetStopMusic(std::function<void()> stop) { stopMusic_ = std::move(stop); }

public slots:
    void btnAddClick();
    void btnInsertClick();
    void btnDeleteClick();
    void btnClearClick();
    void btnSaveClick();
    void btnOkClick();
    void btnCancelClick();
    void lvMusicListDblClick();
    // Escape and the window's close button leave as "Cancel" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    QPushButton *AddButton(const char *name, const QString &caption, const QRect &place, void (TfrmMusic::*click)());
    QStringList ChooseFiles();
    void StopMusic();

    QString appDataPath_;
    FileChooser chooseFiles_;
    std::function<void()> stopMusic_;
};

} // namespace tablino
