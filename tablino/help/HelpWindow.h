// The program's own help window: the HTML help pages of the installation folder in a browser pane.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace tablino {

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    // Shows `page`; false (and nothing shown) when the page does not exist.
    bool ShowPage(const QString &page);
    QString Source() const;

private:
    QTextBrowser *browser_;
};

} // namespace tablino
