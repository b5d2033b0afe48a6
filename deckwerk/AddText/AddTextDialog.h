// The dialog "Add text to card". It lives as long as the main window, and with it its text model:
// texts, font and positions are kept between uses and across cards.
#pragma once

#include "AddText.h"

#include <QDialog>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace deckwerk {

class TCardView;

class TfrmAddText : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddText(QWidget *parent = nullptr);

    TAddText &Model() { return model_; }

    // After the model was opened on a slot: the card view takes the card size (CardWidth x
    // CardHeight, its outline 2 pixels more) and shows the model's picture.
    void Opened(QSize cardSize);

    // The font chooser: the platform's font dialog and then its colour dialog by default; nothing when
    // the user cancels. Tests answer here.
    using FontChooser = std::function<std::optional<TTextFont>(QWidget *parent, const TTextFont &current)>;
    void SetFontChooser(FontChooser chooser) { chooser_ = std::move(chooser); }

    QLabel *imgFontExample = nullptr;
    QLineEdit *txtText1 = nullptr;
    QLineEdit *txtText2 = nullptr;
    QRadioButton *rbText1 = nullptr;
    QRadioButton *rbText2 = nullptr;
    QPushButton *btnFont = nullptr;
    QFrame *Shape1 = nullptr;
    TCardView *imgCard = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOk = nullptr;

public slots:
    void btnFontClick();
    void txtText1Enter();
    void txtText2Enter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowExample();

    TAddText model_;
    FontChooser chooser_;
};

} // namespace deckwerk
