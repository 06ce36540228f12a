/*
 * Puts a DOCX HTML builder into the shared slot whose results come from a function the test
 * supplies. Builder's constructor installs a FakeBuilder, which reports every build back to the
 * Builder and then runs that function. The FakeBuilder keeps a plain pointer to its Builder, so no
 * build may still be running when the Builder goes away.
 */
#include "tests/office/docx_html_fakes.h"

#include "office/docx_html_slots.h"

#include <QRegularExpression>

#include <memory>

namespace docx_html_fakes {

QString pageTemplate()
{
    return QStringLiteral("<html><body style=\"margin:0;\">%1</body></html>");
}

namespace {

class FakeBuilder : public docx_html_services::DocxHtmlBuilder {
public:
    FakeBuilder(Builder* counter, std::function<bool(DocxHtmlResult*, QString*)> fill)
        : counter_(counter), fill_(std::move(fill))
    {
    }

    bool buildDocxHtml(const ZipPackage&, DocxHtmlResult* result, QString* error) const override
    {
        // Recorded before fill_ runs, since fill_ may change the result and with it the flag the
        // caller set.
        counter_->recordBuild(result->inlineFloatingObjects);
        return fill_(result, error);
    }
    QString adaptDocxHtmlToPalette(const QString& html) const override
    {
        // The extra paragraph is a mark by which a test can tell that the HTML went through the
        // palette step.
        return html + QStringLiteral("<p>adapted</p>");
    }
    QString docxPageHtml(const QString& block) const override { return pageTemplate().arg(block); }
    QString docxHtmlDocumentTemplate() const override { return pageTemplate(); }
    bool isBlankHtml(const QString& html) const override
    {
        // Pictures and tables count as content even without text. Otherwise tags and &nbsp; are
        // stripped first, so "<p>&nbsp;</p>" is blank.
        return !html.contains(QLatin1String("<img")) && !html.contains(QLatin1String("<table"))
            && QString(html).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(QStringLiteral("&nbsp;"))
                   .trimmed()
                   .isEmpty();
    }

private:
    Builder* counter_;
    std::function<bool(DocxHtmlResult*, QString*)> fill_;
};

} // namespace

Builder::Builder(std::function<bool(DocxHtmlResult*, QString*)> fill)
{
    docx_html_services::docxHtmlBuilder().install(std::make_shared<const FakeBuilder>(this, std::move(fill)));
}

Builder::~Builder()
{
    // Empties the slot and does not bring back an earlier builder, so the lifetimes of two
    // Builders should not overlap.
    docx_html_services::docxHtmlBuilder().install(nullptr);
}

void Builder::recordBuild(bool inlineFloatingObjects)
{
    ++builds_;
    sawInline_ = inlineFloatingObjects;
}

QString pictureBlock(DocxHtmlResult* result, const QString& name, int height, const QColor& color, int width)
{
    QImage image(width, std::max(height, 1), QImage::Format_ARGB32);
    image.fill(color);
    const QString key = QStringLiteral("docx-image:") + name;
    result->images[key] = image;
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">").arg(key).arg(width).arg(height);
}

} // namespace docx_html_fakes
