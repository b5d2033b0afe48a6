// The editor's main window: the left panel with the picture and card controls, the picture area,
// the card strip of the 57 slots and the menu. It forwards every event to the editor's model, shows
// what the model answers and repaints the strip after every call (the model sends no signals).
#pragma once

#include "EditorModel.h"
#include "PictureCutter.h"
#include "ProjectFile.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;

namespace tablino {
class THelpWindow;
}

namespace deckwerk {

class TPictureView;
class TStripView;
enum class EditorFileDialog;
class TfrmAbout;
class TfrmAddText;
class TfrmUserSettings;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command line after the program's name (the project to open at the first
    // activation). `settingsFile` names an ini file standing in for the settings store (tests); empty
    // opens the editor's key. `screenHeight` picks the card size; -1 takes the primary screen's.
    // `applicationDir` is where an installation beside the program is looked for; empty takes the
    // running program's folder.
    explicit TfrmMain(const QStringList &arguments, const QString &settingsFile = QString(), int screenHeight = -1,
                      const QString &applicationDir = QString());
    ~TfrmMain() override;

    // False when the program folder could not be found: the message was shown and the program ends.
    bool Started() const { return started_; }

    EditorModel &Model() { return *model_; }
    const QString &StartFile() const { return startFile_; }
    TfrmAbout &About() { return *about_; }
    TfrmUserSettings &UserSettings() { return *userSettings_; }
    TfrmAddText &AddTextDialog() { return *addText_; }
    tablino::THelpWindow *HelpWindow() const { return help_; }

    // How the modal dialogs are run: exec() by default. Tests drive the dialog here and answer its
    // result.
    using DialogRunner = std::function<int(QDialog &dialog)>;
    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    // Projects, cardsets, preview, clipboard and keys (MainWindowFiles.cpp).
    //
    // How the preview cardset is opened: with the program registered for cardset files, or the game
    // beside the editor where there is none. Tests put a recorder here, so no program is started.
    using FileOpener = std::function<bool(const QString &path)>;
    void SetFileOpener(FileOpener opener) { openFile_ = std::move(opener); }
    // OpenProject on the model and the settings dialog, then the strip; false after a message.
    bool OpenProject(const QString &path, ProjectMode mode);
    // The texts of a cardset or project header as the settings dialog holds them now.
    cardsetfile::CardsetTexts HeaderTexts() const;
    // The JPEG quality the settings dialog shows.
    int32_t Quality() const;

public slots:
    void Openproject1Click();
    void SaveProject1Click();
    void LoadDVP1Click();
    void Savecardset1Click();
    void Preview1Click();
    void Copy1Click();
    void CopyCard1Click();
    void Paste1Click();
    void PasteCard1Click();
    // A key released with exactly Ctrl held; true when it started an action.
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // The first activation opens the project named on the command line, once.
    void FormActivate();

protected:
    // The window sees every key released in it before its controls do.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ConnectFiles();
    // Asks for a file with the dialog of `kind`; empty when cancelled.
    QString ChooseFile(EditorFileDialog kind);
    // Whether `path` may be written: it does not exist, or the user agreed to overwrite it.
    bool MayWrite(const QString &path);
    // The strip area, the size items and the symbol set list after the card size changed.
    void ShowChangedSize();

    FileOpener openFile_;
    QString previewFile_;

public:
    // The strip, the symbol set list and the undo button as the model has them now.
    void RefreshStrip();

