// The editor's about box: who made it, its version, and two links to the editor's own help page.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace deckwerk {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    // The program folder, which holds the help page the links open.
    void SetSourceDir(const QString &dir) { sourceDir_ = dir; }
    // "deckwerk.html" in the program folder.
    QString LinkPage() const;

    // How an address is opened with its registered program; QDesktopServices by default. Tests
    // record the address here.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    static QImage Picture();

    QLabel *Image1 = nullptr;
    QLineEdit *txtMadeBy = nullptr;
    QLineEdit *txtVersion = nullptr;
    QLabel *lblHomepage = nullptr;
    QLabel *lblWebform = nullptr;
    QPushButton *btnClose = nullptr;

public slots:
    // Each activation shows the version again.
    void FormActivate();
    void OpenLink();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString sourceDir_;
    UrlOpener opener_;
};

} // namespace deckwerk
