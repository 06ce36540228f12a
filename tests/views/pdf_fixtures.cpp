/*
 * Assembles complete PDF files as byte arrays for the tests. Objects are first given numbers and
 * then bodies, so that they can refer to each other in any direction; at the end they are joined
 * and the table of their offsets is written from the positions they really landed at. Bodies must
 * be set before that last step, which copies them as they stand. Further helpers put the bytes on
 * disk and have the qpdf program encrypt a file.
 */
#include "tests/views/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <functional>

namespace pdf_fixture {
namespace {

// Fixed notation, because PDF numbers have no exponent form: 72.4 becomes 72.400, and a rounding
// remnant such as 6e-15 becomes 0.000.
QByteArray num(double v)
{
    return QByteArray::number(v, 'f', 3);
}

// Gives one byte per character, so text outside Latin-1 does not survive.
QByteArray escape(const QString& text)
{
    QByteArray out;
    for (char c : text.toLatin1()) {
        // These three have a meaning inside a PDF string in parentheses. Left bare, an unmatched
        // one would end the string early or run it on.
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

QByteArray textString(const QString& text)
{
    // UTF-16BE with a byte-order mark, so titles may hold any character.
    QByteArray out = "<FEFF";
    // Goes by UTF-16 units, so a character outside the basic plane comes out as its surrogate
    // pair. "L0" becomes <FEFF004C0030>.
    for (QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + ">";
}

QByteArray zlibStream(const QByteArray& raw)
{
    // qCompress prefixes the zlib stream with a 4-byte length.
    return qCompress(raw, 9).mid(4);
}

// Collects numbered objects and writes them out as one file. Object n is kept at index n - 1,
// since PDF reserves number 0 for the head of the free list.
class Writer {
public:
    // Gives out a number before the body is known, which lets objects refer to each other in a
    // circle, as a page and its parent do.
    int reserve()
    {
        bodies_.push_back(QByteArray());
        return static_cast<int>(bodies_.size());
    }
    void set(int number, const QByteArray& body) { bodies_[number - 1] = body; }
    int add(const QByteArray& body)
    {
        const int n = reserve();
        set(n, body);
        return n;
    }
    static QByteArray ref(int number) { return QByteArray::number(number) + " 0 R"; }
    static QByteArray stream(const QByteArray& dict, const QByteArray& data)
    {
        // /Length counts the data alone, not the line break before endstream.
        return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
    }

    QByteArray finish(int root) const
    {
        // The second line is a comment of bytes above 127, the usual sign that the file holds
        // binary data.
        QByteArray out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
        std::vector<int> offsets;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            // Taken before the object is appended, so it points at the first digit of the object's
            // number.
            offsets.push_back(out.size());
            out += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
        }
        const int xref = out.size();
        // The count is one more than the number of bodies because entry 0, the free one, is listed
        // too.
        out += "xref\n0 " + QByteArray::number(static_cast<int>(bodies_.size() + 1)) + "\n0000000000 65535 f \n";
        // Readers find an entry by position, so each must be exactly 20 bytes: ten digits, a
        // blank, five digits, a blank, the letter, a blank and the line feed.
        for (int offset : offsets)
            out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(bodies_.size() + 1)) + " /Root " + ref(root)
            + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return out;
    }

private:
    std::vector<QByteArray> bodies_;
};

} // namespace

QByteArray build(const std::vector<Page>& pages, const std::vector<Outline>& outline)
{
    Writer w;
    const int catalog = w.reserve();
    const int pagesNode = w.reserve();
    const int font = w.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    std::vector<int> pageNumbers;
    // All pages get their numbers before any is written, so a link can point to a later page.
    for (size_t i = 0; i < pages.size(); ++i)
        pageNumbers.push_back(w.reserve());

    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        QByteArray content;
        QByteArray xobjects;
        for (size_t k = 0; k < page.images.size(); ++k) {
            const Image& image = page.images[k];
            QByteArray pixels(image.width * image.height, '\0');
            for (int p = 0; p < pixels.size(); ++p)
                pixels[p] = static_cast<char>((p * 37) & 0xFF);
            const QByteArray size = "/Width " + QByteArray::number(image.width) + " /Height "
                + QByteArray::number(image.height) + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode";
            QByteArray mask;
            if (image.softMask) {
                QByteArray alpha(image.width * image.height, '\0');
                // With a width of 8, columns 0 to 3 are transparent and 4 to 7 opaque. An odd
                // width of 5 hides two columns.
                for (int p = 0; p < alpha.size(); ++p)
                    alpha[p] = p % image.width < image.width / 2 ? '\0' : '\xFF';
                // The mask is added before the image because the image's dictionary has to name
                // its number.
                mask = " /SMask " + Writer::ref(w.add(Writer::stream("/Type /XObject /Subtype /Image " + size,
                                                                    zlibStream(alpha))));
            }
            const int imageNumber =
                w.add(Writer::stream("/Type /XObject /Subtype /Image " + size + mask, zlibStream(pixels)));
            const QByteArray name = "Im" + QByteArray::number(static_cast<int>(k));
            xobjects += "/" + name + " " + Writer::ref(imageNumber) + " ";
            const double turn = image.angle * M_PI / 180;
            const double c = std::cos(turn);
            const double s = std::sin(turn);
            // The saved state is restored by the Q below, so neither clip nor matrix reaches the
            // next image or the text.
            content += "q ";
            // The clip comes before the matrix, so it is measured in page points and does not turn
            // with the image.
            if (!image.clip.isEmpty()) {
                content += num(image.clip.x()) + " " + num(image.clip.y()) + " " + num(image.clip.width()) + " "
                    + num(image.clip.height()) + " re W n ";
            }
            // An image fills the unit square, which this matrix scales, turns and moves to (x, y).
            // At 90 degrees with w = 100 and h = 50 it starts 0 100 -50 0: the width runs up the
            // page and the height to the left.
            content += num(image.w * c) + " " + num(image.w * s) + " " + num(-image.h * s) + " " + num(image.h * c) + " "
                + num(image.x) + " " + num(image.y) + " cm /" + name + " Do Q\n";
        }
        // Text is written after the images and so lies on top of them. Each BT starts from a fresh
        // text matrix, which makes the position absolute.
        for (const Text& text : page.texts) {
            content += "BT /F1 " + num(text.size) + " Tf " + num(text.x) + " " + num(text.y) + " Td (" + escape(text.text)
                + ") Tj ET\n";
        }
        const int contents = w.add(Writer::stream(QByteArray(), content));
        QByteArray annots;
        for (const Link& link : page.links) {
            QByteArray body = "<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [" + num(link.x0) + " " + num(link.y0)
                + " " + num(link.x1) + " " + num(link.y1) + "]";
            // An address wins over a page. A page number out of range gives a link with no target
            // at all.
            if (!link.uri.isEmpty())
                body += " /A << /S /URI /URI (" + escape(link.uri) + ") >>";
            else if (link.destPage >= 0 && link.destPage < static_cast<int>(pageNumbers.size()))
                body += " /Dest [" + Writer::ref(pageNumbers[link.destPage]) + " /XYZ 0 792 0]";
            body += " >>";
            annots += Writer::ref(w.add(body)) + " ";
        }
        QByteArray resources = "<< /Font << /F1 " + Writer::ref(font) + " >>";
        if (!xobjects.isEmpty())
            resources += " /XObject << " + xobjects + ">>";
        resources += " >>";
        QByteArray body = "<< /Type /Page /Parent " + Writer::ref(pagesNode) + " /MediaBox [0 0 " + num(page.width) + " "
            + num(page.height) + "] /Resources " + resources + " /Contents " + Writer::ref(contents);
        if (!annots.isEmpty())
            body += " /Annots [" + annots + "]";
        w.set(pageNumbers[i], body + " >>");
    }

