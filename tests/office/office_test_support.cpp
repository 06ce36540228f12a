#include "tests/office/office_test_support.h"

#include "views/pdf_preview_widget.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace office_test {

QString writeSparse(const QString& name, const QByteArray& bytes, std::int64_t size)
{
    const QString path = writeTemp(name, bytes);
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.resize(size);
    return path;
}

QStringList sceneTexts(const PdfPreviewWidget& view)
{
    QStringList texts;
    for (const QGraphicsItem* item : view.scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            texts.append(text->toPlainText());
    }
    return texts;
}

ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
{
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    if (wasSet_)
        qputenv(name_.constData(), old_);
    else
        qunsetenv(name_.constData());
}

} // namespace office_test
