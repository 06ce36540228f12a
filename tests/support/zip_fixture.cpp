/*
 * Writes ZIP archives field by field into memory, using zlib for compression and checksums. For
 * each entry, build() appends the local header and data to one buffer and the matching directory
 * record to another, then joins the two and adds the end record. Overrides on an entry can make
 * its headers disagree with the stored bytes. officePackage() uses build() to produce skeleton
 * documents.
 */
#include "tests/support/zip_fixture.h"

#include <zlib.h>

namespace zip_fixture {
namespace {

// Low byte first, as ZIP requires; put32 builds on this, so 0x04034b50 comes out as 50 4B 03 04.
void put16(QByteArray& out, std::uint32_t value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

QByteArray rawDeflate(const QByteArray& data)
{
    z_stream stream {};
    // Negative window bits drop the zlib header and trailer, because ZIP holds bare deflate data
    // and keeps its own checksum.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // The worst-case size leaves room for the single Z_FINISH call to complete without a loop;
    // total_out then trims the surplus.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

QByteArray build(const QVector<Entry>& entries)
{
    QByteArray out;
    QByteArray central;
    for (const Entry& entry : entries) {
        const QByteArray stored = entry.deflate ? rawDeflate(entry.data) : entry.data;
        const std::uint32_t crc =
            std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(entry.data.constData()), uInt(entry.data.size())));
        const std::uint32_t size =
            entry.declaredSize >= 0 ? std::uint32_t(entry.declaredSize) : std::uint32_t(entry.data.size());
        // The encryption flag sets only its bit; the data is written unchanged.
        const std::uint32_t flags = (entry.dataDescriptor ? 0x08u : 0u) | (entry.encryptedFlag ? 0x01u : 0u);
        // An override changes only the number written, while `deflate` still decides how the bytes
        // are stored.
        const std::uint32_t method =
            entry.methodOverride >= 0 ? std::uint32_t(entry.methodOverride) : entry.deflate ? 8u : 0u;
        // Read before the header is appended, since the directory must point at the header's first
        // byte. After a first entry with an 8-byte name, 39 stored bytes and no descriptor, the
        // next offset is 30 + 8 + 39 = 77.
        const std::uint32_t offset = std::uint32_t(out.size());

        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, flags);
        put16(out, method);
        put32(out, 0); // time and date
        // With a descriptor, the checksum and sizes are zero here and follow the data instead; the
        // directory record carries them either way.
        put32(out, entry.dataDescriptor ? 0u : crc);
        put32(out, entry.dataDescriptor ? 0u : std::uint32_t(stored.size()));
        put32(out, entry.dataDescriptor ? 0u : size);
        put16(out, std::uint32_t(entry.name.size()));
        put16(out, 0);
        out.append(entry.name);
        out.append(stored);
        if (entry.dataDescriptor) {
            put32(out, 0x08074b50);
            put32(out, crc);
            put32(out, std::uint32_t(stored.size()));
            put32(out, size);
        }

        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 20);
        put16(central, flags);
        put16(central, method);
        put32(central, 0);
        put32(central, crc);
        put32(central, std::uint32_t(stored.size()));
        put32(central, size);
        put16(central, std::uint32_t(entry.name.size()));
        put16(central, 0); // extra
        put16(central, 0); // comment
        put16(central, 0); // disk
        put16(central, 0); // internal attributes
        put32(central, entry.externalAttributes);
        put32(central, offset);
        central.append(entry.name);
    }
    const std::uint32_t centralOffset = std::uint32_t(out.size());
    out.append(central);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, std::uint32_t(entries.size()));
    put16(out, std::uint32_t(entries.size()));
    put32(out, std::uint32_t(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

QByteArray officePackage(const char* kind)
{
    const QByteArray k(kind);
    const QByteArray types = "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";
    if (k == "odt")
        return build({{"mimetype", "application/vnd.oasis.opendocument.text", false},
                      {"content.xml", "<office:document-content/>"}});
    if (k == "epub")
        return build({{"mimetype", "application/epub+zip", false}, {"META-INF/container.xml", "<container/>"}});
    // Kinds not matched by name, pptx among them, get the ppt/presentation.xml layout.
    const QByteArray folder = k == "docx" ? "word/" : k == "xlsx" ? "xl/" : "ppt/";
    const QByteArray main = k == "docx" ? "document.xml" : k == "xlsx" ? "workbook.xml" : "presentation.xml";
    return build({{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {folder + main, "<root/>"}});
}

} // namespace zip_fixture
