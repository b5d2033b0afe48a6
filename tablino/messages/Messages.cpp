/*
 * Sends every message box through one replaceable shower; when none is set, a modal QMessageBox is
 * shown with an icon chosen from the caption.
 */
#include "Messages.h"

namespace tablino {

namespace {

MessageShower &Shower()
{
    // A function-local static is built on first use; while it is empty, ShowMessage shows the
    // default box.
    static MessageShower shower;
    return shower;
}

} // namespace

void SetMessageShower(MessageShower shower) { Shower() = std::move(shower); }

QMessageBox::Icon MessageIcon(const QString &caption)
{
    // The match is exact and case-sensitive, so "error" or "Errors" get the information icon.
    if (caption == QLatin1String("Error"))
        return QMessageBox::Critical;
    if (caption == QLatin1String("Warning"))
        return QMessageBox::Warning;
    return QMessageBox::Information;
}

void ShowMessage(QWidget *parent, const QString &text, const QString &caption)
{
    if (Shower()) {
        Shower()(parent, text, caption);
        return;
    }
    QMessageBox box(MessageIcon(caption), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace tablino
