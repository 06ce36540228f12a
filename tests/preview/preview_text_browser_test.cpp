// What the text view loads by itself: pictures and style sheets from bounded
// regular local files only.

#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"
#include "tests/support/image_bytes.h"

#include "preview/preview_text_browser.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

// The sides differ on purpose: 6 by 4 comes back from describe() as "picture 6x4", so a swapped or
// rescaled picture would not match.
QByteArray pngBytes()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A watchdog: opens the FIFO as a writer after a while and closes it again,
// so a reader that wrongly blocked on it comes back (late) instead of hanging
// the test. A test that never blocked ends it at once.
class FifoUnblocker {
public:
    // The path is encoded and copied into the lambda, so the thread never touches the caller's
    // QString. It starts inside the initializer list and uses the mutex, condition and flag at
    // once.
    explicit FifoUnblocker(const QString& path)
        : thread_([this, native = QFile::encodeName(path)] {
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate is tested before sleeping, so a destructor that ran first is still
            // noticed. False means 1500 ms passed without finished_. That is longer than the 1000
            // ms the tests allow, so a read that blocks soon after the start still fails its
            // timing check.
            if (done_.wait_for(lock, std::chrono::milliseconds(1500), [this] { return finished_; }))
                return;
            // On Linux, opening a FIFO for both reading and writing does not wait for a peer, so
            // the watchdog cannot block here itself. The close that follows gives a released
            // reader its end of file.
            const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }
    ~FifoUnblocker()
    {
        {
            // Setting the flag under the mutex keeps the change from slipping in between the
            // thread's predicate check and its sleep, where the notification would be lost.
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        // Destroying a std::thread that is still joinable ends the process, and the thread uses
        // the other members, so it has to finish before they go.
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Must stay the last member: members are built in declaration order, and the thread uses the
    // three above as soon as it starts.
    std::thread thread_;
};

// What a loaded resource came to: Qt's document turns picture bytes into a pixmap.
QString describe(const QVariant& value)
{
    if (value.userType() == QMetaType::QPixmap) {
        const QSize size = value.value<QPixmap>().size();
        return QStringLiteral("picture %1x%2").arg(size.width()).arg(size.height());
    }
    if (value.userType() == QMetaType::QImage) {
        const QImage image = value.value<QImage>();
        // Widening to 64 bits matters because a declared 1,000,000 x 1,000,000 would overflow int.
        // The limit is 16,777,216 pixels, so 4096 x 4096 is just within it.
        const bool within = image.width() * qint64(image.height()) <= 16 * 1024 * 1024;
        return QStringLiteral("bounded %1 pixels").arg(within ? "within" : "over");
    }
    // A style sheet comes back as its own text. An invalid value converts to an empty array, which
    // is how a refused load ends up as "nothing".
    const QByteArray bytes = value.toByteArray();
    return bytes.isEmpty() ? QStringLiteral("nothing") : QString::fromUtf8(bytes);
}

class PreviewTextBrowserTest : public PreviewTest {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        fifo = dir + QStringLiteral("/pipe.png");
        // mkfifo fails if the name already exists. A fatal failure in SetUp keeps the test body
        // from running without its pipe.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        picture = fixture(QStringLiteral("picture.png"), pngBytes());
        huge = dir + QStringLiteral("/huge.png");
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sparse: no disk space, but larger than any resource the view loads.
        ASSERT_TRUE(file.resize(PreviewTextBrowser::kMaxResourceBytes + 1));
    }

    QString fifo;
    QString picture;
    QString huge;
};

} // namespace

TEST_F(PreviewTextBrowserTest, LoadsOnlyBoundedRegularLocalFiles)
{
    PreviewWidget w;
    QTextDocument* document = P::textBrowser(w)->document();
    // The trailing slash makes dir the folder that relative names resolve against. Without it the
    // last part of dir would be replaced, and "picture.png" would be looked up one level too high.
    document->setBaseUrl(QUrl::fromLocalFile(dir + QLatin1Char('/')));
    const QByteArray png = pngBytes();
    const QString sheet = fixture(QStringLiteral("page.css"), "p { color: red; }");
    const QString page = fixture(QStringLiteral("other.html"), "<p>other page</p>");
    // A file of a few hundred bytes that asks for 10^12 pixels: the cap on file size cannot catch
    // it, only a bound on the picture's size can.
    const QString hugeSvg = fixture(QStringLiteral("huge.svg"),
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='1000000' height='1000000' "
                                    "viewBox='0 0 10 10'><rect width='10' height='10' fill='red'/></svg>");
    // 65,500 x 65,500 is about 4.29 billion pixels, while the real picture is 32 x 32, so this
    // file too stays small in bytes.
    const QString hugeJpeg = fixture(QStringLiteral("huge.jpg"),
                                     glimra_test::withDeclaredSize(glimra_test::jpegBytes(QSize(32, 32), true), 65500, 65500));

    const struct {
        const char* name;
        int type;
        QUrl url;
        const char* expected;
    } cases[] = {
        {"picture", QTextDocument::ImageResource, QUrl::fromLocalFile(picture), "picture 6x4"},
        {"relative picture", QTextDocument::ImageResource, QUrl(QStringLiteral("picture.png")), "picture 6x4"},
        {"style sheet", QTextDocument::StyleSheetResource, QUrl::fromLocalFile(sheet), "p { color: red; }"},
        {"data URI", QTextDocument::ImageResource,
         QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())), "picture 6x4"},
        {"FIFO", QTextDocument::ImageResource, QUrl::fromLocalFile(fifo), "nothing"},
        {"device", QTextDocument::ImageResource, QUrl::fromLocalFile(QStringLiteral("/dev/zero")), "nothing"},
        {"folder", QTextDocument::ImageResource, QUrl::fromLocalFile(dir), "nothing"},
        {"over the size cap", QTextDocument::ImageResource, QUrl::fromLocalFile(huge), "nothing"},
        {"missing", QTextDocument::ImageResource, QUrl::fromLocalFile(dir + QStringLiteral("/none.png")), "nothing"},
        {"web", QTextDocument::ImageResource, QUrl(QStringLiteral("http://127.0.0.1:9/p.png")), "nothing"},
        {"Qt resource", QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:/preview/icons/search-dark.svg")),
         "nothing"},
        {"a page to follow", QTextDocument::HtmlResource, QUrl::fromLocalFile(page), "nothing"},
        // Pictures whose headers declare more than a picture may hold: Qt's
        // document would decode them whole.
        {"vector declaring a huge size", QTextDocument::ImageResource, QUrl::fromLocalFile(hugeSvg), "bounded within pixels"},
        {"progressive JPEG declaring 65,500 x 65,500", QTextDocument::ImageResource, QUrl::fromLocalFile(hugeJpeg),
         "nothing"},
    };
    // Started before the first case, so it covers the whole table, and its destructor waits for
    // the thread at the end of the test.
    FifoUnblocker unblocker(fifo);
    for (const auto& c : cases) {
        QElapsedTimer timer;
        timer.start();
        // With nothing cached for the URL, resource() loads during the call, so the timer covers
        // the load itself.
        const QVariant value = document->resource(c.type, c.url);
        EXPECT_LT(timer.elapsed(), 1000) << c.name;
        EXPECT_EQ(describe(value), QLatin1String(c.expected)) << c.name;
    }

    // Links never load into the view.
    P::textBrowser(w)->setHtml(QStringLiteral("<p>kept</p>"));
    // The other page's text is "other page", so if the view followed the link, "kept" would be
    // gone.
    P::textBrowser(w)->setSource(QUrl::fromLocalFile(page));
    EXPECT_EQ(P::textBrowser(w)->toPlainText(), QStringLiteral("kept"));
}

