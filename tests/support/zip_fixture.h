#pragma once

#include <QByteArray>
#include <QVector>

#include <cstdint>

// Writes small ZIP packages byte by byte, so tests control every header field
// (data descriptors, flags, declared sizes) that a real producer might get wrong.
namespace zip_fixture {

struct Entry {
    QByteArray name;
    QByteArray data;
    bool deflate = true;
    bool dataDescriptor = false;  // sizes and CRC after the data (flag bit 3)
    bool encryptedFlag = false;   // flag bit 0, data left as is
    std::int64_t declaredSize = -1; // uncompressed size to claim; -1 = the real one
    std::uint32_t externalAttributes = 0;
    int methodOverride = -1;        // method number to claim; -1 = the real one
};

QByteArray build(const QVector<Entry>& entries);

// A minimal package of the given kind: "docx", "xlsx", "pptx", "odt", "epub".
QByteArray officePackage(const char* kind);

} // namespace zip_fixture
