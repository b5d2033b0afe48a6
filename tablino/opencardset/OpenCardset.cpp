/*
 * The cardset browser dialog; its constructor places every widget at fixed coordinates and wires
 * the signals. A drive choice (DriveComboBox1Change) or a folder choice in the tree
 * (DirectoryListBox1Change) sets directory_. Each then refills the file list with FillFileList.
 * directory_ is also read by FileName and Button1Click. Selecting a file runs FileListBox1Click,
 * which asks LoadPreview for the card image and the description and fills the read-only fields. Ok
 * or a double click stores the path and accepts; "Save cardset path" writes directory_ to the
 * settings and to the table.
 */
#include "OpenCardset.h"

#include "Cardset.h"
#include "GameSettings.h"
#include "Messages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

#include <algorithm>
#include <cstring>

namespace tablino {

namespace {

constexpr QRgb kBackground = 0xEDEFF3 | 0xFF000000; // the colour value 0xF3EFED: red ED, green EF, blue F3
constexpr int kPreviewWidth = 88;
constexpr int kPreviewHeight = 130;

// A text field of the description: up to its first zero byte, at most `limit` characters and never
// beyond the field.
template <size_t N>
QString FieldText(const char (&field)[N], size_t limit)
{
    // Only min(N, limit) bytes are scanned, so the text stops at the first zero byte, at `limit`,
    // or at the end of the field, whichever comes first. Each byte becomes one character through
    // Latin-1.
    const size_t length = strnlen(field, std::min(N, limit));
    return QString::fromLatin1(field, static_cast<qsizetype>(length));
}

// The root is matched with a slash after it, so "/data2" is not under "/data". A root that already
// ends in a slash, as "/" does after cleanPath, is used as it is, so every absolute path is under
// "/".
bool IsUnder(const QString &path, const QString &root)
{
    const QString folder = QDir::cleanPath(path);
    const QString top = QDir::cleanPath(root);
    return folder == top || folder.startsWith(top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/'));
}

} // namespace

QString CardsetKindName(int32_t kind, int32_t cardWidth)
{
    switch (kind) {
    case DOVA_KIND_PC:
        return QStringLiteral("PC DOVA");
    case DOVA_KIND_AMIGA:
        return QStringLiteral("DOVA");
    case DOVA_KIND_AMIGA_HAM:
        return QStringLiteral("DOVA HAM");
    case DOVA_KIND_WIZ:
        return QStringLiteral("Wiz DECK");
    case DOVA_KIND_PCDVP:
        // The DVP kind is told apart by the card width alone: 88 gives "PC DVP88", any other width
        // "PC DVP176".
        return cardWidth == 88 ? QStringLiteral("PC DVP88") : QStringLiteral("PC DVP176");
    default:
        return QString();
    }
}

QStringList TfrmOpenCardset::FileMask()
{
    // FillFileList passes these filters without QDir::CaseSensitive, so "CARDS.DVP" matches
    // "*.dvp" too.
    return QStringList{QStringLiteral("*.dvp"), QStringLiteral("*.dova"), QStringLiteral("*.zip")};
}

TfrmOpenCardset::TfrmOpenCardset(const QString &settingsFile, QWidget *parent)
    : QDialog(parent), settingsFile_(settingsFile)
{
    setObjectName(QStringLiteral("frmOpenCardset"));
    setWindowTitle(QStringLiteral("Open cardset"));
    setFixedSize(646, 529);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(background);
    setAutoFillBackground(true);

    // Left: where the files are.
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(8, 8, 256, 26);
    // Volumes that are invalid or not ready are skipped, and so is a second volume with a root
    // already listed. The item's data is the root in Qt form, which Drive() returns and SetDrive
    // looks for. Its label is the native root, plus the display name in brackets when that name is
    // neither empty nor the root.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || DriveComboBox1->findData(volume.rootPath()) >= 0)
            continue;
        const QString name = volume.displayName();
        const QString root = QDir::toNativeSeparators(volume.rootPath());
        DriveComboBox1->addItem(name.isEmpty() || name == volume.rootPath() ? root : root + QStringLiteral(" [%1]").arg(name),
                                volume.rootPath());
    }

