/*
 * Builds the "Add text to card" dialog around the TAddText model it owns. The two line edits write
 * the model's two texts. The radio buttons, and focus entering either edit, choose which text is
 * active. The font button runs a replaceable chooser and hands its result to the model. A
 * TCardView inside a one-pixel box frame paints the model's picture and passes mouse input to the
 * same model, while a label shows the model's font example. The caller passes the card size to
 * Opened before running the dialog.
 */
#include "AddTextDialog.h"

#include "CardView.h"

#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace deckwerk {

namespace {

std::optional<TTextFont> ChooseFont(QWidget *parent, const TTextFont &current)
{
    // ok stays false when the font dialog is cancelled; then the colour dialog is not shown and
    // nothing changes.
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current.Font, parent, QStringLiteral("Font"));
    if (!ok)
        return std::nullopt;
    // The font dialog has no colour; the colour dialog follows it, and cancelling it keeps the colour.
    const QColor colour = QColorDialog::getColor(current.Color, parent, QStringLiteral("Font colour"));
    return TTextFont{font, colour.isValid() ? colour : current.Color};
}

// The outline around the card view.
constexpr int kOutline = 1;

} // namespace

// The flags leave only a title and a close button; SetFontChooser can replace the default
// ChooseFont.
TfrmAddText::TfrmAddText(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      chooser_(ChooseFont)
{
    setObjectName(QStringLiteral("frmAddText"));
    setWindowTitle(QStringLiteral("Add text to card"));

    imgFontExample = new QLabel(this);
    imgFontExample->setObjectName(QStringLiteral("imgFontExample"));
    imgFontExample->setFixedSize(TAddText::kExampleSize);
    txtText1 = new QLineEdit(this);
    txtText1->setObjectName(QStringLiteral("txtText1"));
    txtText2 = new QLineEdit(this);
    txtText2->setObjectName(QStringLiteral("txtText2"));
    rbText1 = new QRadioButton(this);
    rbText1->setObjectName(QStringLiteral("rbText1"));
    // This is checked before the toggled connection below exists, so it does not call
    // SetActiveText.
    rbText1->setChecked(true);
    rbText2 = new QRadioButton(this);
    rbText2->setObjectName(QStringLiteral("rbText2"));
    btnFont = new QPushButton(QStringLiteral("Change font"), this);
    btnFont->setObjectName(QStringLiteral("btnFont"));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(kOutline);
    // The card view is a child of the frame and sits outside any layout. It is moved one outline
    // width in so the frame's line shows on every side, and it paints from and writes to model_.
    imgCard = new TCardView(model_, Shape1);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    imgCard->move(kOutline, kOutline);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);

    auto *controls = new QGridLayout;
    controls->addWidget(new QLabel(QStringLiteral("Font"), this), 0, 0, 1, 3);
    controls->addWidget(imgFontExample, 1, 0, 1, 3);
    controls->addWidget(btnFont, 2, 0, 1, 3, Qt::AlignLeft);
    controls->addWidget(new QLabel(QStringLiteral("Text 1"), this), 3, 0);
    controls->addWidget(txtText1, 3, 1);
    controls->addWidget(rbText1, 3, 2);
    controls->addWidget(new QLabel(QStringLiteral("Text 2"), this), 4, 0);
    controls->addWidget(txtText2, 4, 1);
    controls->addWidget(rbText2, 4, 2);
    controls->setRowStretch(5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOk);
    controls->addLayout(buttons, 6, 0, 1, 3);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(Shape1, 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtText1, &QLineEdit::textChanged, this, [this](const QString &text) { model_.Text1 = text; });
    connect(txtText2, &QLineEdit::textChanged, this, [this](const QString &text) { model_.Text2 = text; });
    // Only rbText1 is connected. The two radio buttons share a parent and exclude each other, so
    // checking rbText2 makes rbText1 report false, which selects text 2.
    connect(rbText1, &QRadioButton::toggled, this, [this](bool on) { model_.SetActiveText(on ? 1 : 2); });
    txtText1->installEventFilter(this);
    txtText2->installEventFilter(this);
    connect(btnFont, &QPushButton::clicked, this, &TfrmAddText::btnFontClick);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    Opened(QSize(176, 260));
    ShowExample();
}

void TfrmAddText::Opened(QSize cardSize)
{
    imgCard->setFixedSize(cardSize);
    // The frame adds the outline on each side: a 176 x 260 card gives a 178 x 262 frame.
    Shape1->setFixedSize(cardSize + QSize(2 * kOutline, 2 * kOutline));
    imgCard->update();
}

void TfrmAddText::ShowExample() { imgFontExample->setPixmap(QPixmap::fromImage(model_.Example())); }

void TfrmAddText::btnFontClick()
{
    // An empty result means the user cancelled, and the model keeps its font.
    const std::optional<TTextFont> chosen = chooser_(this, model_.TextFont());
    if (!chosen)
        return;
    model_.ChangeFont(*chosen);
    ShowExample();
    imgCard->update();
}

void TfrmAddText::txtText1Enter() { rbText1->setChecked(true); }

void TfrmAddText::txtText2Enter() { rbText2->setChecked(true); }

// Focus entering an edit checks its radio button, which through the toggled connection sets the
// model's active text. The event is always passed on to the base class, so the edit still gets its
// focus.
bool TfrmAddText::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtText1)
            txtText1Enter();
        else if (watched == txtText2)
            txtText2Enter();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace deckwerk
