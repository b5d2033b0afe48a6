// tablino-setup: registers an installation for the current user: the default value of the game's
// settings key (and of the editor's, when given) names the installation folder. Other values of the
// keys are left as they are.
//   tablino-setup GAMEDATA [EDITORDATA]
#include "SettingsKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

bool Register(const QString &application, const QString &folder)
{
    tablino::SettingsKey key(tablino::kOrganisation, application);
    key.WriteDefaultValue(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()));
    if (!key.Flush()) {
        std::fprintf(stderr, "tablino-setup: cannot write the settings of %s\n", qPrintable(application));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: tablino-setup GAMEDATA [EDITORDATA]\n");
        return 2;
    }
    bool ok = Register(tablino::kGameApplication, args[0]);
    if (args.size() == 2)
        ok = Register(tablino::kEditorApplication, args[1]) && ok;
    return ok ? 0 : 1;
}