TEST_F(PreviewTextBrowserTest, MarkdownNamingAFifoAndADeviceAsPicturesFinishesPromptly)
{
    // Needed for the picture references to become real pictures: without it the tests get the
    // Markdown text back unrendered.
    stubs().realMarkdown = true;
    PreviewWidget w;
    w.resize(800, 600);
    w.show();
    w.setRequestDelay(0);
    // Names the pipe and the device in several ways: relative, absolute, as an HTML tag and as a
    // file URL. The relative names match the files SetUp made, and "end" comes last to show that
    // the page was rendered to its end.
    const QString markdown = fixture(QStringLiteral("pictures.md"),
                                     "# Pictures\n\n![pipe](pipe.png)\n\n![zero](/dev/zero)\n\n"
                                     "<img src=\"pipe.png\"> <img src=\"file:///dev/zero\">\n\n"
                                     "![huge](huge.png)\n\n![fine](picture.png)\n\nend\n");
    FifoUnblocker unblocker(fifo);
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    ASSERT_TRUE(showFile(w, markdown, &ok, 10000));
    EXPECT_TRUE(ok);
    // Painting lays the page out and asks for its pictures.
    P::textBrowser(w)->viewport()->repaint();
    // repaint() paints before it returns, so the time covers rendering, layout and the picture
    // loads that painting asks for.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(P::textBrowser(w)->toPlainText().contains(QStringLiteral("end")));
    // The good picture must still load from the same document after the refused ones.
    const QUrl fine = QUrl::fromLocalFile(picture);
    EXPECT_EQ(describe(P::textBrowser(w)->document()->resource(QTextDocument::ImageResource, fine)),
              QStringLiteral("picture 6x4"));
}
