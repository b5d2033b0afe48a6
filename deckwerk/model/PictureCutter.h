// Cutting cards from pictures: the picture last opened (LoadedPicture) and the same picture at the
// scale of the track bar (the shown picture, which the picture area shows 1:1), the pictures of its
// folder for Prev and Next, the crop selection on the shown picture, and the two ways into the slots:
// CropToCard (the selection, or the whole shown picture, into the selected slot and its neighbours)
// and OpenToCard(s) (many files into consecutive slots, or into one suit's following ranks).
//
// The editor's model owns one (EditorModel::Cutter()); the window hands it its controls' state
// with each call (CutOptions) and shows what it answers. Operations a user starts answer an
// Outcome, as the model's own do.
#pragma once

#include "EditorMessages.h"
#include "PictureFit.h"
#include "Selection.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace deckwerk {

class EditorModel;
enum class MouseButton;

inline const QString kNoPictureListText =
    QStringLiteral("There is no picture list. Please use picture open dialog to use this feature!");
inline const QString kLastImageText = QStringLiteral("This is the last image!");
inline const QString kFirstImageText = QStringLiteral("This is the first image!");
inline const QString kNoPictureText = QStringLiteral("There is no picture loaded yet!");
inline const QString kSelectSuitecardText = QStringLiteral("Please select a suitecard!");
inline const QString kSelectionTooSmallText = QStringLiteral("The selection is too small to cut a card from!");

// The state of the controls a cut depends on.
struct CutOptions {
    // "Selection" (piece count), "Crop", the alignment cross and "Sharpen".
    FitOptions Fit{};
    // "Select Next": after CropToCard the next slot becomes the selected one.
    bool SelectNext = false;
    // "Suite cards": OpenToCard(s) steps by 4 slots, through one suit's ranks.
    bool SuiteCards = false;
};

class PictureCutter {
public:
    explicit PictureCutter(EditorModel &model);
    PictureCutter(const PictureCutter &) = delete;
    PictureCutter &operator=(const PictureCutter &) = delete;

    // The picture last opened, full size; null before the first.
    const QImage &LoadedPicture() const { return loaded_; }
    // LoadedPicture resampled to Percent(); null before the first picture.
    const QImage &Shown() const { return shown_; }
    // The file of the picture last opened; a cut slot names it as its source.
    const QString &PictureFile() const { return pictureFile_; }
    // The track bar's position, 10..100.
    int32_t Percent() const { return percent_; }
    // The pictures of the folder of the file last chosen with Open (none before), and where in it
    // the picture shown stands.
    const std::optional<QStringList> &PictureList() const { return pictureList_; }
    int32_t PictureIndex() const { return pictureIndex_; }

    TSelection &Selection() { return selection_; }
    const TSelection &Selection() const { return selection_; }

    // "Open" with `path` chosen: the folder's pictures of the same kind become the picture list, the
    // chosen one its current entry, and the picture is opened (LoadImage).
    Outcome Open(const QString &path, std::optional<int32_t> fitHeight);
    // LoadImage: the selection goes; the file is decoded by its content; on success it becomes
    // LoadedPicture and PictureFile, and is shown at the track bar's scale, or, with `fitHeight` (the
    // picture area's height when "Scale to Max Visible" is checked), at the scale that fits that
    // height (10..100). A picture that cannot be opened changes nothing else and answers the reason.
    Outcome LoadImage(const QString &path, std::optional<int32_t> fitHeight);
    // A decoded picture as the current one, as LoadImage takes it (the clipboard's paste); the
    // picture file stays.
    void TakePicture(const QImage &picture, std::optional<int32_t> fitHeight);
    // The track bar moved: the shown picture at `percent` (limited to 10..100). The selection keeps
    // its numbers.
    void ScalePicture(int32_t percent);
    // "Next", "Prev": the neighbouring entry of the picture list, opened; refused without a list and
    // at its ends. The list moves on even when the entry cannot be opened, so it can be skipped.
    Outcome Next(std::optional<int32_t> fitHeight);
    Outcome Prev(std::optional<int32_t> fitHeight);

    // The pointer on the shown picture (see Selection.h).
    void MouseDown(QPoint at, MouseButton button);
    void MouseMove(QPoint at, int32_t pieceCount);
    void MouseUp();

    // "CropToCard": the inside of the selection (or, without one, the whole shown picture) fitted
    // into the selected slot and the pieces after it; with a selection it is always cropped. Then
    // "Select Next", and RefreshCards.
    Outcome CropToCard(const CutOptions &options);
    // What OpenToCard(s) refuses before its dialog: "Suite cards" without a face selected.
    Outcome CheckOpenToCards(const CutOptions &options) const;
    // OpenToCard(s) with `files` chosen: in name order, from the selected slot (or slot 0) on, one slot
    // or (with "Suite cards") four slots further for each, while slots remain (56, or 52 for a suit).
    // A file that cannot be opened ends the run with its reason; the files before it stay cut.
    Outcome OpenToCards(const QStringList &files, const CutOptions &options);

private:
    Outcome Step(int32_t by, std::optional<int32_t> fitHeight);

    EditorModel &model_;
    QImage loaded_;
    QImage shown_;
    QString pictureFile_;
    int32_t percent_ = 100;
    std::optional<QStringList> pictureList_;
    int32_t pictureIndex_ = 0;
    TSelection selection_;
};

// The message of a picture file that could not be opened.
EditorMessage PictureFailure(const QString &path, const QString &reason);

} // namespace deckwerk
