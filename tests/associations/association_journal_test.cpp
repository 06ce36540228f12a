/*
 * Tests the association journal, a JSON file of saved registry values, from its text format up to
 * the operations that depend on it. The first test parses strings in memory; the others work on
 * the journal's path on disk and run load, save, apply, restore, undo and recovery against it.
 * Result codes alone are not enough for refused operations, so the tests also compare file bytes
 * before and after.
 */
#include "tests/associations/association_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTest>

#include "platform/process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace association_test;

namespace {

// The reader's single code for a journal it refuses, whether the cause is syntax, version, a bad
// member or size.
const HRESULT kInvalid = association_codes::kInvalidData;

// A file that cannot be opened looks the same as an empty one, so the result is useful only when
// compared with known content.
QByteArray readJournalFile()
{
    QFile file(associationJournalPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeJournalFile(const QByteArray& bytes)
{
    glimra_test::writeFile(associationJournalPath(), bytes);
}

// The fields are in the order keyExists, present, type and data.
ShellexValue stringValue(const QString& text)
{
    return {true, true, reg::REG_SZ, reg::encodeString(text)};
}

// The two names differ only in case and must stay separate entries. One holds a value, the other
// records a key that exists without a value, and pending is left empty.
AssociationJournal sampleJournal()
{
    AssociationJournal journal;
    journal.originals.insert(QStringLiteral(".md"), stringValue(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}")));
    journal.originals.insert(QStringLiteral(".MD"), ShellexValue {true, false, 0, QByteArray()});
    journal.undo.insert(QStringLiteral(".md"), stringValue(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}")));
    journal.undoBatch = QStringLiteral("0b7a4c2e-9d41-4a57-8a8e-3f2a1c5d6e7f");
    return journal;
}

// A complete journal in which the originals are the part that varies, so a refusal can be traced
// to them.
QByteArray journalText(const QByteArray& originals, const QByteArray& extra = QByteArray())
{
    return "{\"originals\":" + originals + ",\"pending\":{},\"undo\":{}" + extra + ",\"version\":1}";
}

TEST(AssociationJournalTest, FormatRulesOfTheReader)
{
    const QByteArray value = "{\"data\":\"\",\"keyExists\":true,\"present\":false,\"type\":0}";
    // An empty object argument selects the default value above, for the cases where only the name
    // matters.
    auto one = [&](const QByteArray& name, const QByteArray& object = QByteArray()) {
        return journalText("{\"" + name + "\":" + (object.isEmpty() ? value : object) + "}");
    };
    // The cap counts decoded bytes. 65536 and 65537 bytes both encode to 87384 base64 characters,
    // so the length of the text could not tell these two apart.
    const QByteArray big = QByteArray(65537, 'x').toBase64();
    const QByteArray max = QByteArray(65536, 'x').toBase64();
    struct Case {
        const char* name;
        QByteArray text;
        HRESULT expected;
    };
    // Most rows change one thing in an otherwise valid journal. Types run from 0 to 4294967295, so
    // -1 and 4294967296 are refused. An unknown member such as "more" is accepted. The four
    // backslashes in the source are two in the JSON and one in the decoded name, and "QUI="
    // decodes to the two bytes "AB", which are refused without their padding.
    const std::vector<Case> cases = {
        {"valid", one(".md"), S_OK},
        {"members in any order", "{\"version\":1,\"undo\":{},\"pending\":{},\"originals\":{},\"more\":[]}", S_OK},
        {"version 2", "{\"originals\":{},\"pending\":{},\"undo\":{},\"version\":2}", kInvalid},
        {"no version", "{\"originals\":{},\"pending\":{},\"undo\":{}}", kInvalid},
        {"no pending", "{\"originals\":{},\"undo\":{},\"version\":1}", kInvalid},
        {"not an object", "[1]", kInvalid},
        {"not JSON", "version 1", kInvalid},
        {"dotted name", one(".tar.gz"), kInvalid},
        {"lone period", one("."), kInvalid},
        {"no period", one("md"), kInvalid},
        {"period and space", one(". "), kInvalid},
        {"backslash", one(".a\\\\b"), kInvalid},
        {"type -1", one(".md", "{\"data\":\"\",\"keyExists\":true,\"present\":false,\"type\":-1}"), kInvalid},
        {"type 2^32", one(".md", "{\"data\":\"\",\"keyExists\":true,\"present\":false,\"type\":4294967296}"), kInvalid},
        {"type 2^32-1", one(".md", "{\"data\":\"\",\"keyExists\":true,\"present\":false,\"type\":4294967295}"), S_OK},
        {"type as text", one(".md", "{\"data\":\"\",\"keyExists\":true,\"present\":false,\"type\":\"1\"}"), kInvalid},
        {"keyExists as number", one(".md", "{\"data\":\"\",\"keyExists\":1,\"present\":false,\"type\":0}"), kInvalid},
        {"data missing", one(".md", "{\"keyExists\":true,\"present\":false,\"type\":0}"), kInvalid},
        {"data without padding", one(".md", "{\"data\":\"QUI\",\"keyExists\":true,\"present\":true,\"type\":3}"), kInvalid},
        {"data with padding", one(".md", "{\"data\":\"QUI=\",\"keyExists\":true,\"present\":true,\"type\":3}"), S_OK},
        {"data with a line break", one(".md", "{\"data\":\"QU\\nI=\",\"keyExists\":true,\"present\":true,\"type\":3}"), kInvalid},
        {"data of 65537 bytes", one(".md", "{\"data\":\"" + big + "\",\"keyExists\":true,\"present\":true,\"type\":3}"), kInvalid},
        {"data of 65536 bytes", one(".md", "{\"data\":\"" + max + "\",\"keyExists\":true,\"present\":true,\"type\":3}"), S_OK},
        {"value not an object", one(".md", "7"), kInvalid},
    };
    for (const Case& c : cases) {
        // Puts the row's name into the failure message, as all rows share one expectation line.
        SCOPED_TRACE(c.name);
        AssociationJournal journal;
        EXPECT_EQ(parseAssociationJournal(c.text, &journal), c.expected);
    }

    AssociationJournal both;
    // Names that differ only in case are two entries, not a duplicate. This text has no undoBatch,
    // so the member is optional and reads as empty.
    ASSERT_EQ(parseAssociationJournal(journalText("{\".MD\":" + value + ",\".md\":" + value + "}"), &both), S_OK);
    EXPECT_EQ(both.originals.size(), 2);
    EXPECT_TRUE(both.undoBatch.isEmpty());
}

// Needs a start without a journal file. Its absence counts as success with an empty journal, and
// neither loading nor recovery may create the file as a side effect.
TEST(AssociationJournalTest, NoFileLoadsEmptyAndCreatesNothing)
{
    AssociationJournal journal;
    EXPECT_EQ(loadAssociationJournal(&journal), S_OK);
    EXPECT_TRUE(journal.originals.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(associationJournalPath()));
    EXPECT_EQ(recoverAssociationJournal(), S_OK);
    EXPECT_FALSE(QFileInfo::exists(associationJournalPath()));
    EXPECT_FALSE(canUndoAssociationChange());
}

TEST(AssociationJournalTest, WriterIsCompactOrderedAndRewritesByteForByte)
{
    QDir().mkpath(QFileInfo(associationJournalPath()).absolutePath());
    ASSERT_EQ(saveAssociationJournal(sampleJournal()), S_OK);
    const QByteArray first = readJournalFile();
    // Names are ordered by character code, so ".MD" comes before ".md". The members are in
    // alphabetical order too: originals, pending, undo, undoBatch, version.
    EXPECT_TRUE(first.startsWith("{\"originals\":{\".MD\":{\"data\":\"\",\"keyExists\":true,\"present\":false,\"type\":0},"));
    EXPECT_TRUE(first.endsWith(",\"undoBatch\":\"0b7a4c2e-9d41-4a57-8a8e-3f2a1c5d6e7f\",\"version\":1}"));
    EXPECT_TRUE(first.contains("\"pending\":{},\"undo\":{\".md\":"));
    EXPECT_FALSE(first.contains(' '));

    AssociationJournal loaded;
    ASSERT_EQ(loadAssociationJournal(&loaded), S_OK);
    EXPECT_EQ(loaded.originals, sampleJournal().originals);
    EXPECT_EQ(loaded.undoBatch, sampleJournal().undoBatch);
    // The journal holds registry values, private like the hive files: also
    // when an earlier version left it readable and whatever the umask.
    ASSERT_TRUE(QFile::setPermissions(associationJournalPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Under this mask a file created with mode 0666 would end up as 0644, so the 0600 expected
    // below has to come from the save itself.
    const mode_t previous = ::umask(022);
    ASSERT_EQ(saveAssociationJournal(loaded), S_OK);
    ::umask(previous);
    // Saving what was loaded must give the same bytes. This also covers the pending and undo
    // entries, which the field comparisons above leave out.
    EXPECT_EQ(readJournalFile(), first);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(associationJournalPath()).constData(), &st), 0);
    // The mask drops the file type bits and keeps only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AssociationJournalTest, SizeLimitsOfReaderAndWriter)
{
    QDir().mkpath(QFileInfo(associationJournalPath()).absolutePath());
    const QByteArray valid = journalText("{}");
    // The padding brings the file to exactly the limit, which is still accepted; the second write
    // is one byte longer and is refused. This fixes the limit as inclusive.
    const qint64 limit = association_journal_limits::kMaxFileBytes;
    // JSON allows white space after the object, so a valid journal can be padded to any size.
    writeJournalFile(valid + QByteArray(limit - valid.size(), ' '));
    AssociationJournal journal;
    EXPECT_EQ(loadAssociationJournal(&journal), S_OK);
    writeJournalFile(valid + QByteArray(limit - valid.size() + 1, ' '));
    EXPECT_EQ(loadAssociationJournal(&journal), kInvalid);

    // A journal too large to save leaves the previous file as it was.
    ASSERT_EQ(saveAssociationJournal(sampleJournal()), S_OK);
    const QByteArray before = readJournalFile();
    AssociationJournal huge;
    // Each value is exactly at the 65536-byte cap and fine by itself, so it is the total that is
    // refused. Encoded, the 80 values come to 80 * 87384 = 6990720 characters.
    for (int i = 0; i < 80; ++i)
        huge.originals.insert(QStringLiteral(".e%1").arg(i), ShellexValue {true, true, 3, QByteArray(65536, 'z')});
    // The writer has its own code for an oversized journal, unlike the reader, which calls such a
    // file invalid.
    EXPECT_EQ(saveAssociationJournal(huge), association_codes::kNotWritable);
    EXPECT_EQ(readJournalFile(), before);
}

TEST(AssociationJournalTest, TruncatedJournalIsRefusedEverywhereAndLeftAlone)
{
    const HandlerFolder handler = installedHandler();
    selectPreviewer(QStringLiteral(".md"), productClsid());
    QDir().mkpath(QFileInfo(associationJournalPath()).absolutePath());
    AssociationJournal journal;
    journal.originals.insert(QStringLiteral(".md"), stringValue(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}")));
    journal.undo = journal.originals;
    // With this, originals, undo, pending and undoBatch all have content, so the cuts below fall
    // inside every kind of member.
    journal.pending.insert(QStringLiteral(".md"), ShellexValue());
    journal.undoBatch = QStringLiteral("0b7a4c2e-9d41-4a57-8a8e-3f2a1c5d6e7f");
    const QByteArray full = serializeAssociationJournal(journal);
    // Taken after the setup above and before the loop, so a later difference can only come from
    // the calls in the loop.
    const QByteArray hive = [] {
        QFile file(reg::hiveFilePath(reg::Hive::CurrentUser));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    AssociationState unassociated;
    unassociated.extension = QStringLiteral(".pdf");
    unassociated.status = Unassociated;

    // Runs from an empty file to one that lacks only the closing brace. Size 0 matters as well: an
    // existing but empty journal is refused, whereas a missing one loads as empty.
    for (int size = 0; size < full.size(); ++size) {
        SCOPED_TRACE(size);
        const QByteArray torn = full.left(size);
        writeJournalFile(torn);
        AssociationJournal loaded;
        EXPECT_EQ(loadAssociationJournal(&loaded), kInvalid);
        // Every operation from here on must report the damaged journal and change nothing, neither
        // the journal nor the hive, which are compared at the end of each pass.
        EXPECT_EQ(applyPreviewAssociations({unassociated}, handler.dll, QString()).code, kInvalid);
        EXPECT_EQ(restorePreviewAssociations(All, QStringList()).code, kInvalid);
        EXPECT_EQ(undoLastAssociationChange().code, kInvalid);
        EXPECT_EQ(recoverAssociationJournal(), kInvalid);
        EXPECT_EQ(registerAllFormatsWithJournal(handler.dll), kInvalid);
        // This one returns a bool and has no way to report the damage, so a journal that cannot be
        // read must mean that there is nothing to undo.
        EXPECT_FALSE(canUndoAssociationChange());
        // An ASSERT, because once the file has been changed the remaining sizes would only repeat
        // the failure.
        ASSERT_EQ(readJournalFile(), torn);
        QFile hiveFile(reg::hiveFilePath(reg::Hive::CurrentUser));
        ASSERT_TRUE(hiveFile.open(QIODevice::ReadOnly));
        ASSERT_EQ(hiveFile.readAll(), hive);
    }
    // Hidden files are listed too, so a lock or temporary file left behind by a refused call would
    // show up here.
    EXPECT_EQ(QDir(QFileInfo(associationJournalPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("preview-associations.json")});
}

TEST(AssociationJournalTest, LiveLockIsBusyAndADeadOwnersLockIsTaken)
{
    QDir().mkpath(QFileInfo(associationJournalPath()).absolutePath());
    {
        // Held only inside this block: its destructor releases the lock, and the second half needs
        // the path free to plant its own lock file. tryLock(0) does not wait.
        QLockFile held(associationJournalLockPath());
        ASSERT_TRUE(held.tryLock(0));
        AssociationState state;
        state.extension = QStringLiteral(".md");
        state.status = Unassociated;
        // The dll path is empty, yet the answer is the lock code, so a busy lock takes precedence
        // over the arguments.
        EXPECT_EQ(applyPreviewAssociations({state}, QString(), QString()).code, association_codes::kLockBusy);
        EXPECT_EQ(undoLastAssociationChange().code, association_codes::kLockBusy);
        // Comes before the recovery check because recovery can return S_OK when there is no
        // journal file, as NoFileLoadsEmptyAndCreatesNothing shows.
        saveAssociationJournal(AssociationJournal());
        EXPECT_EQ(recoverAssociationJournal(), association_codes::kLockBusy);
    }
    // A lock file left by a process that has ended.
    platform::ProcessId deadPid = 0;
    // The command ends at once and leaves a real process id that no longer has an owner.
    ASSERT_TRUE(platform::startDetached(QStringLiteral("true"), QStringList(), &deadPid));
    // A detached start returns while the process may still be running, so the test waits up to 10
    // seconds for its end; a live id would make the lock valid.
    ASSERT_TRUE(QTest::qWaitFor([deadPid] { return !platform::isProcessAlive(deadPid); }, 10000));
    // QLockFile reads the process id, the application name and the host name, one per line. The
    // host must be this machine, because the id of a process on another host cannot be checked for
    // life.
    glimra_test::writeFile(associationJournalLockPath(),
                           QByteArray::number(static_cast<qlonglong>(deadPid)) + "\nGlimraSettings\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_EQ(recoverAssociationJournal(), S_OK);
    // Succeeds only if the recovery before it took over the stale lock and released it again.
    EXPECT_EQ(undoLastAssociationChange().code, S_OK);
}

} // namespace
