// The cardset browser: a drive list, a folder tree and a list of the cardset files in the folder,
// with a preview card and the description of the file clicked. "Ok" hands the chosen file to the
// main window; "Save cardset path" remembers the folder in the settings.
#pragma once

#include "Cardtable.h"

#include <QDialog>
#include <QImage>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace tablino {

class TfrmOpenCardset : public QDialog {
    Q_OBJECT
public:
    // `settingsFile`: the ini file standing in for the settings store (tests), empty for the real
    // store, as the main window has it.
    explicit TfrmOpenCardset(const QString &settingsFile = QString(), QWidget *parent = nullptr);
    ~TfrmOpenCardset() override;

    // The table whose library reads the previews and whose CardsetDir "Save cardset path" sets;
    // without one the browser previews with the library as it is.
    void SetTable(TCardtable *table) { table_ = table; }

    // The volume holding `path` becomes the drive; the folder tree then shows that volume.
    void SetDrive(const QString &path);
    // Shows `folder` in the folder tree (on the current drive) and its cardset files.
    void SetDirectory(const QString &folder);
    // The folder shown in the folder tree.
    QString Directory() const { return directory_; }
    // The drive (root of the volume) chosen in the drive list.
    QString Drive() const;
    // The full path of the file selected in the file list; empty when none is.
    QString FileName() const;

    // The file chosen with "Ok".
    QString ChosenPath() const { return chosenPath_; }
    // The preview as the library gave it (Image1 shows it fitted into its 88 x 130 frame).
    const QImage &Preview() const { return preview_; }

    // The file masks of the list, matched without regard to case.
    static QStringList FileMask();

public slots:
    void FileListBox1Click();
    void FileListBox1DblClick();
    void btnOkClick();
    void Button1Click();

private:
    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void FillFileList();
    QLineEdit *AddField(QWidget *parent, const char *name, const QString &caption, const QRect &label,
                        const QRect &text);

    QString settingsFile_;
    TCardtable *table_ = nullptr;
    QString directory_;
    QString chosenPath_;
    QImage preview_;

    QComboBox *DriveComboBox1 = nullptr;
    QTreeView *DirectoryListBox1 = nullptr;
    QFileSystemModel *folders_ = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Image1 = nullptr;
    QLineEdit *txtCardType = nullptr;
    QLineEdit *txtNumbOfCards = nullptr;
    QLineEdit *txtNumbOfColors = nullptr;
    QLineEdit *txtCardWidth = nullptr;
    QLineEdit *txtCardHeight = nullptr;
    QLineEdit *txtCreator = nullptr;
    QLineEdit *txtMail = nullptr;
    QLineEdit *txtWebsite = nullptr;
    QPlainTextEdit *txtComment = nullptr;
    QLineEdit *txtDate = nullptr;
    QLineEdit *txtCategory = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOk = nullptr;
};

// The name the browser shows for a cardset kind; empty for a kind it has no name for.
QString CardsetKindName(int32_t kind, int32_t cardWidth);

} // namespace tablino
