#include "layout/layout_cache.h"

#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"

#include <QDateTime>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <future>
#include <thread>

namespace {

using namespace docmodel;

QByteArray docxBytes(const QString& text, qint64 padTo = 0)
{
    const QByteArray document = QStringLiteral("<?xml version=\"1.0\"?><w:document xmlns:w=\"urn:w\"><w:body><w:p>"
                                               "<w:r><w:t>%1</w:t></w:r></w:p></w:body></w:document>")
                                    .arg(text)
                                    .toUtf8();
    const auto build = [&](int pad) {
        QVector<zip_fixture::Entry> entries {{"word/document.xml", document}};
        if (pad > 0)
            entries.append({"word/media/padding.bin", QByteArray(pad, 'x'), false});
        return zip_fixture::build(entries);
    };
    QByteArray bytes = build(0);
    if (padTo > 0) {
        // A stored entry grows the package byte for byte once its headers are there.
        const qint64 overhead = build(1).size() - 1;
        bytes = build(int(padTo - overhead));
    }
    return bytes;
}

QString writeDocx(const QString& name, const QByteArray& bytes)
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("cache")) + QLatin1Char('/') + name, bytes);
}

// A path builder that makes a one-paragraph document and counts its calls.
struct CountingBuilder {
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    DocxLayoutCache::PathBuilder builder() const
    {
        return [calls = calls](const QString&, Document* out, QString*) {
            ++*calls;
            Paragraph p;
            p.text = QStringLiteral("Hello");
            out->sections.emplace_back();
            out->mainStory.push_back(makeParagraphBlock(std::move(p)));
            return true;
        };
    }
};

// A copy of an installed font under a family name nobody has.
QByteArray renamedFont()
{
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray font = file.readAll();
    const QString from = QStringLiteral("DejaVu Sans");
    const QString to = QStringLiteral("Glimra Tezt");
    font.replace(from.toLatin1(), to.toLatin1());
    QByteArray from16;
    QByteArray to16;
    for (int i = 0; i < from.size(); ++i) {
        from16 += '\0' + QByteArray(1, from.at(i).toLatin1());
        to16 += '\0' + QByteArray(1, to.at(i).toLatin1());
    }
    return font.replace(from16, to16);
}

