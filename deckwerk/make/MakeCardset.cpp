/*
 * Runs the maker without a window: RunMake parses the arguments, takes the header texts from the
 * user's stored settings and the current time, and calls MakeCardset. MakeCardset fits the
 * pictures one slot at a time into an EditorModel, sets the border colour and writes the file
 * through CreateCardset.
 */
#include "MakeCardset.h"

#include "CardFitting.h"
#include "CardsetSave.h"
#include "EditorModel.h"
#include "EditorSettings.h"
#include "PictureDecoder.h"
#include "SourceFolder.h"

#include <QDateTime>
#include <QDir>

#include <cstdio>

namespace deckwerk {

common::Status MakeCardset(const MakeArguments &arguments, const QString &sourceDir,
                           const cardsetfile::CardsetTexts &texts)
{
    // Checked again here so that a caller that skipped ParseMakeArguments cannot index past the
    // end of the list below.
    if (const common::Status counted = CheckPictureCount(arguments.Pictures); !counted)
        return counted;
    EditorModel model(sourceDir, arguments.Size);
    // Slot i takes the i-th picture; the first failure returns before CreateCardset, so nothing is
    // written.
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const QString &path = arguments.Pictures[slot];
        const common::Result<QImage> picture = ReadPicture(path);
        if (!picture)
            return common::Failure{QStringLiteral("The picture %1 could not be read.\n%2")
                                       .arg(QDir::toNativeSeparators(path), picture.Reason())};
        const common::Status fitted = FitPictureToSlot(model, *picture, slot, FitOptions{}, path);
        if (!fitted)
            return common::Failure{QStringLiteral("The picture %1 could not be fitted into its card.\n%2")
                                       .arg(QDir::toNativeSeparators(path), fitted.Reason())};
    }
    // The border colour redraws every frame and picture (RefreshCards) with the symbols of "None".
    if (const common::Status drawn = model.SetBorderColor(arguments.Border); !drawn)
        return drawn;
    return CreateCardset(model, arguments.Target, arguments.Quality, texts);
}

int RunMake(const QStringList &arguments, const QString &applicationDir)
{
    // Each failure prints its text after "deckwerk: " to standard error and yields exit status 1.
    const auto fail = [](const QString &text) {
        std::fprintf(stderr, "deckwerk: %s\n", text.toLocal8Bit().constData());
        return 1;
    };
    const common::Result<MakeArguments> parsed = ParseMakeArguments(arguments);
    // Only a parse failure appends the usage text.
    if (!parsed)
        return fail(parsed.Reason() + QLatin1Char('\n') + MakeUsage());
    // The header's texts as "Save cardset" takes them from the settings dialog: the user's creator,
    // mail and website, and the time of saving.
    const TUserSettings user = ReadUserSettings(OpenEditorKey(QString()));
    cardsetfile::CardsetTexts texts;
    texts.creator = user.Creator;
    texts.mail = user.Mail;
    texts.website = user.Website;
    texts.date = CardsetDateText(QDateTime::currentDateTime());
    // When no source folder is found, an empty path is passed, which MakeCardset takes as no
    // symbol sets.
    const QString sourceDir = FindSourceDir(QString(), applicationDir).value_or(QString());
    const common::Status made = MakeCardset(*parsed, sourceDir, texts);
    if (!made)
        return fail(made.Reason());
    return 0;
}

} // namespace deckwerk
