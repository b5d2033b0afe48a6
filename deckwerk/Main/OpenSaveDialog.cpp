/*
 * Wraps QFileDialog for the editor. Execute builds a dialog from the public fields, runs it
 * through the given runner or exec(), and writes the choice back into FileName, Files and Count.
 * NameFilters turns the bar-separated Filter into Qt name filters, and MakeFileDialog fills in the
 * fields for each EditorFileDialog kind. Files and Count are added to and never cleared, so one
 * object should be executed only once.
 */
#include "OpenSaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace deckwerk {

QStringList TOpenSaveDialog::NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

bool TOpenSaveDialog::Execute(const Runner &run)
{
    QFileDialog dialog(Owner, Title, InitialDir);
    dialog.setObjectName(QStringLiteral("OpenSaveDialog"));
    dialog.setAcceptMode(IsOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A save accepts any name, and a multiple open accepts existing files only. A single open
    // demands an existing file only when FileMustExist is set; MakeFileDialog leaves it false.
    if (!IsOpen)
        dialog.setFileMode(QFileDialog::AnyFile);
    else if (MultiSelect)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode(FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(Filter));
    dialog.setDefaultSuffix(DefaultExt);
    // The option is the reverse of the field, so when OverwritePrompt is false the confirmation is
    // switched off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
    dialog.setSizeGripEnabled(Resizable);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    const int result = run ? run(dialog) : dialog.exec();
    const QStringList chosen = dialog.selectedFiles();
    // A cancel, or an accept with nothing chosen, returns here before FileName, Files or Count is
    // touched.
    if (result != QDialog::Accepted || chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    // A save, or an open of one file, only sets FileName; an open also adds that file to Files.
    // Count stays 0.
    if (!IsOpen || chosen.size() == 1) {
        FileName = chosen.first();
        if (IsOpen)
            Files << FileName;
        return true;
    }
    // Several files: the folder, then each file with its full path.
    FileName = QFileInfo(chosen.first()).absolutePath();
    for (const QString &file : chosen) {
        Files << file;
        ++Count;
    }
    return true;
}

TOpenSaveDialog MakeFileDialog(EditorFileDialog kind, QWidget *owner)
{
    // PNG beside the usual kinds: the editor decodes a picture by what it holds, whatever its name says.
    static const QString pictures = QStringLiteral("(jpg;jpeg;bmp;gif;png)|*.jpg;*.jpeg;*.bmp;*.gif;*.png");
    TOpenSaveDialog dialog(owner);
    switch (kind) {
    case EditorFileDialog::OpenPicture:
        dialog.Title = QStringLiteral("Open picture");
        dialog.Filter = pictures;
        break;
    case EditorFileDialog::OpenPictures:
        dialog.Title = QStringLiteral("Open picture(s)");
        dialog.Filter = pictures;
        dialog.MultiSelect = true;
        break;
    // The project and cardset opens choose one file only, because MultiSelect stays false.
    case EditorFileDialog::OpenProject:
        dialog.Title = QStringLiteral("Open project");
        dialog.Filter = QStringLiteral("dvpprj|*.dvpprj");
        break;
    case EditorFileDialog::OpenCardset:
        dialog.Title = QStringLiteral("Open cardset");
        dialog.Filter = QStringLiteral("DVP176|*.dvp");
        break;
    case EditorFileDialog::SaveProject:
        dialog.Title = QStringLiteral("Save Project");
        dialog.Filter = QStringLiteral("DVPPRJ|*.dvpprj");
        dialog.DefaultExt = QStringLiteral("dvpprj");
        dialog.IsOpen = false;
        break;
    case EditorFileDialog::SaveCardset:
        dialog.Title = QStringLiteral("Save Cardset");
        dialog.Filter = QStringLiteral("DVP|*.dvp");
        dialog.DefaultExt = QStringLiteral("dvp");
        dialog.IsOpen = false;
        break;
    }
    return dialog;
}

} // namespace deckwerk
