/*
 * Shows help pages in a dialog whose single text browser fills it edge to edge. ShowPage loads a
 * page only when it exists as a file, and Source gives back the page now shown as a local path.
 */
#include "HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tablino {

THelpWindow::THelpWindow(QWidget *parent) : QDialog(parent), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 640);
}

bool THelpWindow::ShowPage(const QString &page)
{
    // A missing page leaves the window as it was, hidden or on its last page.
    if (!QFileInfo(page).isFile())
        return false;
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    show();
    raise();
    return true;
}

QString THelpWindow::Source() const { return browser_->source().toLocalFile(); }

} // namespace tablino
