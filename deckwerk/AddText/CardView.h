// The card view of the text dialog: shows the text model's picture stretched to the view's size and
// hands the left button's presses, moves and releases to the model in view coordinates.
#pragma once

#include <QWidget>

namespace deckwerk {

class TAddText;

class TCardView : public QWidget {
    Q_OBJECT
public:
    TCardView(TAddText &model, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TAddText &model_;
};

} // namespace deckwerk