    // Left panel, group "Image".
    QGroupBox *grpImage = nullptr;
    QSlider *tbSize = nullptr;
    QLineEdit *txtPerc = nullptr;
    QCheckBox *chkMaxVisible = nullptr;
    QPushButton *btnPrev = nullptr;
    QPushButton *btnNext = nullptr;
    QComboBox *cbScalefactor = nullptr;
    QPushButton *btnCropCard = nullptr;
    QCheckBox *chkSelectNext = nullptr;
    // Group "OpenToCard".
    QGroupBox *grpOpenToCard = nullptr;
    QRadioButton *rbTop = nullptr;
    QRadioButton *rbLeft = nullptr;
    QRadioButton *rbCentre = nullptr;
    QRadioButton *rbRight = nullptr;
    QRadioButton *rbBottom = nullptr;
    QCheckBox *chkSuiteCards = nullptr;
    QCheckBox *chkSharpen = nullptr;
    QCheckBox *chkCrop = nullptr;
    // Group "Card options".
    QGroupBox *grpCardOptions = nullptr;
    QComboBox *cbSymbols = nullptr;
    QPushButton *btnSharpen = nullptr;
    QPushButton *btnFlipcard = nullptr;
    QPushButton *btnUndo = nullptr;
    QCheckBox *chkSwitchcard = nullptr;
    // "Border color".
    QGroupBox *rbBorderColor = nullptr;
    QRadioButton *rbBorderBlack = nullptr;
    QRadioButton *rbBorderWhite = nullptr;
    // The card strip and the picture area.
    QScrollArea *scrlCards = nullptr;
    TStripView *imgCards = nullptr;
    QScrollArea *scrlMain = nullptr;
    TPictureView *imgMain = nullptr;

    // The menu.
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *OpenToCards1 = nullptr;
    QAction *Openproject1 = nullptr;
    QAction *SaveProject1 = nullptr;
    QAction *Savecardset1 = nullptr;
    QAction *Close1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *CopyCard1 = nullptr;
    QAction *PasteCard1 = nullptr;
    QAction *AddText1 = nullptr;
    QAction *Preview1 = nullptr;
    QAction *Usersettings1 = nullptr;
    QAction *N881 = nullptr;
    QAction *N176x2601 = nullptr;
    QAction *about1 = nullptr;
    QAction *Help2 = nullptr;
    QAction *LoadDVP1 = nullptr;

public slots:
    void New1Click();
    void AddText1Click();
    void Usersettings1Click();
    void N881Click();
    void N176x2601Click();
    void about1Click();
    void Help2Click();
    void btnSharpenClick();
    void btnFlipcardClick();
    void btnUndoClick();
    void chkSwitchcardClick();
    void cbSymbolsChange(int index);
    void rbBorderColorClick();
    void imgCardsMouseDown(QPoint at, Qt::MouseButton button);
    void imgCardsDblClick();
    // Cutting cards from pictures (MainWindowPicture.cpp).
    void Open1Click();
    void OpenToCards1Click();
    void tbSizeChange(int position);
    void btnNextClick();
    void btnPrevClick();
    void imgMainMouseDown(QPoint at, Qt::MouseButton button);
    void imgMainMouseMove(QPoint at);
    void imgMainMouseUp();
    void imgMainDblClick();
    void btnCropCardClick();
    // LoadImage: `path` as the current picture, shown at the scale; a failure is shown.
    void LoadPicture(const QString &path);

private:
    void BuildPanel();
    void BuildMenu();
    void ConnectPanel();
    // The strip area's height and the checked "Card dimensions" item follow the model's card size.
    void ShowCardSize();
    void ChangeCardSize(CardSize size);
    // Shows what the model answered, then the strip as it is now.
    void Show(const Outcome &outcome);
    int RunDialog(QDialog &dialog);
    // Cutting cards from pictures (MainWindowPicture.cpp).
    void ConnectPicture();
    CutOptions PictureCutOptions() const;
    // The picture area's height with "Scale to Max Visible" checked, else none.
    std::optional<int32_t> PictureFitHeight() const;
    // The files chosen in an open dialog for pictures; empty when cancelled.
    QStringList ChoosePictures(EditorFileDialog kind);
    // The shown picture, the selection's outline and the pointer shape as the model has them now.
    void ShowPicture();
    // After a picture was opened (or refused): the scale it is shown at, the message, the picture.
    void ShowOpened(const Outcome &outcome);

    QString settingsFile_;
    bool started_ = false;
    QString startFile_;
    std::unique_ptr<EditorModel> model_;
    TfrmAbout *about_ = nullptr;
    TfrmUserSettings *userSettings_ = nullptr;
    TfrmAddText *addText_ = nullptr;
    tablino::THelpWindow *help_ = nullptr;
    QActionGroup *cardDimensions_ = nullptr;
    QButtonGroup *borderColors_ = nullptr;
    DialogRunner runDialog_;
};

} // namespace deckwerk