    folders_ = new QFileSystemModel(this);
    // The tree shows folders and drives only; files are listed in FileListBox1.
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    folders_->setReadOnly(true);
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(8, 40, 256, 240);
    DirectoryListBox1->setModel(folders_);
    DirectoryListBox1->setHeaderHidden(true);
    // Only column 0, the name, stays visible.
    for (int column = 1; column < folders_->columnCount(); ++column)
        DirectoryListBox1->hideColumn(column);
    DirectoryListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tree's current index, not its selection, decides the folder shown.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { DirectoryListBox1Change(); });

    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(8, 288, 256, 196);
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // clear() in FillFileList also changes the selection; with nothing selected FileName is empty
    // and no preview is loaded.
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FileName().isEmpty())
            FileListBox1Click();
    });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TfrmOpenCardset::FileListBox1DblClick);

    // Right: the preview and the description.
    GroupBox1 = new QGroupBox(QStringLiteral("Info"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(274, 4, 364, 480);

    auto *shape = new QFrame(GroupBox1);
    shape->setObjectName(QStringLiteral("Shape1"));
    // The frame is 2 pixels wider and taller than the preview, and Image1 sits 1 pixel inside it,
    // inside its border line.
    shape->setGeometry(12, 24, kPreviewWidth + 2, kPreviewHeight + 2);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(13, 25, kPreviewWidth, kPreviewHeight);
    Image1->setAlignment(Qt::AlignCenter);

    const int labelX = 112, textX = 204, textWidth = 148, rowHeight = 27;
    const std::pair<const char *, const char *> numbers[] = {{"txtCardType", "Type"},
                                                            {"txtNumbOfCards", "NumbOfCards"},
                                                            {"txtNumbOfColors", "NumbOfColors"},
                                                            {"txtCardWidth", "CardWidth"},
                                                            {"txtCardHeight", "CardHeight"}};
    QLineEdit **numberFields[] = {&txtCardType, &txtNumbOfCards, &txtNumbOfColors, &txtCardWidth, &txtCardHeight};
    // Rows are 27 apart from y 24, giving 24, 51, 78, 105 and 132. Each caption is 204 - 112 - 4 =
    // 88 pixels wide.
    for (int i = 0; i < 5; ++i) {
        const int y = 24 + i * rowHeight;
        *numberFields[i] = AddField(GroupBox1, numbers[i].first, QString::fromLatin1(numbers[i].second),
                                    QRect(labelX, y, textX - labelX - 4, 24), QRect(textX, y, textWidth, 24));
    }

    const int wideLabelX = 12, wideTextX = 96, wideTextWidth = 256;
    const std::pair<const char *, const char *> texts[] = {{"txtCreator", "Creator"},   {"txtMail", "Mail"},
                                                          {"txtWebsite", "Website"},   {"txtDate", "Date"},
                                                          {"txtCategory", "Category"}};
    QLineEdit **textFields[] = {&txtCreator, &txtMail, &txtWebsite, &txtDate, &txtCategory};
    int y = 168;
    // Rows at 168, 195, 222, 249 and 276 leave y at 303. The comment box then starts at 303 and is
    // 480 - 303 - 12 = 165 high, ending 12 pixels above the group box's bottom.
    for (int i = 0; i < 5; ++i, y += rowHeight)
        *textFields[i] = AddField(GroupBox1, texts[i].first, QString::fromLatin1(texts[i].second),
                                  QRect(wideLabelX, y, wideTextX - wideLabelX - 4, 24),
                                  QRect(wideTextX, y, wideTextWidth, 24));
    auto *commentLabel = new QLabel(QStringLiteral("Comment"), GroupBox1);
    commentLabel->setGeometry(wideLabelX, y + 4, wideTextX - wideLabelX - 4, 20);
    txtComment = new QPlainTextEdit(GroupBox1);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    txtComment->setReadOnly(true);
    txtComment->setGeometry(wideTextX, y, wideTextWidth, 480 - y - 12);

    // Bottom: the buttons.
    Button1 = new QPushButton(QStringLiteral("Save cardset path"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 494, 150, 27);
    // Only Ok is the default button, so Enter chooses the file instead of saving the path or
    // cancelling.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TfrmOpenCardset::Button1Click);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(470, 494, 80, 27);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(558, 494, 80, 27);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TfrmOpenCardset::btnOkClick);

    // Connected only after the list is filled, so the items added above start no folder change.
    // The first drive is then shown once by hand, before the current folder is selected.
    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, [this] { DriveComboBox1Change(); });
    if (DriveComboBox1->count() > 0)
        DriveComboBox1Change();
    SetDirectory(QDir::currentPath());
}

TfrmOpenCardset::~TfrmOpenCardset() = default;

// Only the field gets the object name; its caption label has none.
QLineEdit *TfrmOpenCardset::AddField(QWidget *parent, const char *name, const QString &caption, const QRect &label,
                                     const QRect &text)
{
    auto *caption_ = new QLabel(caption, parent);
    caption_->setGeometry(label);
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setGeometry(text);
    return field;
}

// Empty when the drive list has no items.
QString TfrmOpenCardset::Drive() const { return DriveComboBox1->currentData().toString(); }

void TfrmOpenCardset::SetDrive(const QString &path)
{
    // A path on a volume missing from the list, for instance one not ready at construction, gets
    // an item of its own.
    const QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty())
        return;
    int index = DriveComboBox1->findData(root);
    if (index < 0) {
        DriveComboBox1->addItem(QDir::toNativeSeparators(root), root);
        index = DriveComboBox1->count() - 1;
    }
    // setCurrentIndex on the current item emits no change, so the change is run directly.
    if (index == DriveComboBox1->currentIndex())
        DriveComboBox1Change(); // back to the drive's top folder, as choosing it again does
    else
        DriveComboBox1->setCurrentIndex(index);
}