    QByteArray kids;
    for (int n : pageNumbers)
        kids += Writer::ref(n) + " ";
    w.set(pagesNode, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(static_cast<int>(pages.size())) + " >>");

    QByteArray catalogBody = "<< /Type /Catalog /Pages " + Writer::ref(pagesNode);
    if (!outline.empty()) {
        // Reserved first because the entries of the top level name it as their parent.
        const int root = w.reserve();
        // Returns {first, last, count} of one level written under `parent`.
        std::function<std::vector<int>(const std::vector<Outline>&, int)> level =
            [&](const std::vector<Outline>& items, int parent) {
                // Returns the object numbers of this level in order; callers use the first and the
                // last. They are all reserved before any body is written, since an entry names the
                // sibling after it.
                std::vector<int> numbers;
                for (size_t i = 0; i < items.size(); ++i)
                    numbers.push_back(w.reserve());
                for (size_t i = 0; i < items.size(); ++i) {
                    const Outline& item = items[i];
                    QByteArray body = "<< /Title " + textString(item.title) + " /Parent " + Writer::ref(parent);
                    if (i > 0)
                        body += " /Prev " + Writer::ref(numbers[i - 1]);
                    if (i + 1 < items.size())
                        body += " /Next " + Writer::ref(numbers[i + 1]);
                    if (item.page >= 0 && item.page < static_cast<int>(pageNumbers.size()))
                        body += " /Dest [" + Writer::ref(pageNumbers[item.page]) + " /XYZ 0 792 0]";
                    // An entry without children must skip this, as there would be no first or last
                    // number to name.
                    if (!item.children.empty()) {
                        const std::vector<int> children = level(item.children, numbers[i]);
                        body += " /First " + Writer::ref(children.front()) + " /Last " + Writer::ref(children.back())
                            + " /Count " + QByteArray::number(static_cast<int>(children.size()));
                    }
                    w.set(numbers[i], body + " >>");
                }
                return numbers;
            };
        const std::vector<int> top = level(outline, root);
        w.set(root, "<< /Type /Outlines /First " + Writer::ref(top.front()) + " /Last " + Writer::ref(top.back())
                        + " /Count " + QByteArray::number(static_cast<int>(top.size())) + " >>");
        catalogBody += " /Outlines " + Writer::ref(root);
    }
    // Set last, because the outline may still have added to the body.
    w.set(catalog, catalogBody + " >>");
    return w.finish(catalog);
}

QByteArray strokedLines(int count)
{
    QByteArray content = "1 J 60 w ";
    for (int i = 0; i < count; ++i) {
        // Corner to corner, a little turned each time: each line covers much of the page.
        const int shift = (i * 37) % 612;
        content += QByteArray::number(shift) + " 0 m " + QByteArray::number(612 - shift) + " 792 l S ";
    }
    Writer w;
    const int catalog = w.reserve();
    const int pagesNode = w.reserve();
    const int contents = w.add(Writer::stream("/Filter /FlateDecode", zlibStream(content)));
    const int page = w.add("<< /Type /Page /Parent " + Writer::ref(pagesNode) + " /MediaBox [0 0 612 792] /Contents "
                           + Writer::ref(contents) + " >>");
    w.set(pagesNode, "<< /Type /Pages /Kids [" + Writer::ref(page) + "] /Count 1 >>");
    w.set(catalog, "<< /Type /Catalog /Pages " + Writer::ref(pagesNode) + " >>");
    return w.finish(catalog);
}

QByteArray simplePages(const QStringList& texts)
{
    std::vector<Page> pages;
    for (const QString& text : texts) {
        Page page;
        // The baseline lies 72 pt below the top edge of a 792 pt page.
        page.texts.push_back(Text {72, 720, 12, text});
        pages.push_back(page);
    }
    return build(pages);
}

QString write(const QString& path, const QByteArray& bytes)
{
    // Opening a file does not create missing directories, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

bool encrypt(const QString& input, const QString& output, const QString& userPassword)
{
    QProcess qpdf;
    // The arguments go to the program as a list, without a shell, so paths and passwords need no
    // quoting.
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), userPassword, QStringLiteral("owner-secret"),
                                        QStringLiteral("256"), QStringLiteral("--"), input, output});
    // The wait fails if qpdf cannot be started or takes over 30 seconds. A crash or an exit code
    // other than 0 counts as failure too.
    return qpdf.waitForFinished(30000) && qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0;
}

} // namespace pdf_fixture
