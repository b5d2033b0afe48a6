// The placement of up to two texts on a card picture, as the dialog "Add text to card" does it: the
// dialog forwards its events here and shows View() in its card view and Example() in its example
// area. The model lives as long as the dialog: texts, font and positions survive between uses and
// across slots, so the same caption can go onto several cards at the same place.
//
// Texts are drawn with their top-left corner at the given point, in the text font, on a transparent
// background. Pointer coordinates in the card view (CardWidth x CardHeight, showing the picture
// stretched) are taken unchanged as picture pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

namespace deckwerk {

// The font of both texts: name, size and style, and the colour.
struct TTextFont {
    QFont Font;
    QColor Color;
};

// "Arial", 12 points, black.
TTextFont DefaultTextFont();

class TAddText {
public:
    static constexpr QSize kExampleSize{241, 57};

    // FormCreate: the default font and the example drawn with it.
    TAddText();

    // The contents of txtText1 and txtText2.
    QString Text1, Text2;
    // Where text 1 and text 2 were last placed, in picture pixels; a position with x = 0 or y = 0
    // counts as not placed and is never drawn again.
    QPoint TextPos1, TextPos2;
    static bool IsPlaced(QPoint position) { return position.x() != 0 && position.y() != 0; }

    // The text being placed (rbText1 / rbText2): 1 or 2; the other is the resting text. Entering a
    // text's edit (txtText1Enter, txtText2Enter) makes it the active one.
    int32_t ActiveText() const { return activeText_; }
    void SetActiveText(int32_t text) { activeText_ = text == 2 ? 2 : 1; }

    // Opening on a slot: CardCopy and the view become copies of its picture, without texts (even
    // when texts and positions remain from an earlier use).
    void Open(const QImage &picture, int32_t slot);
    int32_t Slot() const { return slot_; }
    const QImage &CardCopy() const { return cardCopy_; }
    // The card view's picture; "OK" takes it.
    const QImage &View() const { return view_; }

    // A drag with the left button. Down: the view shows the card without texts, and the resting text
    // at its position when it is not empty and placed; that picture is kept for the drag. Move: the
    // kept picture with the active text at the pointer. Up: the same, and the pointer becomes the
    // active text's position. Move and up do nothing unless a down on the view started the drag.
    void MouseDown(QPoint at);
    void MouseMove(QPoint at);
    void MouseUp(QPoint at);
    bool Dragging() const { return dragging_; }

    const TTextFont &TextFont() const { return textFont_; }
    // btnFontClick once the user confirmed a font: the view shows the card, the font changes, the
    // example is drawn again, then text 2 and text 1 at their positions (each only when not empty
    // and placed).
    void ChangeFont(const TTextFont &font);
    // "Example" at (5, 5) in the text font, on blue when the font is white, else on white.
    const QImage &Example() const { return example_; }

    // `text` drawn into `picture` with its top-left corner at `at`.
    static void DrawCardText(QImage &picture, const QString &text, QPoint at, const TTextFont &font);

private:
    void DrawExample();
    // The text and position of text 1 or 2.
    const QString &Text(int32_t text) const { return text == 2 ? Text2 : Text1; }
    QPoint &Position(int32_t text) { return text == 2 ? TextPos2 : TextPos1; }
    void DrawIfPlaced(int32_t text);

    TTextFont textFont_;
    int32_t activeText_ = 1;
    int32_t slot_ = -1;
    QImage cardCopy_;
    QImage view_;
    QImage dragBackground_;
    bool dragging_ = false;
    QImage example_;
};

} // namespace deckwerk
