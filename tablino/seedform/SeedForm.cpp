/*
 * Builds the seed dialog by hand with fixed geometry: a labelled line edit that starts at 1, and
 * Ok and Cancel buttons wired to accept and reject. The three widgets are public members, so the
 * code that opens the dialog can reach txtSeed.
 */
#include "SeedForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tablino {

TfrmSetSeed::TfrmSetSeed(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetSeed"));
    setWindowTitle(QStringLiteral("Set seed"));
    setFixedSize(199, 81);

    auto *label = new QLabel(QStringLiteral("Seed"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(12, 12, 40, 24);
    txtSeed = new QLineEdit(QStringLiteral("1"), this);
    txtSeed->setObjectName(QStringLiteral("txtSeed"));
    txtSeed->setGeometry(56, 12, 131, 24);
    // Six characters fit 999999, the largest seed the tooltip names.
    txtSeed->setMaxLength(6);
    txtSeed->setToolTip(QStringLiteral("Value between 1-999999"));
    label->setBuddy(txtSeed);

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(24, 46, 75, 27);
    // Ok is the default button, so Enter in the line edit accepts. Cancel does not become the
    // default when it takes focus.
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TfrmSetSeed::btnOkClick);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(112, 46, 75, 27);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSetSeed::btnCancelClick);
}

} // namespace tablino