TEST(LayoutCache, Sha256AndContentKey)
{
    EXPECT_EQ(sha256Hex("abc"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    const QString path = writeDocx(QStringLiteral("a.docx"), "abc");
    EXPECT_EQ(contentKey(path, "abc"), QFileInfo(path).canonicalFilePath() + QLatin1Char('\n') + sha256Hex("abc"));
}

TEST(LayoutCache, SecondLoadHitsAndOtherPathsOrKindsMiss)
{
    const QByteArray bytes = docxBytes(QStringLiteral("one"));
    const QString path = writeDocx(QStringLiteral("a.docx"), bytes);
    const QString copy = writeDocx(QStringLiteral("b.docx"), bytes);
    DocxLayoutCache cache;
    CountingBuilder counting;
    bool hit = true;
    QString error = QStringLiteral("stale");
    const auto first = cache.load(path, QStringLiteral("imported:1"), counting.builder(), &error, nullptr, &hit);
    ASSERT_TRUE(first);
    EXPECT_FALSE(hit);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(first->layout.pages.empty());
    const auto second = cache.load(path, QStringLiteral("imported:1"), counting.builder(), &error, nullptr, &hit);
    EXPECT_TRUE(hit);
    EXPECT_EQ(second, first);
    EXPECT_EQ(*counting.calls, 1);

    cache.load(copy, QStringLiteral("imported:1"), counting.builder(), nullptr, nullptr, &hit);
    EXPECT_FALSE(hit);
    cache.load(copy, QStringLiteral("imported:2"), counting.builder(), nullptr, nullptr, &hit);
    EXPECT_FALSE(hit);
    EXPECT_EQ(*counting.calls, 3);
    // Null error, hit and cancel pointers are accepted.
    EXPECT_TRUE(cache.load(copy, QStringLiteral("imported:2"), counting.builder(), nullptr, nullptr, nullptr));
}

TEST(LayoutCache, APartialLayoutIsReturnedButNeverKept)
{
    const QString path = writeDocx(QStringLiteral("a.docx"), docxBytes(QStringLiteral("one")));
    DocxLayoutCache cache;
    CountingBuilder counting;
    const DocxLayoutCache::Enough firstPage = [](const Document&, const PageLayout& laid) {
        return !laid.pages.empty();
    };
    bool hit = true;
    const auto partial =
        cache.load(path, QStringLiteral("docx"), counting.builder(), nullptr, nullptr, &hit, {}, firstPage);
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->layout.partial);
    EXPECT_FALSE(hit);
    const auto whole = cache.load(path, QStringLiteral("docx"), counting.builder(), nullptr, nullptr, &hit);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(whole->layout.partial);
    EXPECT_EQ(*counting.calls, 2);
    cache.load(path, QStringLiteral("docx"), counting.builder(), nullptr, nullptr, &hit);
    EXPECT_TRUE(hit);
}

TEST(LayoutCache, DocxAtThirtyTwoMebibytesIsBuiltLazily)
{
    for (const qint64 size : {DocxLayoutCache::kLazyDocxBytes - 1, DocxLayoutCache::kLazyDocxBytes}) {
        const QString path = writeDocx(QStringLiteral("big.docx"), docxBytes(QStringLiteral("big"), size));
        ASSERT_EQ(QFileInfo(path).size(), size);
        DocxLayoutCache cache;
        QString error;
        bool hit = true;
        const auto laid = cache.loadDocx(path, &error, nullptr, &hit);
        ASSERT_TRUE(laid) << error.toStdString();
        EXPECT_FALSE(hit);
        // Only the lazy build leaves the package open behind the document.
        EXPECT_EQ(bool(laid->document.sourceUnchanged), size == DocxLayoutCache::kLazyDocxBytes) << size;
        EXPECT_EQ(cache.loadDocx(path, &error, nullptr, &hit), laid);
        EXPECT_TRUE(hit) << size;
        QFile::remove(path);
    }
}

TEST(LayoutCache, InstallingAFontMissesAndTheFingerprintIsTheSameOnAWorker)
{
    const QString path = writeDocx(QStringLiteral("a.docx"), docxBytes(QStringLiteral("fonts")));
    DocxLayoutCache cache;
    bool hit = false;
    ASSERT_TRUE(cache.loadDocx(path, nullptr, nullptr, &hit));

    // The fingerprint is computed on the worker while the GUI thread lays out text.
    auto onWorker = std::async(std::launch::async, [] { return layoutFingerprint(); });
    for (int i = 0; i < 50; ++i) {
        QTextLayout layout(QStringLiteral("Text laid out on the GUI thread %1").arg(i));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
    EXPECT_EQ(onWorker.get(), layoutFingerprint());

    const QString before = layoutFingerprint();
    ASSERT_GE(QFontDatabase::addApplicationFontFromData(renamedFont()), 0);
    ASSERT_NE(layoutFingerprint(), before);
    EXPECT_TRUE(cache.loadDocx(path, nullptr, nullptr, &hit));
    EXPECT_FALSE(hit);
}

TEST(LayoutCache, ChangesDuringLayout)
{
    const QByteArray bytes = docxBytes(QStringLiteral("change"));

    // A font installed once while paginating: paginated again, stored under the new fonts.
    {
        const QString path = writeDocx(QStringLiteral("b.docx"), bytes);
        DocxLayoutCache cache;
        CountingBuilder counting;
        int finished = 0;
        const auto installFont = [&](int, const LaidPage&) {
            if (finished++ == 0)
                QFontDatabase::addApplicationFontFromData(renamedFont());
        };
        QString error;
        const auto laid = cache.load(path, QStringLiteral("docx"), counting.builder(), &error, nullptr, nullptr,
                                     installFont);
        ASSERT_TRUE(laid) << error.toStdString();
        EXPECT_EQ(finished, 1); // the second pagination gets no page callback
        bool hit = false;
        EXPECT_EQ(cache.load(path, QStringLiteral("docx"), counting.builder(), &error, nullptr, &hit), laid);
        EXPECT_TRUE(hit);
        EXPECT_EQ(*counting.calls, 1);
    }
    // Unreadable files and empty builders empty the cache.
    {
        const QString path = writeDocx(QStringLiteral("c.docx"), bytes);
        DocxLayoutCache cache;
        CountingBuilder counting;
        ASSERT_TRUE(cache.load(path, QStringLiteral("docx"), counting.builder(), nullptr, nullptr, nullptr));
        QString error;
        EXPECT_FALSE(cache.load(path, QStringLiteral("docx"), {}, &error, nullptr, nullptr));
        EXPECT_TRUE(error.isEmpty());
        bool hit = true;
        ASSERT_TRUE(cache.load(path, QStringLiteral("docx"), counting.builder(), nullptr, nullptr, &hit));
        EXPECT_FALSE(hit);
        EXPECT_FALSE(cache.load(path + QStringLiteral(".missing"), QStringLiteral("docx"), counting.builder(), &error,
                                nullptr, nullptr));
        EXPECT_FALSE(error.isEmpty());
        const auto failing = [](const QString&, Document*, QString* message) {
            *message = QStringLiteral("builder says no");
            return false;
        };
        EXPECT_FALSE(cache.load(path, QStringLiteral("docx"), failing, &error, nullptr, nullptr));
        EXPECT_EQ(error, QStringLiteral("builder says no"));
    }
}

// What happens to the file while it is paginated: only new content is a change.
TEST(LayoutCache, OnlyNewContentDuringLayoutIsAChange)
{
    const QByteArray bytes = docxBytes(QStringLiteral("same"));
    const QString changed = QStringLiteral("The document or font settings changed during layout. Open the document again.");
    const struct {
        const char* name;
        std::function<void(const QString& path)> change;
        bool changed;
    } cases[] = {
        {"touched", [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
         }, false},
         {"permissions changed", [](const QString& path) {
             ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ReadGroup));
         }, false},
        {"the same bytes written again", [&bytes](const QString& path) {
             QTest::qWait(10); // a later modification time on any file system
             glimra_test::writeFile(path, bytes);
         }, false},
        {"replaced by a copy", [&bytes](const QString& path) {
             const QString copy = glimra_test::writeFile(path + QStringLiteral(".new"), bytes);
             ASSERT_TRUE(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0);
         }, false},
        {"other bytes", [](const QString& path) { glimra_test::writeFile(path, docxBytes(QStringLiteral("other"))); },
         true},
        {"removed", [](const QString& path) { QFile::remove(path); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeDocx(QStringLiteral("a.docx"), bytes);
        DocxLayoutCache cache;
        CountingBuilder counting;
        int finished = 0;
        const auto change = [&](int, const LaidPage&) {
            if (finished++ == 0)
                c.change(path);
        };
        QString error;
        const auto laid = cache.load(path, QStringLiteral("docx"), counting.builder(), &error, nullptr, nullptr, change);
        EXPECT_EQ(!laid, c.changed);
        EXPECT_EQ(error, c.changed ? changed : QString());
        // A refused layout leaves the cache empty; a kept one stays under the
        // content's key.
        glimra_test::writeFile(path, bytes);
        bool hit = !c.changed;
        EXPECT_TRUE(cache.load(path, QStringLiteral("docx"), counting.builder(), &error, nullptr, &hit));
        EXPECT_EQ(hit, !c.changed);
        EXPECT_EQ(*counting.calls, c.changed ? 2 : 1);
    }
}

TEST(LayoutCache, CancelledLoadsGiveUp)
{
    const QString path = writeDocx(QStringLiteral("a.docx"), docxBytes(QStringLiteral("cancel")));
    DocxLayoutCache cache;
    CountingBuilder counting;
    auto cancel = std::make_shared<std::atomic<bool>>(true);
    QString error = QStringLiteral("stale");
    EXPECT_FALSE(cache.load(path, QStringLiteral("docx"), counting.builder(), &error, cancel, nullptr));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(*counting.calls, 0);

    // A load waiting for the cache stops waiting once cancelled, while the first still holds it.
    std::promise<void> building;
    std::promise<void> release;
    auto releaseFuture = release.get_future().share();
    const auto slow = [&building, releaseFuture](const QString&, Document* out, QString*) {
        building.set_value();
        releaseFuture.wait();
        out->sections.emplace_back();
        return true;
    };
    auto first = std::async(std::launch::async, [&] {
        return cache.load(path, QStringLiteral("docx"), slow, nullptr, nullptr, nullptr);
    });
    building.get_future().wait();
    auto waiting = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> gaveUp {false};
    std::thread second([&] {
        EXPECT_FALSE(cache.load(path, QStringLiteral("docx"), counting.builder(), nullptr, waiting, nullptr));
        gaveUp = true;
    });
    waiting->store(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gaveUp.load(); }, 5000));
    release.set_value();
    second.join();
    EXPECT_TRUE(first.get());
    EXPECT_EQ(*counting.calls, 0);
}

} // namespace
