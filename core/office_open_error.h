#pragma once

#include <QString>

// Why an Office file cannot be opened, in words shared by every reader that
// refuses one (the Office renderer, the workbook reader, the legacy parser).
struct OfficeOpenError {
    enum Kind : int {
        UnsupportedFormat = 0,
        Damaged = 1,
        Encrypted = 2,
        LimitExceeded = 3,
        MissingPart = 4,
    };

    int kind = UnsupportedFormat;
    QString part;   // package part, stream or record; may be empty
    QString detail; // format name or parser message; may be empty
    QString limit;  // name of the safety limit that was hit; may be empty

    // Translated in the context "OfficeOpenError"; never fails.
    QString message() const;
};
