/*
 * Builds the about dialog: a painted picture of three fanned cards, read-only maker and version
 * fields, two underlined link labels, a notice and a Close button that accepts the dialog. The
 * version text is filled in by FormActivate, which runs when the dialog is shown and again each
 * time its window becomes active. Left clicks on either link label reach the dialog through its
 * event filter and open the help page in the folder given to SetSourcePath. The page is opened by
 * the opener set with SetUrlOpener when there is one, otherwise by QDesktopServices; a missing
 * page or a failed open shows an error message.
 */
#include "About.h"

#include "Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace tablino {

namespace {

constexpr QRgb kLinkColor = 0xFF6984E0; // the colour value 0xE08469: red 69, green 84, blue E0
const QString kVersion = QStringLiteral("6.1.0");
const QString kMaker = QStringLiteral("DOVA Zizarevavez");
const QString kPage = QStringLiteral("tablino.html");

// Paints one card in the painter's current coordinates: a white rounded body with a grey outline,
// a small rank in the top-left corner and a large rank in the middle.
void DrawCard(QPainter &painter, const QRectF &card, const QString &rank, const QColor &ink)
{
    QPainterPath outline;
    outline.addRoundedRect(card, 6, 6);
    painter.fillPath(outline, Qt::white);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.drawPath(outline);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(card.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, rank);
    font.setPixelSize(34);
    painter.setFont(font);
    painter.drawText(card, Qt::AlignCenter, rank);
}

} // namespace

QImage TfrmAbout::Picture()
{
    // The picture is 120 × 140, the same size as the Image1 label that shows it.
    QImage picture(120, 140, QImage::Format_RGB32);
    picture.fill(QColor(0x10, 0x40, 0x80)); // the table's own blue
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0, 0, 58, 84);
    const struct {
        qreal angle, x, y;
        const char *rank;
        QColor ink;
    } fan[] = {{-16, 34, 36, "K", QColor(20, 20, 20)}, {0, 60, 30, "Q", QColor(190, 20, 30)},
               {16, 86, 36, "A", QColor(20, 20, 20)}};
    for (const auto &c : fan) {
        // Saving and restoring around each card keeps one card's rotation from adding to the next
        // card's.
        painter.save();
        // These three steps turn the 58 × 84 card about its own centre, which lands at (x, y +
        // 42). For the Q, at angle 0, the centre is (60, 72) and the card spans x 31..89 and y
        // 30..114.
        painter.translate(c.x, c.y + 42);
        painter.rotate(c.angle);
        painter.translate(-29, -42);
        DrawCard(painter, card, QString::fromLatin1(c.rank), c.ink);
        painter.restore();
    }
    return picture;
}

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tablino"));
    setFixedSize(453, 156);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 120, 140);
    Image1->setPixmap(QPixmap::fromImage(Picture()));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(136, 8, 309, 104);
    const char *captions[] = {"Made by", "Version", "Homepage", "Mail"};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(QString::fromLatin1(captions[i]), panel);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // Captions sit at y 6, 30, 54 and 78, the same rows as the maker and version fields and
        // the two link labels.
        label->setGeometry(8, 6 + i * 24, 72, 22);
    }
    txtMadeBy = new QLineEdit(kMaker, panel);
    txtMadeBy->setObjectName(QStringLiteral("txtMadeBy"));
    txtMadeBy->setReadOnly(true);
    txtMadeBy->setGeometry(84, 6, 216, 22);
    // Left empty here; FormActivate writes the version into it.
    txtVersion = new QLineEdit(panel);
    txtVersion->setObjectName(QStringLiteral("txtVersion"));
    txtVersion->setReadOnly(true);
    txtVersion->setGeometry(84, 30, 216, 22);

    QPalette link = palette();
    link.setColor(QPalette::WindowText, QColor::fromRgb(kLinkColor));
    QFont underlined = font();
    underlined.setUnderline(true);
    Label5 = new QLabel(kPage, panel);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(84, 54, 216, 22);
    Label6 = new QLabel(QStringLiteral("Webform"), panel);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(84, 78, 216, 22);
    for (QLabel *label : {Label5, Label6}) {
        label->setPalette(link);
        label->setFont(underlined);
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(QStringLiteral("Opens the help page"));
        // Routes each link label's events to eventFilter, which turns a left-button release into a
        // click.
        label->installEventFilter(this);
    }

    lblNotice = new QLabel(QStringLiteral("Free to play. Every cardset belongs to its maker."), this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    lblNotice->setFont(bold);
    lblNotice->setGeometry(136, 116, 226, 36);

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(370, 121, 75, 27);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmAbout::LinkPage() const { return QDir(sourcePath_).filePath(kPage); }

void TfrmAbout::FormActivate() { txtVersion->setText(kVersion); }

void TfrmAbout::Label5Click() { OpenLink(); }

void TfrmAbout::Label6Click() { OpenLink(); }

void TfrmAbout::OpenLink()
{
    const QString page = LinkPage();
    const QUrl address = QUrl::fromLocalFile(page);
    // The && makes sure no opener is tried for a page that does not exist, so both cases end in
    // the same error message.
    const bool opened =
        QFileInfo::exists(page) && (opener_ ? opener_(address) : QDesktopServices::openUrl(address));
    if (!opened)
        ShowMessage(this, QStringLiteral("The help page %1 could not be shown.").arg(QDir::toNativeSeparators(page)),
                    QStringLiteral("Error"));
}

bool TfrmAbout::event(QEvent *event)
{
    // Refreshes the version each time the window becomes active, not only on the first show.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    // Over the middle of the main window.
    if (QWidget *owner = parentWidget()) {
        // Centres the dialog's frame on the frame of the owner's top-level window before the base
        // class shows it.
        QRect area = frameGeometry();
        area.moveCenter(owner->window()->frameGeometry().center());
        move(area.topLeft());
    }
    FormActivate();
    QDialog::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The cast holds because a MouseButtonRelease event is a QMouseEvent. A handled release
    // returns true, so the label never sees it; every other event goes on to the base class.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == Label5) {
            Label5Click();
            return true;
        }
        if (watched == Label6) {
            Label6Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tablino
