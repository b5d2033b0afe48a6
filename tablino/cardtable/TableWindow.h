// The window the engine draws on, and a headless one that keeps its back buffer only.
//
// Two kinds of drawing: immediate drawing paints into the back buffer at once and shows that part
// (Show) without repainting anything else; invalidation only records a region, and the next paint
// runs FormPaint clipped to that region into the back buffer, then shows it. The window keeps the card
// pictures at the size it draws them (CardPictures), so drawing never changes the table.
#pragma once

#include "CardPictures.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace tablino {

class TableWindow {
public:
    virtual ~TableWindow() = default;

    virtual QSize ClientSize() const = 0;
    // The picture that immediate drawing paints into; as large as the client area.
    virtual QImage &BackBuffer() = 0;
    // Shows the given part of the back buffer on the screen now.
    virtual void Show(const QRect &area) = 0;
    // Schedules a repaint of `area`; erasing is asked for with whole-window invalidations.
    virtual void Invalidate(const QRect &area, bool erase) = 0;
    virtual void InvalidateAll() = 0;
    // Runs the pending repaint now (FormPaint into the back buffer, clipped to what was invalidated)
    // and shows it, so that what is drawn at once afterwards is not painted over by it later.
    virtual void PaintPending() = 0;
    // A modal message box with one OK button.
    virtual void MessageBox(const QString &text, const QString &caption) = 0;
    // Plays a wave file to its end; false when it cannot be played.
    virtual bool PlayWave(const QString &path) = 0;
    // The card pictures at the size this window draws them.
    virtual CardPictures &Pictures() = 0;
    // Keeps (true) or gives back (false) the pointer, so that a drag receives every move and the release.
    virtual void CapturePointer(bool capture) = 0;
};

class TCardtable;

// A window without a screen: tests and benchmarks drive the engine against it.
class HeadlessWindow : public TableWindow {
public:
    explicit HeadlessWindow(QSize size);

    void SetTable(const TCardtable *table) { table_ = table; }
    void SetBackgroundPicture(const QImage &picture) { background_ = picture; }
    // How PlayWave answers; by default, whether the file is a wave file we can decode.
    void SetWavePlayer(std::function<bool(const QString &)> player) { player_ = std::move(player); }
    void Resize(QSize size);

    QSize ClientSize() const override { return buffer_.size(); }
    QImage &BackBuffer() override { return buffer_; }
    void Show(const QRect &area) override { shown_ += area; }
    void Invalidate(const QRect &area, bool erase) override;
    void InvalidateAll() override;
    void PaintPending() override { Paint(); }
    void MessageBox(const QString &text, const QString &caption) override;
    bool PlayWave(const QString &path) override;
    CardPictures &Pictures() override { return pictures_; }
    void CapturePointer(bool capture) override { PointerCaptured = capture; }

    // Runs the pending paint: FormPaint clipped to the invalidated region. False when none was pending.
    bool Paint();

    QRegion Pending() const { return pending_; }
    QRegion ShownSinceLastCheck() { return std::exchange(shown_, QRegion()); }
    QStringList Messages;     // "caption: text" of every message box
    QStringList PlayedWaves;  // every wave asked for
    bool ErasePending = false;
    bool PointerCaptured = false;

private:
    const TCardtable *table_ = nullptr;
    QImage buffer_;
    QImage background_;
    CardPictures pictures_;
    QRegion pending_;
    QRegion shown_;
    std::function<bool(const QString &)> player_;
};

} // namespace tablino
