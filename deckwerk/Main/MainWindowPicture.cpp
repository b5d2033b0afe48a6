// The main window's part in cutting cards from pictures: Open and OpenToCard(s) with their file
// dialogs, the scale, Prev and Next, the pointer on the picture, and CropToCard. The work is the
// model's (PictureCutter.h); this reads the controls it depends on and shows what it answers.
#include "MainWindow.h"

#include "OpenSaveDialog.h"

#include "MessageBoxes.h"
#include "PictureCutter.h"
#include "PictureView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>

namespace deckwerk {

// Must run after BuildMenu and BuildPanel, because it connects the actions and widgets they
// create.
void TfrmMain::ConnectPicture()
{
    connect(Open1, &QAction::triggered, this, &TfrmMain::Open1Click);
    connect(OpenToCards1, &QAction::triggered, this, &TfrmMain::OpenToCards1Click);
    connect(tbSize, &QSlider::valueChanged, this, &TfrmMain::tbSizeChange);
    connect(btnPrev, &QPushButton::clicked, this, &TfrmMain::btnPrevClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmMain::btnNextClick);
    connect(btnCropCard, &QPushButton::clicked, this, &TfrmMain::btnCropCardClick);
    connect(imgMain, &TPictureView::MouseDown, this, &TfrmMain::imgMainMouseDown);
    connect(imgMain, &TPictureView::MouseMove, this, &TfrmMain::imgMainMouseMove);
    connect(imgMain, &TPictureView::MouseUp, this, &TfrmMain::imgMainMouseUp);
    connect(imgMain, &TPictureView::DoubleClick, this, &TfrmMain::imgMainDblClick);
}

// Reads the controls fresh on every call, so the model always gets their current state.
CutOptions TfrmMain::PictureCutOptions() const
{
    CutOptions options;
    // The combo box holds four items, so the index 0 to 3 becomes 1 to 4 pieces. For example, "3
    // cards" is index 2, which gives 3.
    options.Fit.PieceCount = cbScalefactor->currentIndex() + 1;
    options.Fit.Crop = chkCrop->isChecked();
    // The side buttons are exclusive, so at most one of the first four is checked. Otherwise, as
    // at start-up, the result is Centre.
    options.Fit.Align = rbTop->isChecked()      ? Alignment::Top
                        : rbLeft->isChecked()   ? Alignment::Left
                        : rbRight->isChecked()  ? Alignment::Right
                        : rbBottom->isChecked() ? Alignment::Bottom
                                                : Alignment::Centre;
    options.Fit.Sharpen = chkSharpen->isChecked();
    options.SelectNext = chkSelectNext->isChecked();
    options.SuiteCards = chkSuiteCards->isChecked();
    return options;
}

// Returns nothing when the box is unchecked. Otherwise it returns the visible height, for example
// 600 when the viewport is 600 pixels tall.
std::optional<int32_t> TfrmMain::PictureFitHeight() const
{
    // The height the picture area shows without scrolling.
    if (!chkMaxVisible->isChecked())
        return std::nullopt;
    return scrlMain->viewport()->height();
}

QStringList TfrmMain::ChoosePictures(EditorFileDialog kind)
{
    TOpenSaveDialog dialog = MakeFileDialog(kind, this);
    // The folder of the picture last opened, where the next one most likely is.
    const QString &last = model_->Cutter().PictureFile();
    if (!last.isEmpty())
        dialog.InitialDir = QFileInfo(last).absolutePath();
    // The dialog runs through RunDialog. A cancel gives an empty list, which every caller here
    // treats as nothing to do.
    if (!dialog.Execute([this](QDialog &shown) { return RunDialog(shown); }))
        return {};
    return dialog.Files;
}

void TfrmMain::ShowPicture()
{
    const PictureCutter &cutter = model_->Cutter();
    imgMain->Show(cutter.Shown());
    const TSelection &selection = cutter.Selection();
    // The outline is drawn only while the selection is visible; nullopt hides it.
    imgMain->SetOutline(selection.Visible() ? std::optional<QRect>(selection.Edges()) : std::nullopt);
    imgMain->SetPointer(selection.Pointer());
}

void TfrmMain::ShowOpened(const Outcome &outcome)
{
    // "Scale to Max Visible" may have moved the scale; the picture is already at it.
    const QSignalBlocker quiet(tbSize);
    tbSize->setValue(model_->Cutter().Percent());
    txtPerc->setText(QString::number(tbSize->value()));
    ShowOutcome(this, outcome);
    ShowPicture();
}

void TfrmMain::Open1Click()
{
    const QStringList chosen = ChoosePictures(EditorFileDialog::OpenPicture);
    if (chosen.isEmpty())
        return;
    ShowOpened(model_->Cutter().Open(chosen.first(), PictureFitHeight()));
}

void TfrmMain::OpenToCards1Click()
{
    const CutOptions options = PictureCutOptions();
    // The options are checked before the dialog, so a refusal comes before the user is asked to
    // choose files.
    if (const Outcome refused = model_->Cutter().CheckOpenToCards(options)) {
        Show(refused);
        return;
    }
    const QStringList chosen = ChoosePictures(EditorFileDialog::OpenPictures);
    if (chosen.isEmpty())
        return;
    Show(model_->Cutter().OpenToCards(chosen, options));
}

void TfrmMain::tbSizeChange(int position)
{
    model_->Cutter().ScalePicture(position);
    txtPerc->setText(QString::number(position));
    ShowPicture();
}

void TfrmMain::btnNextClick() { ShowOpened(model_->Cutter().Next(PictureFitHeight())); }

void TfrmMain::btnPrevClick() { ShowOpened(model_->Cutter().Prev(PictureFitHeight())); }

void TfrmMain::LoadPicture(const QString &path) { ShowOpened(model_->Cutter().LoadImage(path, PictureFitHeight())); }

void TfrmMain::imgMainMouseDown(QPoint at, Qt::MouseButton button)
{
    // The view emits only left and right presses, so any button other than Right is passed on as
    // Left.
    model_->Cutter().MouseDown(at, button == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
    ShowPicture();
}

void TfrmMain::imgMainMouseMove(QPoint at)
{
    // The piece count is read on every move, so a change of the Selection box takes effect at
    // once.
    model_->Cutter().MouseMove(at, PictureCutOptions().Fit.PieceCount);
    ShowPicture();
}

void TfrmMain::imgMainMouseUp()
{
    model_->Cutter().MouseUp();
    ShowPicture();
}

void TfrmMain::imgMainDblClick()
{
    // A double click crops only while a selection is shown; otherwise it does nothing.
    if (model_->Cutter().Selection().Visible())
        btnCropCardClick();
}

void TfrmMain::btnCropCardClick()
{
    Show(model_->Cutter().CropToCard(PictureCutOptions()));
    ShowPicture();
}

} // namespace deckwerk
