/*
 * Builds the user settings dialog, fills its creator, mail, web site and JPEG quality from the key
 * that openKey_ returns, and writes those four values back through a newly opened key on each
 * save. The comment, date and category edits are only filled or read by other code; the date
 * starts as `now` formatted by CardsetDateText. The slider drives the read-only quality edit, and
 * Settings() reads the quality back from that edit's text, so the two must stay in step.
 */
#include "UserSettings.h"

#include "MessageBoxes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace deckwerk {

namespace {

// Makes each line edit of the form, so they share one minimum width; the quality edit changes its
// own width afterwards.
QLineEdit *Edit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Wide enough for a mail address, a web address and the date with its time zone.
    edit->setMinimumWidth(280);
    return edit;
}

} // namespace

TfrmUserSettings::TfrmUserSettings(KeyOpener openKey, const QDateTime &now, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      openKey_(std::move(openKey))
{
    setObjectName(QStringLiteral("frmUserSettings"));
    setWindowTitle(QStringLiteral("User settings"));

    txtCreator = Edit(this, "txtCreator");
    txtMail = Edit(this, "txtMail");
    txtWebsite = Edit(this, "txtWebsite");
    txtComment = Edit(this, "txtComment");
    txtDate = Edit(this, "txtDate");
    cbCategorie = new QComboBox(this);
    cbCategorie->setObjectName(QStringLiteral("cbCategorie"));
    cbCategorie->addItems({QStringLiteral("Erotic"), QStringLiteral("Famous"), QStringLiteral("Glamour"),
                           QStringLiteral("HardPorn"), QStringLiteral("Normal"), QStringLiteral("MovieTV"),
                           QStringLiteral("SoftPorn")});
    // Index -1 leaves no category chosen until the user picks one.
    cbCategorie->setCurrentIndex(-1);
    tbQuality = new QSlider(Qt::Horizontal, this);
    tbQuality->setObjectName(QStringLiteral("tbQuality"));
    tbQuality->setRange(0, 100);
    txtQuality = Edit(this, "txtQuality");
    // A narrow display of the slider value; only tbQualityChange writes it.
    txtQuality->setReadOnly(true);
    txtQuality->setMinimumWidth(0);
    txtQuality->setFixedWidth(48);
    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Creator"), txtCreator);
    form->addRow(QStringLiteral("Mail"), txtMail);
    form->addRow(QStringLiteral("Website"), txtWebsite);
    form->addRow(QStringLiteral("Comment"), txtComment);
    form->addRow(QStringLiteral("Date"), txtDate);
    form->addRow(QStringLiteral("Categorie"), cbCategorie);
    auto *quality = new QHBoxLayout;
    quality->addWidget(tbQuality);
    quality->addWidget(txtQuality);
    form->addRow(QStringLiteral("JPG Quality"), quality);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // SetFixedSize makes the layout fix the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(tbQuality, &QSlider::valueChanged, this, &TfrmUserSettings::tbQualityChange);
    connect(btnSave, &QPushButton::clicked, this, &TfrmUserSettings::btnSaveClick);
    // Close only accepts the dialog; nothing is written unless Save was pressed first.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    txtDate->setText(DateText(now));
    TUserSettings stored;
    const tablino::SettingsKey key = openKey_();
    // When the key cannot be opened, loaded_ stays false and the edits show a default-constructed
    // TUserSettings.
    loaded_ = key.IsOpen();
    if (loaded_)
        stored = ReadUserSettings(key);
    txtCreator->setText(stored.Creator);
    txtMail->setText(stored.Mail);
    txtWebsite->setText(stored.Website);
    tbQuality->setValue(stored.Quality);
    // Called by hand because setValue emits valueChanged only when the value differs from the
    // slider's current one: a stored quality of 0 equals the slider's starting value and would
    // otherwise leave txtQuality empty.
    tbQualityChange(stored.Quality);
}

QString TfrmUserSettings::DateText(const QDateTime &when) { return CardsetDateText(when); }

TUserSettings TfrmUserSettings::Settings() const
{
    // The quality is parsed back from txtQuality, not taken from the slider, so it is whatever the
    // last tbQualityChange wrote.
    return {txtCreator->text(), txtMail->text(), txtWebsite->text(), QualityFromText(txtQuality->text())};
}

void TfrmUserSettings::tbQualityChange(int position) { txtQuality->setText(QString::number(position)); }

bool TfrmUserSettings::btnSaveClick()
{
    // The key is opened again on each save rather than kept from the constructor.
    tablino::SettingsKey key = openKey_();
    if (key.IsOpen() && WriteUserSettings(key, Settings()))
        return true;
    // The key went missing (or cannot be written) while the editor ran: as at start, the program ends.
    ShowMessage(this, {kNoSourcePathText, Caption::Error});
    // quit() only asks the event loop to end; the method still returns false to its caller.
    QCoreApplication::quit();
    return false;
}

} // namespace deckwerk
