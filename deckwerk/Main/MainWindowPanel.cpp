// The controls of the main window: the left panel, the picture area and the card strip.
#include "MainWindow.h"

#include "PictureView.h"
#include "StripView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace deckwerk {

namespace {

// Names the widget and returns the same pointer with its own type, so a widget can be created,
// named and assigned in one expression.
template <typename Widget>
Widget *Named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton *Button(const char *name, const char *caption)
{
    return Named(new QPushButton(QString::fromLatin1(caption)), name);
}

// A named check box with a Latin-1 caption, unchecked unless `checked` is given.
QCheckBox *CheckBox(const char *name, const char *caption, bool checked = false)
{
    auto *box = Named(new QCheckBox(QString::fromLatin1(caption)), name);
    box->setChecked(checked);
    return box;
}

// A radio button of the "OpenToCard" cross: no caption, the place says which side it is.
QRadioButton *CrossButton(const char *name, const char *side)
{
    auto *button = Named(new QRadioButton, name);
    // With no caption, the tooltip is the only text that tells the user which side the button
    // stands for.
    button->setToolTip(QString::fromLatin1(side));
    return button;
}

} // namespace

// Creates and lays out every control of the window but connects no signals. ConnectPanel and
// ConnectPicture use these pointers, so they must run after this.
void TfrmMain::BuildPanel()
{
    // Group "Image": the scale of the opened picture and the crop selection.
    grpImage = Named(new QGroupBox(QStringLiteral("Image")), "grpImage");
    tbSize = Named(new QSlider(Qt::Horizontal), "tbSize");
    // The scale runs from 10 to 100 percent and starts at 100. Ticks every 5 give 19 marks, from
    // (100 - 10) / 5 + 1.
    tbSize->setRange(10, 100);
    tbSize->setTickInterval(5);
    tbSize->setTickPosition(QSlider::TicksBelow);
    tbSize->setValue(100);
    txtPerc = Named(new QLineEdit(QStringLiteral("100")), "txtPerc");
    // Read-only, so only code writes it: the slider handlers, and ShowOpened while the slider's
    // signals are blocked.
    txtPerc->setReadOnly(true);
    txtPerc->setFixedWidth(40);
    chkMaxVisible = CheckBox("chkMaxVisible", "Scale to Max Visible");
    btnPrev = Button("btnPrev", "Prev");
    btnNext = Button("btnNext", "Next");
    cbScalefactor = Named(new QComboBox, "cbScalefactor");
    // The order of the items matters. PictureCutOptions turns index i into PieceCount i + 1, so
    // "Normal" means 1 and "4 cards" means 4.
    cbScalefactor->addItems({QStringLiteral("Normal"), QStringLiteral("2 cards"), QStringLiteral("3 cards"),
                             QStringLiteral("4 cards")});
    btnCropCard = Button("btnCropCard", "CropToCard");
    chkSelectNext = CheckBox("chkSelectNext", "Select Next");
    // The grid arguments are row, column, and then row span and column span where given. The
    // slider spans two columns and the percent box sits in the third.
    auto *image = new QGridLayout(grpImage);
    image->addWidget(tbSize, 0, 0, 1, 2);
    image->addWidget(txtPerc, 0, 2);
    image->addWidget(chkMaxVisible, 1, 0, 1, 3);
    image->addWidget(btnPrev, 2, 0);
    image->addWidget(btnNext, 2, 1);
    image->addWidget(new QLabel(QStringLiteral("Selection")), 3, 0);
    image->addWidget(cbScalefactor, 3, 1, 1, 2);
    image->addWidget(btnCropCard, 4, 0, 1, 2);
    image->addWidget(chkSelectNext, 5, 0, 1, 3);

    // Group "OpenToCard": where a picture lands on its card, and what happens to it.
    grpOpenToCard = Named(new QGroupBox(QStringLiteral("OpenToCard")), "grpOpenToCard");
    // The five buttons end up with the same parent group box, and radio buttons are auto-exclusive
    // among siblings. They therefore form one set, apart from the border buttons, which sit in
    // another box.
    rbTop = CrossButton("rbTop", "Top");
    rbLeft = CrossButton("rbLeft", "Left");
    rbCentre = CrossButton("rbCentre", "Centre");
    rbRight = CrossButton("rbRight", "Right");
    rbBottom = CrossButton("rbBottom", "Bottom");
    // Centre starts checked, which matches the last branch of PictureCutOptions, where no other
    // side is checked.
    rbCentre->setChecked(true);
    chkSuiteCards = CheckBox("chkSuiteCards", "Suite cards");
    chkSharpen = CheckBox("chkSharpen", "Sharpen");
    // Crop starts checked, so Fit.Crop is true until the user clears it.
    chkCrop = CheckBox("chkCrop", "Crop", true);
    auto *cross = new QGridLayout;
    cross->addWidget(rbTop, 0, 1);
    cross->addWidget(rbLeft, 1, 0);
    cross->addWidget(rbCentre, 1, 1);
    cross->addWidget(rbRight, 1, 2);
    cross->addWidget(rbBottom, 2, 1);
    auto *openToCard = new QHBoxLayout(grpOpenToCard);
    openToCard->addLayout(cross);
    auto *openChecks = new QVBoxLayout;
    openChecks->addWidget(chkSuiteCards);
    openChecks->addWidget(chkSharpen);
    openChecks->addWidget(chkCrop);
    openToCard->addLayout(openChecks);

    // Group "Card options": what the model does to the selected card.
    grpCardOptions = Named(new QGroupBox(QStringLiteral("Card options")), "grpCardOptions");
    cbSymbols = Named(new QComboBox, "cbSymbols");
    btnSharpen = Button("btnSharpen", "Sharpen");
    btnFlipcard = Button("btnFlipcard", "Flipcard");
    btnUndo = Button("btnUndo", "Undo");
    chkSwitchcard = CheckBox("chkSwitchcard", "Switchcard");
    auto *options = new QGridLayout(grpCardOptions);
    options->addWidget(cbSymbols, 0, 0, 1, 2);
    options->addWidget(btnSharpen, 1, 0);
    options->addWidget(btnFlipcard, 1, 1);
    options->addWidget(btnUndo, 2, 0);
    options->addWidget(chkSwitchcard, 2, 1);

    rbBorderColor = Named(new QGroupBox(QStringLiteral("Border color")), "rbBorderColor");
    rbBorderBlack = Named(new QRadioButton(QStringLiteral("Black")), "rbBorderBlack");
    rbBorderWhite = Named(new QRadioButton(QStringLiteral("White")), "rbBorderWhite");
    rbBorderBlack->setChecked(true);
    // Both border buttons feed one buttonClicked signal, which ConnectPanel connects to
    // rbBorderColorClick.
    borderColors_ = new QButtonGroup(this);
    borderColors_->addButton(rbBorderBlack);
    borderColors_->addButton(rbBorderWhite);
    auto *border = new QHBoxLayout(rbBorderColor);
    border->addWidget(rbBorderBlack);
    border->addWidget(rbBorderWhite);

    auto *panel = Named(new QWidget, "pnlLeft");
    // A fixed width leaves all extra width to the picture area, which gets stretch 1 below.
    panel->setFixedWidth(230);
    auto *left = new QVBoxLayout(panel);
    left->setContentsMargins(4, 4, 4, 4);
    left->addWidget(grpImage);
    left->addWidget(grpOpenToCard);
    left->addWidget(grpCardOptions);
    // The stretch pushes the border colour group to the bottom of the panel.
    left->addStretch();
    left->addWidget(rbBorderColor);

    // The picture area: white, the picture at its own size.
    scrlMain = Named(new QScrollArea, "scrlMain");
    scrlMain->setBackgroundRole(QPalette::Base);
    // The white Base and Window show around a picture smaller than the visible area.
    QPalette white = scrlMain->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    scrlMain->setPalette(white);
    scrlMain->setAutoFillBackground(true);
    imgMain = Named(new TPictureView, "imgMain");
    scrlMain->setWidget(imgMain);
    // Not resizable: the view keeps the fixed size TPictureView::Show gives it, which is the
    // picture's size, and the area scrolls when the picture is larger.
    scrlMain->setWidgetResizable(false);

    // The card strip, full width at the bottom.
    scrlCards = Named(new QScrollArea, "scrlCards");
    imgCards = Named(new TStripView, "imgCards");
    scrlCards->setWidget(imgCards);
    scrlCards->setWidgetResizable(false);
    // The strip scrolls only sideways. Keeping the horizontal bar always on keeps the visible
    // strip's height constant whether or not the cards overflow.
    scrlCards->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrlCards->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *central = Named(new QWidget, "pnlCentral");
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(panel);
    top->addWidget(scrlMain, 1);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The upper row takes all spare height, and the strip keeps its own height.
    layout->addLayout(top, 1);
    layout->addWidget(scrlCards);
    setCentralWidget(central);
}

