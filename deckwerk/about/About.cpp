/*
 * Builds the fixed-size about dialog with every widget at an absolute position: a painted picture,
 * read-only maker and version fields, and two labels styled as links. Both labels open the same
 * help page, LinkPage() under sourceDir_, through the event filter and OpenLink; opener_, when
 * set, replaces QDesktopServices. The version is written on each show, not in the constructor.
 */
#include "About.h"

#include "EditorSettings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace deckwerk {

namespace {

const QString kMaker = QStringLiteral("DOVA Zizarevavez");
const QString kPage = QStringLiteral("deckwerk.html");

} // namespace

// Paints a 120 x 140 picture, the exact geometry of Image1, so the label shows it unscaled.
QImage TfrmAbout::Picture()
{
    // A blank card with a pencil line across it: the editor makes cards.
    QImage picture(120, 140, QImage::Format_RGB32);
    picture.fill(QColor(0x10, 0x40, 0x80));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.drawRoundedRect(QRectF(26, 18, 68, 104), 6, 6);
    painter.setPen(QPen(QColor(190, 20, 30), 3));
    painter.drawLine(QPointF(38, 104), QPointF(84, 36));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(QRectF(32, 22, 30, 24), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A"));
    return picture;
}

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Deckwerk"));
    // A fixed size; every child below is placed by setGeometry, so no layout moves them.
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
    // Four captions stacked 24 pixels apart from y = 6, at 6, 30, 54 and 78: the same rows as the
    // value widgets at x = 84.
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(QString::fromLatin1(captions[i]), panel);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(8, 6 + i * 24, 72, 22);
    }
    txtMadeBy = new QLineEdit(kMaker, panel);
    txtMadeBy->setObjectName(QStringLiteral("txtMadeBy"));
    txtMadeBy->setReadOnly(true);
    txtMadeBy->setGeometry(84, 6, 216, 22);
    txtVersion = new QLineEdit(panel);
    txtVersion->setObjectName(QStringLiteral("txtVersion"));
    txtVersion->setReadOnly(true);
    txtVersion->setGeometry(84, 30, 216, 22);

    // A copy of the dialog's palette with a blue WindowText, the role a QLabel draws its text
    // with, so the two labels look like links.
    QPalette link = palette();
    link.setColor(QPalette::WindowText, QColor(0x69, 0x84, 0xE0));
    QFont underlined = font();
    underlined.setUnderline(true);
    lblHomepage = new QLabel(kPage, panel);
    lblHomepage->setObjectName(QStringLiteral("lblHomepage"));
    lblHomepage->setGeometry(84, 54, 216, 22);
    lblWebform = new QLabel(QStringLiteral("Webform"), panel);
    lblWebform->setObjectName(QStringLiteral("lblWebform"));
    lblWebform->setGeometry(84, 78, 216, 22);
    for (QLabel *label : {lblHomepage, lblWebform}) {
        label->setPalette(link);
        label->setFont(underlined);
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(QStringLiteral("Opens the help page"));
        // The dialog filters these labels' events, because a QLabel has no click signal of its
        // own.
        label->installEventFilter(this);
    }

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(370, 121, 75, 27);
    // As the default button, Close is pressed by Enter.
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmAbout::LinkPage() const { return QDir(sourceDir_).filePath(kPage); }

// Runs from showEvent before the base handler, so the field holds kVersion each time the dialog
// appears.
void TfrmAbout::FormActivate() { txtVersion->setText(kVersion); }

void TfrmAbout::OpenLink()
{
    const QUrl url = QUrl::fromLocalFile(LinkPage());
    // An empty opener_ falls back to the desktop service; the opener's bool result is not used
    // here.
    if (opener_)
        opener_(url);
    else
        QDesktopServices::openUrl(url);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    FormActivate();
    QDialog::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Only a release of the left button on one of the two labels opens the page; the cast is valid
    // because the event type is checked first.
    if ((watched == lblHomepage || watched == lblWebform) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        OpenLink();
        // Returning true consumes the release, so the label itself never gets it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace deckwerk
