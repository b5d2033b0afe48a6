// The main window's menu. The file and clipboard items are enabled and connected in MainWindowFiles.cpp,
// the picture items in MainWindowPicture.cpp.
#include "MainWindow.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace deckwerk {

namespace {

// Appends an action captioned `caption` to `menu`, which owns it. The action is named after the
// field that keeps it and starts enabled unless `enabled` is false.
QAction *Item(QMenu *menu, const char *name, const QString &caption, bool enabled = true)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
}

// Adds a top-level menu to the bar. Both the caption and the name are read as Latin-1.
QMenu *Menu(QMenuBar *bar, const char *name, const char *caption)
{
    QMenu *menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

void TfrmMain::BuildMenu()
{
    QMenuBar *bar = menuBar();
    // The captions carry their keys after the blanks, exactly as shown; the keys themselves are not
    // bound here.
    QMenu *file = Menu(bar, "File1", "File");
    New1 = Item(file, "New1", QStringLiteral("New"));
    Open1 = Item(file, "Open1", QStringLiteral("Open"));
    OpenToCards1 = Item(file, "OpenToCards1", QStringLiteral("OpenToCard(s)"));
    // These three items and Close start disabled, and nothing in this function enables them.
    Openproject1 = Item(file, "Openproject1", QStringLiteral("Open project"), false);
    SaveProject1 = Item(file, "SaveProject1", QStringLiteral("Save Project"), false);
    Savecardset1 = Item(file, "Savecardset1", QStringLiteral("Save cardset"), false);
    // "Close" has no work of its own.
    Close1 = Item(file, "Close1", QStringLiteral("Close"), false);

    QMenu *edit = Menu(bar, "Edit1", "Edit");
    Copy1 = Item(edit, "Copy1", QStringLiteral("Copy            Ctrl+C"), false);
    Paste1 = Item(edit, "Paste1", QStringLiteral("Paste            Ctrl+V "), false);
    CopyCard1 = Item(edit, "CopyCard1", QStringLiteral("Copy Card   Ctrl+C"), false);
    PasteCard1 = Item(edit, "PasteCard1", QStringLiteral("Paste Card   Ctrl+V"), false);
    // AddText1 is the only Edit item that starts enabled, and its handler is connected below.
    AddText1 = Item(edit, "AddText1", QStringLiteral("Add Text      Ctrl+A"));
    Preview1 = Item(edit, "Preview1", QStringLiteral("Preview        Ctrl+P"), false);

    QMenu *settings = Menu(bar, "Settings1", "Settings");
    Usersettings1 = Item(settings, "Usersettings1", QStringLiteral("User settings"));
    QMenu *dimensions = settings->addMenu(QStringLiteral("Card dimensions"));
    dimensions->setObjectName(QStringLiteral("Carddimensions1"));
    N881 = Item(dimensions, "N881", QStringLiteral("88x130 (Small)"));
    N176x2601 = Item(dimensions, "N176x2601", QStringLiteral("176x260 (Big)"));
    // An action group is exclusive by default, so checking one size unchecks the other. Neither
    // size is checked here, so until one is chosen both show no mark.
    cardDimensions_ = new QActionGroup(this);
    for (QAction *size : {N881, N176x2601}) {
        size->setCheckable(true);
        cardDimensions_->addAction(size);
    }

    QMenu *help = Menu(bar, "Help1", "Help");
    about1 = Item(help, "about1", QStringLiteral("About"));
    Help2 = Item(help, "Help2", QStringLiteral("Help"));

    // Shown only where the program folder holds "dova.txt" (and then enabled, MainWindowFiles.cpp).
    LoadDVP1 = bar->addAction(QStringLiteral("Open DVP176"));
    LoadDVP1->setObjectName(QStringLiteral("LoadDVP1"));
    LoadDVP1->setVisible(false);
    LoadDVP1->setEnabled(false);

    // Only the items whose handlers are this window's own are connected here. Open and
    // OpenToCard(s) are connected in ConnectPicture.
    connect(New1, &QAction::triggered, this, &TfrmMain::New1Click);
    connect(AddText1, &QAction::triggered, this, &TfrmMain::AddText1Click);
    connect(Usersettings1, &QAction::triggered, this, &TfrmMain::Usersettings1Click);
    connect(N881, &QAction::triggered, this, &TfrmMain::N881Click);
    connect(N176x2601, &QAction::triggered, this, &TfrmMain::N176x2601Click);
    connect(about1, &QAction::triggered, this, &TfrmMain::about1Click);
    connect(Help2, &QAction::triggered, this, &TfrmMain::Help2Click);
}

} // namespace deckwerk
