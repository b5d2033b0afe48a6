// The 8-bit characters of header texts: Windows-1252 both ways, so that texts of cardsets made
// elsewhere keep their euro signs and typographic quotes; and the magic read as a text.
#include "FileHeader.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

namespace {

using cardsetfile::fromWindows1252;
using cardsetfile::toWindows1252;

TEST(Windows1252, EveryByteComesBackAsItWas)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, CharactersAndTheirBytes)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("\u20ac"), "\x80"},
        {QStringLiteral("\u201aq\u201e"), "\x82q\x84"},
        {QStringLiteral("\u0178"), "\x9f"},
        {QStringLiteral("\u2122 \u0161"), "\x99 \x9a"},
        {QStringLiteral("Caf\u00e9 \u00ff"), "Caf\xe9 \xff"},
        {QStringLiteral("\u0416"), "?"},               // not in the set
        {QStringLiteral("\U0001F600!"), "?!"},         // one character, one '?'
        {QString(QChar(0xD800)) + QLatin1Char('x'), "?x"}, // a lone surrogate
        {QString(QChar(0x0080)), "?"},                 // a control character the set has no byte for
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
        if (!c.bytes.contains('?'))
            EXPECT_EQ(fromWindows1252(c.bytes), c.text) << c.text.toStdString();
    }
}

TEST(FileHeaderTexts, AreWrittenAndReadAsWindows1252)
{
    cardsetfile::FileHeader header;
    header.texts.comment = QStringLiteral("\u201cEuro\u201d \u20ac");
    const QByteArray bytes = cardsetfile::headerBytes(cardsetfile::FileKind::Project, header);
    EXPECT_EQ(bytes.mid(804, 10), QByteArray("\x93" "Euro\x94 \x80\0", 10));
    const auto read = cardsetfile::readHeader(cardsetfile::FileKind::Project, bytes);
    ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
    EXPECT_EQ(read->texts.comment, header.texts.comment);
}

TEST(FileHeaderMagic, IsTheTextUpToTheFirstZeroByte)
{
    const struct {
        QByteArray bytes;
        const char *text;
    } cases[] = {
        {QByteArray("DVPPRJ\0\0rest", 12), "DVPPRJ"},
        {QByteArray("dvpprj\0\0", 8), "dvpprj"},
        {QByteArray("PCDVPXYZW", 9), "PCDVPXYZ"}, // no zero: the whole field
        {QByteArray("PCD"), "PCD"},              // a file shorter than the field
        {QByteArray(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cardsetfile::magicText(c.bytes), QString::fromLatin1(c.text)) << c.text;

    const QByteArray whole = cardsetfile::headerBytes(cardsetfile::FileKind::Cardset, {});
    EXPECT_TRUE(cardsetfile::readHeaderFields(QByteArray("anything") + whole.mid(8)).Ok()) << "any magic";
    EXPECT_FALSE(cardsetfile::readHeaderFields(whole.left(1103)).Ok());
}

} // namespace
