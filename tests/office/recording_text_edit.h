#pragma once

#include <QStringList>
#include <QTextEdit>
#include <QUrl>
#include <QVariant>

// A text view that records the resources it was asked to load itself, that
// is the names its document did not have registered when it laid them out.
class RecordingTextEdit : public QTextEdit {
public:
    QStringList asked;

    QVariant loadResource(int type, const QUrl& name) override
    {
        asked.append(name.toString());
        return QTextEdit::loadResource(type, name);
    }
};
