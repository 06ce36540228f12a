/*
 * Checks when DocxLayoutCache::load answers from its stored layout and when it builds and
 * paginates anew. Most tests pass a CountingBuilder, whose counter tells a real build from a hit,
 * and read the hit flag beside it. The cases cover the format, partial layouts, fonts installed
 * before or during a load, failed builds, a source that changes, and cancelling. Fonts added here
 * stay registered in the process, so later tests run with them.
 */
#include "layout/layout_cache.h"

#include "tests/support/test_environment.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using namespace docmodel;

// A builder that makes a one-paragraph document and counts its calls.
struct CountingBuilder {
    // The counter is shared, so copies of the builder made by the cache count in the same place,
    // and a builder stays usable after its CountingBuilder is gone.
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    DocxLayoutCache::Builder builder() const
    {
        return [calls = calls](Document* out, QString*) {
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
    // Without this font the result is empty, and the test that checks the id returned for the
    // added font fails there.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray font = file.readAll();
    // Both names have 11 characters. An equal length matters because the tables of a font file are
    // found by offset, and a longer name would shift the ones behind it.
    const QString from = QStringLiteral("DejaVu Sans");
    const QString to = QStringLiteral("Glimra Tezt");
    font.replace(from.toLatin1(), to.toLatin1());
    QByteArray from16;
    QByteArray to16;
    for (int i = 0; i < from.size(); ++i) {
        // Font names are also stored as big-endian UTF-16, so a second pair of patterns puts a
        // zero byte before each letter: "De" becomes 00 44 00 65.
        from16 += '\0' + QByteArray(1, from.at(i).toLatin1());
        to16 += '\0' + QByteArray(1, to.at(i).toLatin1());
    }
    return font.replace(from16, to16);
}

TEST(LayoutCache, SecondLoadHitsAndAnotherFormatMisses)
{
    DocxLayoutCache cache;
    CountingBuilder counting;
    // The flag and the error start with the wrong values, so the checks below prove that load
    // writes them.
    bool hit = true;
    QString error = QStringLiteral("stale");
    const auto first = cache.load(DocumentFormat::Docx, counting.builder(), &error, nullptr, &hit);
    ASSERT_TRUE(first);
    EXPECT_FALSE(hit);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(first->layout.pages.empty());
    const auto second = cache.load(DocumentFormat::Docx, counting.builder(), &error, nullptr, &hit);
    EXPECT_TRUE(hit);
    // The hit hands out the very same object, not an equal copy.
    EXPECT_EQ(second, first);
    EXPECT_EQ(*counting.calls, 1);

    // The format belongs to what the cache compares: the same builder under Rtf is a miss and
    // raises the count to 2. The next Rtf load is a hit and leaves it there.
    cache.load(DocumentFormat::Rtf, counting.builder(), nullptr, nullptr, &hit);
    EXPECT_FALSE(hit);
    EXPECT_EQ(*counting.calls, 2);
    // Null error, hit and cancel pointers are accepted.
    EXPECT_TRUE(cache.load(DocumentFormat::Rtf, counting.builder(), nullptr, nullptr, nullptr));
    EXPECT_EQ(*counting.calls, 2);
}

TEST(LayoutCache, APartialLayoutIsReturnedButNeverKept)
{
    DocxLayoutCache cache;
    CountingBuilder counting;
    // Asked during pagination; true ends it. With this predicate the layout stops at its first
    // page and is marked partial, although the document has no second page.
    const DocxLayoutCache::Enough firstPage = [](const Document&, const PageLayout& laid) {
        return !laid.pages.empty();
    };
    bool hit = true;
    const auto partial = cache.load(DocumentFormat::Docx, counting.builder(), nullptr, nullptr, &hit, {}, firstPage);
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->layout.partial);
    EXPECT_FALSE(hit);
    // The partial result must not answer this load, so the model is built a second time. The whole
    // layout made here is what the third load finds.
    const auto whole = cache.load(DocumentFormat::Docx, counting.builder(), nullptr, nullptr, &hit);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(whole->layout.partial);
    EXPECT_EQ(*counting.calls, 2);
    cache.load(DocumentFormat::Docx, counting.builder(), nullptr, nullptr, &hit);
    EXPECT_TRUE(hit);
}

TEST(LayoutCache, InstallingAFontMissesAndTheFingerprintIsTheSameOnAWorker)
{
    DocxLayoutCache cache;
    CountingBuilder counting;
    bool hit = false;
    ASSERT_TRUE(cache.load(DocumentFormat::Docx, counting.builder(), nullptr, nullptr, &hit));

    // The fingerprint is computed on the worker while the GUI thread lays out text.
    auto onWorker = std::async(std::launch::async, [] { return layoutFingerprint(); });
    for (int i = 0; i < 50; ++i) {
        QTextLayout layout(QStringLiteral("Text laid out on the GUI thread %1").arg(i));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
    // The fingerprint must not depend on the thread that computes it, or a layout stored by a
    // worker would be missed from the GUI thread.
    EXPECT_EQ(onWorker.get(), layoutFingerprint());

    const QString before = layoutFingerprint();
    ASSERT_GE(QFontDatabase::addApplicationFontFromData(renamedFont()), 0);
    // A precondition of the check below: with an unchanged fingerprint, a miss would say nothing
    // about fonts.
    ASSERT_NE(layoutFingerprint(), before);
    EXPECT_TRUE(cache.load(DocumentFormat::Docx, counting.builder(), nullptr, nullptr, &hit));
    EXPECT_FALSE(hit);
    EXPECT_EQ(*counting.calls, 2);
}

TEST(LayoutCache, ChangesDuringLayout)
{
    // A font installed once while paginating: paginated again, stored under the new fonts.
    {
        DocxLayoutCache cache;
        CountingBuilder counting;
        int finished = 0;
        const auto installFont = [&](int, const LaidPage&) {
            // The counter limits the install to the first finished page, so the fonts hold still
            // for the second pagination.
            if (finished++ == 0)
                QFontDatabase::addApplicationFontFromData(renamedFont());
        };
        QString error;
        const auto laid = cache.load(DocumentFormat::Docx, counting.builder(), &error, nullptr, nullptr, installFont);
        ASSERT_TRUE(laid) << error.toStdString();
        EXPECT_EQ(finished, 1); // the second pagination gets no page callback
        bool hit = false;
        // A hit shows that the result was stored under the fonts as they are after the install.
        // The build count of 1 shows that the model was reused and just the pagination repeated.
        EXPECT_EQ(cache.load(DocumentFormat::Docx, counting.builder(), &error, nullptr, &hit), laid);
        EXPECT_TRUE(hit);
        EXPECT_EQ(*counting.calls, 1);
    }
    // Empty and failing builders empty the cache.
    {
        DocxLayoutCache cache;
        CountingBuilder counting;
        ASSERT_TRUE(cache.load(DocumentFormat::Odt, counting.builder(), nullptr, nullptr, nullptr));
        QString error;
        // An empty builder gives a null result without a message. It also drops the Odt layout
        // stored above, which the miss below proves.
        EXPECT_FALSE(cache.load(DocumentFormat::Docx, {}, &error, nullptr, nullptr));
        EXPECT_TRUE(error.isEmpty());
        bool hit = true;
        ASSERT_TRUE(cache.load(DocumentFormat::Odt, counting.builder(), nullptr, nullptr, &hit));
        EXPECT_FALSE(hit);
        const auto failing = [](Document*, QString* message) {
            *message = QStringLiteral("builder says no");
            return false;
        };
        // A failing builder has the same effect on the cache, but its own message reaches the
        // caller.
        EXPECT_FALSE(cache.load(DocumentFormat::Rtf, failing, &error, nullptr, nullptr));
        EXPECT_EQ(error, QStringLiteral("builder says no"));
        ASSERT_TRUE(cache.load(DocumentFormat::Odt, counting.builder(), nullptr, nullptr, &hit));
        EXPECT_FALSE(hit);
    }
    // A model read lazily whose package changed while it was laid out is
    // refused, and nothing is kept.
    {
        DocxLayoutCache cache;
        bool changed = false;
        const auto lazy = [&changed](Document* out, QString* message) {
            CountingBuilder().builder()(out, message);
            // The model carries its own check of the source. It reads the flag by reference, so
            // the change made by the page callback shows when the check is asked after that.
            out->sourceUnchanged = [&changed] { return !changed; };
            return true;
        };
        QString error;
        const auto change = [&changed](int, const LaidPage&) { changed = true; };
        EXPECT_FALSE(cache.load(DocumentFormat::Docx, lazy, &error, nullptr, nullptr, change));
        EXPECT_EQ(error,
                  QStringLiteral("The document or font settings changed during layout. Open the document again."));
        CountingBuilder counting;
        bool hit = true;
        EXPECT_TRUE(cache.load(DocumentFormat::Docx, counting.builder(), &error, nullptr, &hit));
        EXPECT_FALSE(hit);
    }
}

TEST(LayoutCache, CancelledLoadsGiveUp)
{
    DocxLayoutCache cache;
    CountingBuilder counting;
    auto cancel = std::make_shared<std::atomic<bool>>(true);
    QString error = QStringLiteral("stale");
    // The token is set before the call, so load returns null without running the builder, and
    // clears the old error text, as cancelling is not an error.
    EXPECT_FALSE(cache.load(DocumentFormat::Docx, counting.builder(), &error, cancel, nullptr));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(*counting.calls, 0);

    // A load waiting for the cache stops waiting once cancelled, while the first still holds it.
    std::promise<void> building;
    std::promise<void> release;
    // A shared future can be copied with the lambda that captures it; a plain future cannot.
    auto releaseFuture = release.get_future().share();
    const auto slow = [&building, releaseFuture](Document* out, QString*) {
        // Tells the test that the first load is inside its builder and so occupies the cache. The
        // builder then blocks until released.
        building.set_value();
        releaseFuture.wait();
        out->sections.emplace_back();
        return true;
    };
    auto first = std::async(std::launch::async, [&] {
        return cache.load(DocumentFormat::Docx, slow, nullptr, nullptr, nullptr);
    });
    // Without this wait the second load could reach the cache first and would have nothing to wait
    // for.
    building.get_future().wait();
    auto waiting = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> gaveUp {false};
    std::thread second([&] {
        EXPECT_FALSE(cache.load(DocumentFormat::Docx, counting.builder(), nullptr, waiting, nullptr));
        gaveUp = true;
    });
    // The second thread may not be waiting yet when this is set. Either order has to end with it
    // giving up.
    waiting->store(true);
    // Checked before the release, so the second load cannot have returned because the first one
    // finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gaveUp.load(); }, 5000));
    release.set_value();
    second.join();
    // The first load is unharmed by the other's cancelling, and a document with a section but no
    // blocks still gives a layout.
    EXPECT_TRUE(first.get());
    EXPECT_EQ(*counting.calls, 0);
}

} // namespace
