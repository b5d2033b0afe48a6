// Taking cardsets out of real zip archives that the tests write with libzip.
#include "CardsetArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <vector>

namespace {

// One entry for writeZip; only name and data are needed, and the defaults give a deflated,
// unencrypted plain file.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    zip_int32_t method = ZIP_CM_DEFLATE;
    bool directory = false;
    zip_uint16_t encryption = ZIP_EM_NONE;
    zip_uint32_t unixType = 0; // S_IFLNK etc. in the external attributes when set
};

// Writes an archive with libzip; the entries keep their order.
bool writeZip(const QString &path, const std::vector<ZipEntry> &entries)
{
    int error = 0;
    // encodeName gives the path in the file system's encoding; ZIP_TRUNCATE replaces the archive
    // of an earlier call, as tests reuse zipPath.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipEntry &entry : entries) {
        zip_int64_t index;
        if (entry.directory) {
            index = zip_dir_add(archive, entry.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t *source =
                zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
            // libzip takes over the source only when zip_file_add succeeds, so a failed add frees
            // it here; a null source skips the add.
            index = source ? zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
            if (index < 0)
                zip_source_free(source);
            // Compression is chosen per entry after it is added; libzip applies it when the
            // archive is written at close.
            if (index >= 0 && zip_set_file_compression(archive, zip_uint64_t(index), entry.method, 0) != 0)
                index = -1;
            if (index >= 0 && entry.encryption != ZIP_EM_NONE
                && zip_file_set_encryption(archive, zip_uint64_t(index), entry.encryption, "secret") != 0)
                index = -1;
        }
        // The upper 16 bits of the external attributes hold the Unix mode: S_IFLNK | 0644 shifted
        // left by 16 marks a symbolic link with rw-r--r-- permissions.
        if (index >= 0 && entry.unixType != 0
            && zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                (entry.unixType | 0644) << 16) != 0)
            index = -1;
        if (index < 0) {
            // Any failing entry abandons the whole archive without writing it, and the caller gets
            // false.
            zip_discard(archive);
            return false;
        }
    }
    // The buffers are read and compressed here, while `entries` still holds them.
    return zip_close(archive) == 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(int size, quint32 seed)
{
    // Seeded, so the same seed always gives the same bytes; random data barely shrinks under
    // deflate.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Compressible, so that deflate really shrinks it.
QByteArray patternBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The 10-byte pattern shifts up by one character every 1000 bytes: byte 2500 is 'D' + 2, that
    // is 'F'.
    for (int i = 0; i < size; ++i)
        bytes[i] = char("DOVA-deck "[i % 10] + (i / 1000));
    return bytes;
}

// Rewrites the uncompressed size that the local and central headers of entry `name` declare.
void patchDeclaredSize(QByteArray &zip, const QByteArray &name, quint32 size)
{
    // Zip numbers are little-endian; u16 reads the 2-byte name length at the given offset.
    auto u16 = [&](qsizetype at) { return int(quint8(zip[at])) | (int(quint8(zip[at + 1])) << 8); };
    auto put32 = [&](qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    struct Header {
        const char *signature;
        int nameLength, nameAt, sizeAt;
    };
    // Offsets as the zip format lays them out: a local file header keeps the name length at 26,
    // the name at 30 and the uncompressed size at 22; a central directory header keeps them at 28,
    // 46 and 24.
    for (const Header h : {Header{"PK\x03\x04", 26, 30, 22}, Header{"PK\x01\x02", 28, 46, 24}}) {
        // Every occurrence of the signature is tried, even one inside entry data; only those whose
        // name field equals `name` are patched, so the local and the central copy both change.
        for (qsizetype at = zip.indexOf(h.signature); at >= 0; at = zip.indexOf(h.signature, at + 4))
            if (at + h.nameAt <= zip.size() && zip.mid(at + h.nameAt, u16(at + h.nameLength)) == name)
                put32(at + h.sizeAt, size);
    }
}

// The extracted cardset's path; empty when none was taken out.
QString cardsetPath(const common::Result<QString> &result) { return result ? *result : QString(); }

// Everything in a folder, hidden files included.
QStringList contents(const QString &folder)
{
    // Sorted by name, so the tests compare with lists in alphabetical order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

class CardsetArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir("out"));
        // The archive sits beside "out", not inside it, so checks on "out" see only what
        // extraction wrote.
        folder = root.filePath("out");
        zipPath = root.filePath("set.zip");
    }

    common::Result<QString> extract(const std::vector<ZipEntry> &entries)
    {
        // Each call overwrites zipPath, so one test may extract several archives in turn.
        EXPECT_TRUE(writeZip(zipPath, entries));
        return ExtractCardset(zipPath, folder);
    }

    QTemporaryDir root; // holds the archive and the extraction folder "out"
    QString folder;
    QString zipPath;
};

