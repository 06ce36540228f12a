#pragma once

#include <QString>
#include <QStringList>

namespace office_markdown {

// What a conversion to Markdown produces: the text, the folder holding the
// images it links to (may be empty) and the non-fatal problems found.
struct ConversionResult {
    QString markdown;
    QString assetDirectory;
    QStringList warnings;
};

} // namespace office_markdown
