// imgCards: the card strip shown 1:1, so that a pointer position in the widget is a strip pixel.
#pragma once

#include <QImage>
#include <QLabel>

namespace deckwerk {

class TStripView : public QLabel {
    Q_OBJECT
public:
    explicit TStripView(QWidget *parent = nullptr);

    // Shows `strip` and takes its size.
    void Show(const QImage &strip);

signals:
    // A press of the left or right button at strip pixel `at`.
    void MouseDown(QPoint at, Qt::MouseButton button);
    void DoubleClick(QPoint at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace deckwerk
