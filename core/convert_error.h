#pragma once

#include <QString>

// Why a document cannot be read or converted: a fixed kind, the part it
// concerns, a detail text and the name of the limit that was exceeded.
struct ConvertError {
    enum class Kind : int {
        none = 0,
        unsupported = 1,
        malformed = 2,
        encrypted = 3,
        resourceLimit = 4,
        missingPart = 5,
        io = 6,
    };

    Kind kind = Kind::none;
    QString part;
    QString detail;
    QString limit;

    static ConvertError io(const QString& detail);
    static ConvertError resourceLimitExceeded(const QString& limit, const QString& detail,
                                              const QString& part = QString());

    bool isError() const { return kind != Kind::none; }
    // Stable machine-readable code: "none", "unsupported", ... "io".
    const char* kindName() const;
    // Translated sentence for people; empty for no error.
    QString message() const;

    // The one warning of a reader limit that cut content but let the rest show.
    static QString contentLimitWarning();
};
