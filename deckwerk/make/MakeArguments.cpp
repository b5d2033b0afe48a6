/*
 * Parses the --make command line into MakeArguments: the target comes second, then options and
 * pictures in any mix, and the result is refused unless exactly kSlotCount pictures remain.
 */
#include "MakeArguments.h"

#include "CardGeometry.h"

namespace deckwerk {

bool AsksForMake(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == QStringLiteral("--make");
}

QString MakeUsage()
{
    return QStringLiteral("Usage: deckwerk --make OUT.dvp [--small] [--quality Q] [--border black|white] PICTURE...\n"
                          "The %1 pictures in slot order: the back, the 52 faces in sheet order, the four extra "
                          "pictures.")
        .arg(kSlotCount);
}

common::Status CheckPictureCount(const QStringList &pictures)
{
    if (pictures.size() != kSlotCount)
        return common::Failure{
            QStringLiteral("%1 pictures are needed, one for every slot; %2 given.").arg(kSlotCount).arg(pictures.size())};
    return common::Done();
}

common::Result<MakeArguments> ParseMakeArguments(const QStringList &arguments)
{
    if (!AsksForMake(arguments))
        return common::Failure{QStringLiteral("The first argument must be --make.")};
    // A second argument that starts with "--" is an option, not a target, so for example "--make
    // --small" is refused.
    if (arguments.size() < 2 || arguments[1].startsWith(QStringLiteral("--")))
        return common::Failure{QStringLiteral("The cardset to write is missing.")};
    MakeArguments made;
    made.Target = arguments[1];
    // Options may stand anywhere after the target; everything else is a picture. "--" ends the
    // options, for pictures whose names begin with dashes.
    bool options = true;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // After "--", and for any argument without a leading "--", the word is a picture; its
        // position among the pictures is its slot.
        if (!options || !a.startsWith(QStringLiteral("--"))) {
            made.Pictures << a;
        } else if (a == QStringLiteral("--")) {
            options = false;
        } else if (a == QStringLiteral("--small")) {
            // Options may repeat; each later value overwrites the earlier one.
            made.Size = CardSize::Small;
        } else if (a == QStringLiteral("--quality") || a == QStringLiteral("--border")) {
            if (i + 1 >= arguments.size())
                return common::Failure{QStringLiteral("%1 needs a value.").arg(a)};
            // The value is taken whatever it looks like: "--quality --small" takes "--small" as
            // the quality and fails as not a number.
            const QString value = arguments[++i];
            if (a == QStringLiteral("--quality")) {
                bool number = false;
                const int q = value.toInt(&number, 10);
                // Both ends of the range pass: 0 and 100 are accepted, while 101 or "9x" fail.
                if (!number || q < 0 || q > 100)
                    return common::Failure{
                        QStringLiteral("The quality must be a whole number from 0 to 100, not '%1'.").arg(value)};
                made.Quality = q;
            } else if (value.compare(QStringLiteral("black"), Qt::CaseInsensitive) == 0) {
                made.Border = BorderColor::Black;
            } else if (value.compare(QStringLiteral("white"), Qt::CaseInsensitive) == 0) {
                made.Border = BorderColor::White;
            } else {
                return common::Failure{QStringLiteral("The border must be black or white, not '%1'.").arg(value)};
            }
        } else {
            return common::Failure{QStringLiteral("Unknown option '%1'.").arg(a)};
        }
    }
    // Counted only after every argument is read, because pictures and options interleave; for
    // example, 57 slots and 56 pictures give "57 pictures are needed, one for every slot; 56
    // given."
    if (const common::Status counted = CheckPictureCount(made.Pictures); !counted)
        return common::Failure{counted.Reason()};
    return made;
}

} // namespace deckwerk
