// The about box: who made the game, its version, and two links to the game's own help page.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tablino {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    // The installation folder, which holds the help page the links open.
    void SetSourcePath(const QString &path) { sourcePath_ = path; }
    // The page both links open: "tablino.html" in the installation folder.
    QString LinkPage() const;

    // How an address is opened with its registered program; QDesktopServices by default. Tests
    // record the address here.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    static QImage Picture();

    QLabel *Image1 = nullptr;
    QLineEdit *txtMadeBy = nullptr;
    QLineEdit *txtVersion = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *lblNotice = nullptr;
    QPushButton *btnClose = nullptr;

public slots:
    void FormActivate();
    void Label5Click();
    void Label6Click();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenLink();

    QString sourcePath_;
    UrlOpener opener_;
};

} // namespace tablino
