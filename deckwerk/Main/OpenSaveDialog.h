// TOpenSaveDialog: the editor's file dialog. One object serves one dialog: the handler fills in the
// title, the filter ("description|pattern" pairs, all separated by vertical bars) and the options,
// calls Execute, and reads the chosen file(s) back. Every file dialog of the editor goes through it,
// with the titles, filters and default extensions of EditorFileDialog below.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace deckwerk {

class TOpenSaveDialog {
public:
    explicit TOpenSaveDialog(QWidget *owner = nullptr) : Owner(owner) {}

    // In: the name shown first. Out: the chosen file, or the folder when several files were chosen.
    QString FileName;
    QString Title;
    // Out, open dialogs: every chosen file as a full path.
    QStringList Files;
    QWidget *Owner = nullptr;
    // Added to a typed name without an extension.
    QString DefaultExt;
    QString Filter;
    // Shown first; empty leaves the choice to the platform.
    QString InitialDir;
    bool FileMustExist = false;
    // The editor asks about overwriting itself, so its dialogs leave this off.
    bool OverwritePrompt = false;
    // The process's working folder is never changed by these dialogs; kept for the callers that set it.
    bool NoChangeDir = false;
    bool IsOpen = true;
    // Out: the number of files of a multiple choice (0 for a single file).
    int Count = 0;
    bool MultiSelect = false;
    bool Resizable = true;

    // How the dialog is run: exec() when empty; tests answer it here.
    using Runner = std::function<int(QDialog &dialog)>;
    // Shows the dialog; true when the user confirmed a choice. On cancel nothing changes.
    bool Execute(const Runner &run = {});

    // "DVP|*.dvp" as the platform's name filters: "DVP (*.dvp)"; several patterns of one entry,
    // separated by ';', become one filter.
    static QStringList NameFilters(const QString &filter);
};

// The editor's file dialogs.
enum class EditorFileDialog {
    OpenPicture,  // "Open picture", one picture file
    OpenPictures, // "Open picture(s)", several picture files (OpenToCard(s))
    OpenProject,  // "Open project"
    OpenCardset,  // "Open cardset" (Open DVP176)
    SaveProject,  // "Save Project"
    SaveCardset,  // "Save Cardset"
};

// A dialog of `kind` owned by `owner`, with its title, filter, default extension and mode.
TOpenSaveDialog MakeFileDialog(EditorFileDialog kind, QWidget *owner);

} // namespace deckwerk
