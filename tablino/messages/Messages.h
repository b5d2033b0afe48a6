// The program's message boxes: one place they all go through, so that tests can record them.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace tablino {

// Where the program's message boxes go: a modal box by default; tests put a recorder here.
using MessageShower = std::function<void(QWidget *parent, const QString &text, const QString &caption)>;
void SetMessageShower(MessageShower shower);
// A modal box with one OK button; "Error" boxes bear the critical icon, "Warning" boxes the warning
// icon, all others the information icon.
void ShowMessage(QWidget *parent, const QString &text, const QString &caption);
QMessageBox::Icon MessageIcon(const QString &caption);

} // namespace tablino
