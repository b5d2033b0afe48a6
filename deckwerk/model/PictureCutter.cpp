/*
 * Holds the cutter's picture state and turns pictures into card slots. Open builds the folder's
 * picture list and hands the file to LoadImage. LoadImage decodes the file and passes the picture
 * to TakePicture, which has ScalePicture derive the shown picture from the loaded one. Step moves
 * through the list the same way. Mouse events go straight to the selection. CropToCard and
 * OpenToCards both write into the model's slots, and each ends with one RefreshCards call.
 */
#include "PictureCutter.h"

#include "CardFitting.h"
#include "EditorModel.h"
#include "PictureDecoder.h"
#include "PictureList.h"
#include "Resample.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace deckwerk {

EditorMessage PictureFailure(const QString &path, const QString &reason)
{
    return {QStringLiteral("The picture %1 could not be opened.\n%2").arg(QDir::toNativeSeparators(path), reason),
            Caption::Error};
}

PictureCutter::PictureCutter(EditorModel &model) : model_(model) {}

Outcome PictureCutter::Open(const QString &path, std::optional<int32_t> fitHeight)
{
    const QFileInfo chosen(path);
    pictureList_ = LoadFilesByMask(chosen.absolutePath(), PictureMaskFor(path));
    // indexOf gives -1 when the chosen file is not in the listed entries, and the max turns that
    // into index 0.
    pictureIndex_ = std::max<int32_t>(0, static_cast<int32_t>(pictureList_->indexOf(chosen.absoluteFilePath())));
    return LoadImage(path, fitHeight);
}

Outcome PictureCutter::LoadImage(const QString &path, std::optional<int32_t> fitHeight)
{
    selection_.Hide();
    const common::Result<QImage> picture = ReadPicture(path);
    // This returns before loaded_ or pictureFile_ changes, so the previous picture stays loaded;
    // only the selection is already gone.
    if (!picture)
        return PictureFailure(path, picture.Reason());
    // Only a picture that opened names the file: a slot cut afterwards is cut from this one.
    pictureFile_ = path;
    TakePicture(*picture, fitHeight);
    return std::nullopt;
}

void PictureCutter::TakePicture(const QImage &picture, std::optional<int32_t> fitHeight)
{
    selection_.Hide();
    loaded_ = picture;
    // ScalePicture returns early for a null picture, so clearing shown_ here keeps a stale shown
    // picture from outliving a null loaded one.
    shown_ = QImage();
    if (fitHeight)
        percent_ = MaxVisiblePercent(*fitHeight, loaded_.height());
    ScalePicture(percent_);
}

void PictureCutter::ScalePicture(int32_t percent)
{
    // The clamp comes before the null check, so the track bar's value is kept even with no
    // picture: 5 becomes 10 and 150 becomes 100.
    percent_ = std::clamp(percent, 10, 100);
    if (loaded_.isNull())
        return;
    const QSize size = ScaledSize(loaded_.size(), percent_);
    // At its own size the picture is its own resampling: shared, not copied.
    shown_ = size == loaded_.size() ? loaded_ : imaging::ResampleBilinear(loaded_, size.width(), size.height());
}

Outcome PictureCutter::Step(int32_t by, std::optional<int32_t> fitHeight)
{
    if (!pictureList_ || pictureList_->isEmpty())
        return EditorMessage{kNoPictureListText, Caption::Message};
    const int32_t next = pictureIndex_ + by;
    // The upper end is checked first. With three entries and the index at 2, Next gives 3, and 3 ≥
    // 3 refuses with the last-image message.
    if (next >= pictureList_->size())
        return EditorMessage{kLastImageText, Caption::Message};
    if (next < 0)
        return EditorMessage{kFirstImageText, Caption::Message};
    pictureIndex_ = next;
    return LoadImage(pictureList_->at(next), fitHeight);
}

Outcome PictureCutter::Next(std::optional<int32_t> fitHeight) { return Step(1, fitHeight); }

Outcome PictureCutter::Prev(std::optional<int32_t> fitHeight) { return Step(-1, fitHeight); }

void PictureCutter::MouseDown(QPoint at, MouseButton button)
{
    if (button == MouseButton::Right)
        selection_.RightDown();
    else
        selection_.LeftDown(at);
}

void PictureCutter::MouseMove(QPoint at, int32_t pieceCount)
{
    selection_.Move(at, pieceCount, model_.Geometry().FullCardSize());
}

void PictureCutter::MouseUp() { selection_.Up(); }

Outcome PictureCutter::CropToCard(const CutOptions &options)
{
    const int32_t slot = model_.SelectedCard();
    // The slot is checked before the picture, so with neither present the user is asked to select
    // a card first.
    if (slot < 0)
        return SelectCardMessage();
    if (loaded_.isNull())
        return EditorMessage{kNoPictureText, Caption::Warning};
    FitOptions fit = options.Fit;
    QImage cut;
    if (selection_.Visible()) {
        cut = CutInsideOutline(shown_, selection_.Edges());
        if (cut.isNull())
            return EditorMessage{kSelectionTooSmallText, Caption::Message};
        fit.Crop = true; // a selection is always cut to the cards' proportions
    } else {
        cut = shown_;
    }
    LoadScaledCard(model_, cut, slot, fit, pictureFile_);
    // At the last slot, kSlotCount - 1, the selection stays where it is.
    if (options.SelectNext && slot < kSlotCount - 1)
        model_.SelectCard(slot + 1);
    return FromStatus(model_.RefreshCards());
}

Outcome PictureCutter::CheckOpenToCards(const CutOptions &options) const
{
    if (options.SuiteCards && !IsFaceSlot(model_.SelectedCard()))
        return EditorMessage{kSelectSuitecardText, Caption::Message};
    return std::nullopt;
}

Outcome PictureCutter::OpenToCards(const QStringList &files, const CutOptions &options)
{
    if (const Outcome refused = CheckOpenToCards(options))
        return refused;
    // A sorted copy is used, so the caller's list keeps its order.
    QStringList ordered = files;
    SortByName(ordered);
    // With no card selected (a negative index), the run starts at slot 0.
    int32_t slot = std::max(model_.SelectedCard(), 0);
    const int32_t step = options.SuiteCards ? 4 : 1;
    // From a start slot s with "Suite cards", the files go to s, s+4, s+8 and so on while the slot
    // is at most kLastFace.
    const int32_t last = options.SuiteCards ? kLastFace : kSlotCount - 1;
    FitOptions fit = options.Fit;
    fit.Crop = fit.Crop || selection_.Visible(); // as for CropToCard: a selection on show crops
    Outcome outcome;
    for (const QString &file : ordered) {
        // When the slots run out, the remaining files are skipped without a message.
        if (slot > last)
            break;
        const common::Result<QImage> picture = ReadPicture(file);
        if (!picture) {
            outcome = PictureFailure(file, picture.Reason());
            break;
        }
        // Only pictureFile_ follows each file; loaded_ and the shown picture keep whatever was
        // there before the run.
        pictureFile_ = file;
        (void)FitPictureToSlot(model_, *picture, slot, fit, file); // the slot is one of 0..56
        slot += step;
    }
    // Once for all the files: the slots cut so far are shown even when a file stopped the run.
    const Outcome refreshed = FromStatus(model_.RefreshCards());
    // A file's failure takes precedence over the outcome of the refresh.
    return outcome ? outcome : refreshed;
}

} // namespace deckwerk
