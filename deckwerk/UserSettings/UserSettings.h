// The dialog "User settings": the creator, mail and web site stored in the editor's settings key,
// the JPEG quality of saved cardsets, and the comment, date and category that live in the dialog until
// the program ends. Its edits are the one source of a cardset's text fields.
#pragma once

#include "EditorSettings.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace deckwerk {

class TfrmUserSettings : public QDialog {
    Q_OBJECT
public:
    // Opens the editor's key: `openKey` gives it (the store, or an ini file in tests). The edits are
    // filled from it at once; the date is `now` in the platform's short date and long time format.
    using KeyOpener = std::function<tablino::SettingsKey()>;
    explicit TfrmUserSettings(KeyOpener openKey, const QDateTime &now = QDateTime::currentDateTime(),
                              QWidget *parent = nullptr);

    // The date as the dialog shows it.
    static QString DateText(const QDateTime &when);
    // What the edits hold of the stored values.
    TUserSettings Settings() const;
    // False when the key could not be opened at start (the window shows the message and quits).
    bool Loaded() const { return loaded_; }

    QLineEdit *txtCreator = nullptr;
    QLineEdit *txtMail = nullptr;
    QLineEdit *txtWebsite = nullptr;
    QLineEdit *txtComment = nullptr;
    QLineEdit *txtDate = nullptr;
    QComboBox *cbCategorie = nullptr;
    QSlider *tbQuality = nullptr;
    QLineEdit *txtQuality = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnClose = nullptr;

public slots:
    void tbQualityChange(int position);
    // Writes the four stored values; the dialog stays open. False (after the message) when the store
    // could not be written.
    bool btnSaveClick();

private:
    KeyOpener openKey_;
    bool loaded_ = false;
};

} // namespace deckwerk
