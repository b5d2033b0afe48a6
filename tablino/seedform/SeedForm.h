// The seed dialog: the number of the Freecell deal. The text is taken as it is; the deal converts it.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tablino {

class TfrmSetSeed : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSetSeed(QWidget *parent = nullptr);

    QLineEdit *txtSeed = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void btnOkClick() { accept(); }
    void btnCancelClick() { reject(); }
};

} // namespace tablino
