#pragma once

#include "docmodel/docx_html_shared.h"

#include <QString>

#include <functional>

// A stand-in for the DOCX HTML builder behind the Office renderer's slot,
// installed for a test's scope and removed afterwards.
namespace docx_html_fakes {

// The page template of the fakes: no margins, no styles of its own.
QString pageTemplate();

class Builder {
public:
    // `fill` makes the result of every build; inlineFloatingObjects as the
    // caller set it is recorded.
    explicit Builder(std::function<bool(DocxHtmlResult*, QString*)> fill);
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    int builds() const { return builds_; }
    bool sawInlineFloatingObjects() const { return sawInline_; }
    void recordBuild(bool inlineFloatingObjects);

private:
    int builds_ = 0;
    bool sawInline_ = false;
};

// A block of one picture `height` document units tall, registered as
// "docx-image:<name>" in `result` with that colour.
QString pictureBlock(DocxHtmlResult* result, const QString& name, int height, const QColor& color, int width = 200);

} // namespace docx_html_fakes
