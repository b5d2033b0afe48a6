// The card table on the screen: the widget that fills the main window's client area. It keeps the
// back buffer that immediate drawing paints into, repaints invalidated regions with FormPaint, and
// hands the mouse to the engine.
#pragma once

#include "Cardtable.h"
#include "PointerInput.h"
#include "TableWindow.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace tablino {

class TableSurface : public QWidget, public TableWindow {
    Q_OBJECT
public:
    explicit TableSurface(QWidget *parent = nullptr);

    void SetTable(TCardtable *table) { table_ = table; }
    void SetRules(TableRules *rules) { rules_ = rules; }
    void SetBackgroundPicture(const QImage &picture) { background_ = picture; }
    // The height of what lies below the table inside the window's client area (the status bar).
    void SetHeightBelow(std::function<int32_t()> heightBelow) { heightBelow_ = std::move(heightBelow); }
    int32_t HeightBelow() const { return heightBelow_ ? heightBelow_() : 0; }

    // The window's client area: the table and, below it, the status bar. The layout takes the
    // status bar's height off again, so the cards fit the table itself.
    QSize ClientSize() const override { return size() + QSize(0, HeightBelow()); }
    QImage &BackBuffer() override { return buffer_; }
    void Show(const QRect &area) override { update(area); }
    void Invalidate(const QRect &area, bool erase) override;
    void InvalidateAll() override;
    void PaintPending() override;
    void MessageBox(const QString &text, const QString &caption) override;
    bool PlayWave(const QString &path) override;
    CardPictures &Pictures() override { return pictures_; }
    void CapturePointer(bool capture) override;

    const DragState &Drag() const { return drag_; }

signals:
    // After the client area has changed size and the back buffer with it.
    void Resized();
    // Before a press or a release goes to the engine (it may change the table).
    void PointerAboutToBeHandled();
    // After a mouse event has been handled (the rules may have changed what the menu offers).
    void PointerHandled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // FormPaint of the pending region into the back buffer; answers that region, now painted.
    QRegion PaintIntoBuffer();

    TCardtable *table_ = nullptr;
    TableRules *rules_ = nullptr;
    QImage buffer_;
    QImage background_;
    CardPictures pictures_;
    QRegion pending_;
    DragState drag_;
    std::function<int32_t()> heightBelow_;
};

} // namespace tablino