void TfrmOpenCardset::DriveComboBox1Change()
{
    const QString root = Drive();
    if (root.isEmpty())
        return;
    // Clearing the tree's current index makes the drive's root the folder shown.
    folders_->setRootPath(root);
    DirectoryListBox1->setRootIndex(folders_->index(root));
    DirectoryListBox1->setCurrentIndex(QModelIndex());
    directory_ = QDir::cleanPath(root);
    FillFileList();
}

void TfrmOpenCardset::SetDirectory(const QString &folder)
{
    // The path is made absolute and cleaned before the drive comparisons; anything that is not an
    // existing folder is ignored. A folder off the current drive switches the drive first, and the
    // drive's root itself is shown as choosing the drive would show it.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(path).isDir())
        return;
    if (Drive().isEmpty() || !IsUnder(path, Drive()))
        SetDrive(path);
    if (path == QDir::cleanPath(Drive())) {
        DriveComboBox1Change();
        return;
    }
    // A path the model gives no index for leaves the browser as it was.
    const QModelIndex index = folders_->index(path);
    if (!index.isValid())
        return;
    DirectoryListBox1->expand(index);
    DirectoryListBox1->scrollTo(index);
    // A folder that is already current emits no currentChanged, so the change is run directly.
    if (DirectoryListBox1->currentIndex() == index)
        DirectoryListBox1Change();
    else
        DirectoryListBox1->setCurrentIndex(index);
}

void TfrmOpenCardset::DirectoryListBox1Change()
{
    const QModelIndex current = DirectoryListBox1->currentIndex();
    // With no current folder in the tree, the drive's root is the folder shown.
    directory_ = QDir::cleanPath(current.isValid() ? folders_->filePath(current) : Drive());
    if (current.isValid())
        DirectoryListBox1->expand(current);
    FillFileList();
}

void TfrmOpenCardset::FillFileList()
{
    FileListBox1->clear();
    const QStringList files = QDir(directory_).entryList(FileMask(), QDir::Files, QDir::Name | QDir::IgnoreCase);
    FileListBox1->addItems(files);
}

QString TfrmOpenCardset::FileName() const
{
    const QList<QListWidgetItem *> selected = FileListBox1->selectedItems();
    if (selected.isEmpty())
        return QString();
    // The list allows one selection, so the first selected item is the only one.
    return QDir(directory_).filePath(selected.front()->text());
}

void TfrmOpenCardset::FileListBox1Click()
{
    const QString path = FileName();
    if (path.isEmpty())
        return;
    QImage bitmap;
    CardsetInfo info;
    // The description is zeroed, so fields LoadPreview leaves untouched show 0 or empty text. The
    // bitmap stays null if it is not filled. The table's library is used when a table is set, else
    // a default DovaApi.
    std::memset(&info, 0, sizeof info);
    LoadPreview(table_ != nullptr ? table_->Dova : DovaApi(), nullptr, bitmap, info, path);

    // The preview keeps the library's size; only the shown copy is scaled.
    preview_ = bitmap;
    // Big cards are shown whole, fitted into the frame.
    const QImage shown = bitmap.width() > kPreviewWidth || bitmap.height() > kPreviewHeight
                             ? bitmap.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : bitmap;
    Image1->setPixmap(QPixmap::fromImage(shown));

    const QString kind = CardsetKindName(info.Kind, info.CardWidth);
    if (!kind.isEmpty())
        txtCardType->setText(kind);
    txtNumbOfCards->setText(QString::number(info.CardCount));
    txtNumbOfColors->setText(QString::number(info.Colors));
    txtCardWidth->setText(QString::number(info.CardWidth));
    txtCardHeight->setText(QString::number(info.CardHeight));
    // The comment and the contact fields are cut at 256 characters, the date at 21 and the
    // category at 20.
    txtCreator->setText(FieldText(info.Creator, 256));
    txtMail->setText(FieldText(info.Mail, 256));
    txtWebsite->setText(FieldText(info.Website, 256));
    txtComment->setPlainText(FieldText(info.Comment, 256));
    txtDate->setText(FieldText(info.Date, 21));
    txtCategory->setText(FieldText(info.Category, 20));
}

void TfrmOpenCardset::btnOkClick()
{
    const QString path = FileName();
    // With no file selected, Ok does nothing and the dialog stays open.
    if (path.isEmpty())
        return;
    chosenPath_ = path;
    accept();
}

void TfrmOpenCardset::FileListBox1DblClick() { btnOkClick(); }

void TfrmOpenCardset::Button1Click()
{
    // On a failed write the table's CardsetDir stays unchanged; on success it follows directory_
    // when a table is set.
    SettingsKey key = SettingsKey::Open(settingsFile_);
    if (!WriteCardsetDir(key, directory_)) {
        ShowMessage(this, QStringLiteral("Error writing file"), QStringLiteral("Error"));
        return;
    }
    if (table_ != nullptr)
        table_->CardsetDir = directory_;
}

} // namespace tablino