TEST_F(CardsetArchive, ExtractsOnlyTheCardsetWithItsExactBytes)
{
    // 70000 random bytes followed by 50000 patterned ones: deflate leaves the first part about as
    // large and shrinks the second.
    const QByteArray cardset = randomBytes(70000, 1) + patternBytes(50000);
    for (const zip_int32_t method : {ZIP_CM_STORE, ZIP_CM_DEFLATE}) {
        SCOPED_TRACE(method == ZIP_CM_STORE ? "stored" : "deflated");
        const common::Result<QString> result =
            extract({{"set.dvp", cardset, method}, {"readme.txt", "A deck of cards.", method}});
        // The result is an absolute path inside the folder, named as the entry.
        EXPECT_EQ(cardsetPath(result), QDir(folder).absoluteFilePath("set.dvp"));
        EXPECT_TRUE(result.Reason().isEmpty());
        EXPECT_EQ(readAll(cardsetPath(result)), cardset);
        // readme.txt is not taken out; only the cardset entry is written.
        EXPECT_EQ(contents(folder), QStringList{"set.dvp"});
        EXPECT_EQ(contents(root.path()), (QStringList{"out", "set.zip"}));
        // Removed so that the next method starts with an empty folder.
        QFile::remove(cardsetPath(result));
    }
}

