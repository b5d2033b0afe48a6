// imgMain: the shown picture 1:1 (a pointer position in the widget is a picture pixel), with the crop
// selection drawn over it as a dotted outline that inverts the pixels under it. It only shows; the
// pointer's presses, moves and releases go to the window, which forwards them to the model.
#pragma once

#include "Selection.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace deckwerk {

class TPictureView : public QWidget {
    Q_OBJECT
public:
    explicit TPictureView(QWidget *parent = nullptr);

    // Shows `picture` and takes its size. The same picture again (one that shares its pixels) costs
    // nothing, so the window may call this after every change.
    void Show(const QImage &picture);
    const QImage &Picture() const { return picture_; }
    // The selection's outline, edges as the model keeps them (right and bottom exclusive); none hides it.
    void SetOutline(std::optional<QRect> edges);
    std::optional<QRect> Outline() const { return outline_; }
    void SetPointer(PointerShape shape);
    // What an outline of `edges` paints, and so what must be painted again when it comes or goes.
    static QRegion OutlineRegion(const QRect &edges);

signals:
    void MouseDown(QPoint at, Qt::MouseButton button);
    void MouseMove(QPoint at);
    void MouseUp(QPoint at);
    void DoubleClick(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void UpdateOutline(const std::optional<QRect> &edges);

    QImage picture_;
    std::optional<QRect> outline_;
};

} // namespace deckwerk