void TfrmMain::ConnectPanel()
{
    // The slider is also connected to tbSizeChange in ConnectPicture, and both write the same
    // number. ShowOpened blocks the slider, so neither runs then and it writes the text itself.
    connect(tbSize, &QSlider::valueChanged, this, [this](int value) { txtPerc->setText(QString::number(value)); });
    // activated reports only a choice made by the user, not a setCurrentIndex from code.
    connect(cbSymbols, &QComboBox::activated, this, &TfrmMain::cbSymbolsChange);
    connect(btnSharpen, &QPushButton::clicked, this, &TfrmMain::btnSharpenClick);
    connect(btnFlipcard, &QPushButton::clicked, this, &TfrmMain::btnFlipcardClick);
    connect(btnUndo, &QPushButton::clicked, this, &TfrmMain::btnUndoClick);
    // toggled also fires when code calls setChecked, not only on a click.
    connect(chkSwitchcard, &QCheckBox::toggled, this, &TfrmMain::chkSwitchcardClick);
    connect(borderColors_, &QButtonGroup::buttonClicked, this, &TfrmMain::rbBorderColorClick);
    connect(imgCards, &TStripView::MouseDown, this, &TfrmMain::imgCardsMouseDown);
    connect(imgCards, &TStripView::DoubleClick, this, &TfrmMain::imgCardsDblClick);
    // Undo is there once a sharpen left something to undo.
    QUndoStack &stack = model_->UndoStack();
    btnUndo->setEnabled(stack.canUndo());
    // The signal reports only changes, which is why the line above sets the starting state first.
    connect(&stack, &QUndoStack::canUndoChanged, btnUndo, &QPushButton::setEnabled);
}

} // namespace deckwerk