TEST_F(CardsetArchive, KnowsCardsetsByExtensionInAnyCase)
{
    struct Case {
        const char *name;
        bool cardset;
    };
    const Case cases[] = {
        {"SET.DVP", true},    {"a.dova", true},     {"b.Deck", true},     {"c.DECK", true},
        {"x.tar.dvp", true},  {"set.dvp.txt", false}, {"dvp", false},     {"set.dv", false},
        {"set.zip", false},   {"setdvp", false},    {"set.dvpx", false},  {"set.", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A non-cardset entry comes first, so a match can't depend on the cardset being the only
        // entry.
        const common::Result<QString> result = extract({{"notes.txt", "x"}, {c.name, "cards"}});
        // A cardset name ends in .dvp, .dova or .deck after its last dot, in any case;
        // "set.dvp.txt" and "set.dvpx" do not, and "dvp" has no dot at all.
        if (c.cardset) {
            EXPECT_EQ(cardsetPath(result), QDir(folder).absoluteFilePath(c.name));
            EXPECT_EQ(readAll(cardsetPath(result)), "cards");
            QFile::remove(cardsetPath(result));
        } else {
            EXPECT_TRUE(cardsetPath(result).isEmpty());
            EXPECT_EQ(result.Reason(), "the zip archive holds no .DOVA, .DVP or .DECK entry");
        }
        // Either nothing was written or the cardset was removed above.
        EXPECT_TRUE(contents(folder).isEmpty());
    }
}

TEST_F(CardsetArchive, TheLastCardsetEntryWins)
{
    // In archive order the cardset entries are first.dova and sub/second.deck; the folder
    // third.dvp/ does not count, so second.deck is the last.
    const common::Result<QString> result = extract({{"first.dova", "first"},
                                            {"readme.txt", "text"},
                                            {"sub/second.deck", "second"},
                                            {"third.dvp/", {}, ZIP_CM_DEFLATE, true}, // a folder, not a cardset
                                            {"last.txt", "text"}});
    EXPECT_EQ(cardsetPath(result), QDir(folder).absoluteFilePath("second.deck"));
    EXPECT_EQ(readAll(cardsetPath(result)), "second");
    // The earlier cardset entry is not written out at all.
    EXPECT_EQ(contents(folder), QStringList{"second.deck"});
}

TEST_F(CardsetArchive, WritesOnlyIntoTheFolderUnderTheBaseName)
{
    struct Case {
        const char *entry;
        const char *file;
    };
    // Each entry path, whether with "..", a leading "/" or backslashes, keeps only what follows
    // its last "/" or "\".
    const Case cases[] = {
        {"../evil.dvp", "evil.dvp"},
        {"../x/evil.dvp", "evil.dvp"},
        {"../../../../../../../../tmp/evil.dvp", "evil.dvp"},
        {"/abs/evil.dvp", "evil.dvp"},
        {"..\\x\\evil.dvp", "evil.dvp"},
        {"sub/dir/set.dvp", "set.dvp"},
        {"sub\\dir/..\\set.DOVA", "set.DOVA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        const QByteArray bytes = randomBytes(1000, 7);
        const common::Result<QString> result = extract({{c.entry, bytes}});
        EXPECT_EQ(cardsetPath(result), QDir(folder).absoluteFilePath(c.file));
        EXPECT_EQ(readAll(cardsetPath(result)), bytes);
        EXPECT_EQ(contents(folder), QStringList{c.file});
        EXPECT_EQ(contents(root.path()), (QStringList{"out", "set.zip"})); // no "x", "abs" or "sub" beside it
        QFile::remove(cardsetPath(result));
    }
    // "../x/evil.dvp" resolved against "out" would land here.
    EXPECT_FALSE(QFile::exists(root.filePath("x/evil.dvp")));
}

TEST_F(CardsetArchive, NoCardsetInTheArchive)
{
    // The second archive has a folder named like a cardset and a text file inside it; neither is a
    // cardset entry.
    const std::vector<std::vector<ZipEntry>> archives = {
        {{"readme.txt", "text"}, {"back.bmp", randomBytes(100, 3)}},
        {{"set.dvp/", {}, ZIP_CM_DEFLATE, true}, {"set.dvp/readme.txt", "text"}},
    };
    for (const auto &entries : archives) {
        const common::Result<QString> result = extract(entries);
        EXPECT_TRUE(cardsetPath(result).isEmpty());
        EXPECT_EQ(result.Reason(), "the zip archive holds no .DOVA, .DVP or .DECK entry");
        EXPECT_TRUE(contents(folder).isEmpty());
    }
}

TEST_F(CardsetArchive, UnreadableArchives)
{
    ASSERT_TRUE(writeZip(zipPath, {{"set.dvp", randomBytes(5000, 5)}, {"readme.txt", "text"}}));
    const QByteArray zip = readAll(zipPath);
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *reason;
    };
    // The cut archives lose their end record at the tail, so they are no zip at all; the last 22
    // bytes are an end of central directory record without a comment, whose entries are gone, so
    // that archive counts as damaged.
    const Case cases[] = {
        {"text", "PK but not really an archive", "not a zip archive"},
        {"empty file", QByteArray(), "not a zip archive"},
        {"last bytes cut", zip.left(zip.size() - 10), "not a zip archive"},
        {"cut in half", zip.left(zip.size() / 2), "not a zip archive"},
        {"only the end record", zip.right(22), "the zip archive is damaged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = root.filePath("bad.zip");
        ASSERT_TRUE(writeAll(path, c.bytes));
        const common::Result<QString> result = ExtractCardset(path, folder);
        EXPECT_TRUE(cardsetPath(result).isEmpty());
        EXPECT_EQ(result.Reason(), c.reason);
        EXPECT_TRUE(contents(folder).isEmpty());
    }
    // A missing path and an empty path both give "no such file"; a folder given as the archive
    // fails with some other reason.
    EXPECT_TRUE(cardsetPath(ExtractCardset(root.filePath("missing.zip"), folder)).isEmpty());
    EXPECT_EQ(ExtractCardset(root.filePath("missing.zip"), folder).Reason(), "no such file");
    EXPECT_TRUE(cardsetPath(ExtractCardset(folder, folder)).isEmpty()); // a folder, not a file
    EXPECT_FALSE(ExtractCardset(folder, folder).Reason().isEmpty());
    EXPECT_TRUE(cardsetPath(ExtractCardset(QString(), folder)).isEmpty());
    EXPECT_EQ(ExtractCardset(QString(), folder).Reason(), "no such file");
    // A good archive but nowhere to put the cardset.
    EXPECT_TRUE(cardsetPath(ExtractCardset(zipPath, root.filePath("no-such-folder"))).isEmpty());
    EXPECT_TRUE(cardsetPath(ExtractCardset(zipPath, QString())).isEmpty());
    EXPECT_FALSE(ExtractCardset(zipPath, QString()).Reason().isEmpty());
    // None of the failures above wrote into the folder.
    EXPECT_TRUE(contents(folder).isEmpty());
}

// Damaged entry data is found while it is copied: nothing is left behind, and a file of the same name
// that was already in the folder keeps its old bytes.
TEST_F(CardsetArchive, DamagedDataLeavesNothingBehind)
{
    // Random bytes barely compress, so in both methods the entry's data spans about 200000 bytes
    // of the archive.
    const QByteArray cardset = randomBytes(200000, 9);
    for (const zip_int32_t method : {ZIP_CM_STORE, ZIP_CM_DEFLATE}) {
        SCOPED_TRACE(method == ZIP_CM_STORE ? "stored" : "deflated");
        ASSERT_TRUE(writeZip(zipPath, {{"set.dvp", cardset, method}}));
        QByteArray zip = readAll(zipPath);
        // Every bit of 16 bytes is flipped.
        for (qsizetype at = 50000; at < 50016; ++at) // well inside the entry's data
            zip[at] = char(~zip[at]);
        ASSERT_TRUE(writeAll(zipPath, zip));
        // Written before extraction, so the checks below can tell the damaged copy never replaced
        // it.
        ASSERT_TRUE(writeAll(QDir(folder).filePath("set.dvp"), "older cardset"));

        const common::Result<QString> result = ExtractCardset(zipPath, folder);
        EXPECT_TRUE(cardsetPath(result).isEmpty());
        EXPECT_EQ(result.Reason(), "the cardset in the zip archive is damaged");
        EXPECT_EQ(contents(folder), QStringList{"set.dvp"});
        EXPECT_EQ(readAll(QDir(folder).filePath("set.dvp")), "older cardset");
        QFile::remove(QDir(folder).filePath("set.dvp"));
    }
}

TEST_F(CardsetArchive, SizeLimits)
{
    // 100000 patterned bytes; each case then patches the size that both headers of set.dvp
    // declare.
    const QByteArray cardset = patternBytes(100000);
    struct Case {
        const char *what;
        zip_int32_t method;
        quint32 declared;
        const char *reason;
    };
    const char *large = "the cardset in the zip archive is larger than 256 MB";
    const char *damaged = "the cardset in the zip archive is damaged";
    // kMaxCardsetEntryBytes + 1 is one byte over the limit and is refused by the declared size
    // alone; declaring 1000 of the 100000 real bytes leaves data past the declared end, and
    // declaring 100001 makes the deflate stream end one byte short.
    const Case cases[] = {
        {"declares more than 256 MiB", ZIP_CM_DEFLATE, quint32(kMaxCardsetEntryBytes + 1), large},
        // A size of all ones asks for the 64-bit sizes, which the archive lacks.
        {"declares 4 GiB", ZIP_CM_STORE, 0xFFFFFFFFu, "the zip archive is damaged"},
        {"deflated stream longer than declared", ZIP_CM_DEFLATE, 1000, damaged},
        {"stored data longer than declared", ZIP_CM_STORE, 1000, damaged},
        {"deflated stream shorter than declared", ZIP_CM_DEFLATE, 100001, damaged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // readme.txt comes first, so set.dvp is not the first entry and its headers lie further
        // into the archive.
        ASSERT_TRUE(writeZip(zipPath, {{"readme.txt", "text"}, {"set.dvp", cardset, c.method}}));
        QByteArray zip = readAll(zipPath);
        patchDeclaredSize(zip, "set.dvp", c.declared);
        ASSERT_TRUE(writeAll(zipPath, zip));
        const common::Result<QString> result = ExtractCardset(zipPath, folder);
        EXPECT_TRUE(cardsetPath(result).isEmpty());
        EXPECT_EQ(result.Reason(), c.reason);
        EXPECT_TRUE(contents(folder).isEmpty());
    }
}

// A real entry just over the limit (zeros, so the archive stays small) is refused before anything is
// written.
TEST_F(CardsetArchive, RefusesAnEntryOverTheLimit)
{
    const QString big = root.filePath("big.bin");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxCardsetEntryBytes + 1)); // sparse: no disk space taken
    }
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(archive);
    // Start 0 and length -1 take the whole file; libzip reads it only when the archive closes, so
    // `big` is removed after zip_close.
    zip_source_t *source = zip_source_file(archive, QFile::encodeName(big).constData(), 0, -1);
    ASSERT_TRUE(source);
    // Flags 0 keep the default compression, which shrinks the zeros to a small archive, as the
    // size check below confirms.
    ASSERT_GE(zip_file_add(archive, "huge.dvp", source, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    QFile::remove(big);
    ASSERT_LT(QFileInfo(zipPath).size(), 2 * 1024 * 1024);

    // Only the declared size shows the entry is too large, and extraction must stop before writing
    // anything.
    const common::Result<QString> result = ExtractCardset(zipPath, folder);
    EXPECT_TRUE(cardsetPath(result).isEmpty());
    EXPECT_EQ(result.Reason(), "the cardset in the zip archive is larger than 256 MB");
    EXPECT_TRUE(contents(folder).isEmpty());
}

TEST_F(CardsetArchive, RefusesEncryptedAndSpecialEntries)
{
    // A plain entry marked as a symbolic link; each encryption method is added only when this
    // libzip build can encrypt with it.
    std::vector<ZipEntry> entries = {{"set.dvp", "cards", ZIP_CM_DEFLATE, false, ZIP_EM_NONE, S_IFLNK}};
    for (const zip_uint16_t method : {zip_uint16_t(ZIP_EM_AES_256), zip_uint16_t(ZIP_EM_TRAD_PKWARE)})
        if (zip_encryption_method_supported(method, 1))
            entries.push_back({"set.dvp", "cards", ZIP_CM_DEFLATE, false, method});
    for (const ZipEntry &entry : entries) {
        // Every entry has a cardset's name, so its refusal rests only on its kind.
        SCOPED_TRACE(entry.unixType ? "symbolic link" : "encrypted");
        const common::Result<QString> result = extract({{"readme.txt", "text"}, entry});
        EXPECT_TRUE(cardsetPath(result).isEmpty());
        EXPECT_EQ(result.Reason(), entry.unixType ? "the cardset in the zip archive is not a plain file"
                                                  : "the cardset in the zip archive is encrypted");
        EXPECT_TRUE(contents(folder).isEmpty());
    }
}

// The shared temporary folder is never written: a file there with the cardset's name stays as it was.
TEST_F(CardsetArchive, LeavesTheSystemTemporaryFolderAlone)
{
    // The process id and a random number give a name that no other file in the shared folder is
    // likely to have.
    const QString name = QStringLiteral("cardtable-io-%1-%2.dvp")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate());
    const QString shared = QDir(QDir::tempPath()).filePath(name);
    ASSERT_FALSE(QFile::exists(shared));
    ASSERT_TRUE(writeAll(shared, "someone else's file"));
    struct Remove {
        QString path;
        // Removes the shared file on every way out of the test, failed assertions included.
        ~Remove() { QFile::remove(path); }
    } cleanup{shared};

    // The entry has exactly the shared file's name, so extracting through the temporary folder
    // would overwrite it.
    const common::Result<QString> result = extract({{name.toUtf8(), "cards"}});
    EXPECT_EQ(cardsetPath(result), QDir(folder).absoluteFilePath(name));
    EXPECT_EQ(readAll(cardsetPath(result)), "cards");
    EXPECT_EQ(readAll(shared), "someone else's file");
}

TEST(ZipPath, ByUpperCasedExtension)
{
    struct Case {
        const char *path;
        bool zip;
    };
    // A path is a zip when the part after the last "." of its final component, upper-cased, is
    // ZIP; components end at "/" or "\".
    const Case cases[] = {
        {"a.zip", true},       {"/home/u/A.ZIP", true}, {"x/y.Zip", true},      {"C:\\sets\\deck.zIp", true},
        {"a.zip.dvp", false},  {"zip", false},          {"a.zipx", false},      {"dir.zip/file", false},
        {"dir.zip\\file", false}, {"", false},          {"a.", false},          {"a_zip", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsZipPath(QString::fromUtf8(c.path)), c.zip) << c.path;
}

} // namespace
