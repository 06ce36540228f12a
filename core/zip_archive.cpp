/*
 * Opens ZIP packages through libzip, either over a shared file reader or over bytes in memory, and
 * hands out whole entries that passed every check. Opening builds a Handle that owns the libzip
 * archive; for files, libzip calls back into Handle::source for every byte it needs. Reading an
 * entry goes from name lookup to the directory's facts, the refusals, inflation in chunks, the
 * checksum and a last check that the file is unchanged. The public calls that open, read or list
 * take the mutex first, because the libzip archive and the source position are shared state.
 */
#include "core/zip_archive.h"

// libzip is used by this file alone; its <zip.h> must never meet minizip's.
#include <zip.h>
#include <zlib.h>

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

// Deflate cannot expand data by more than about 1032 to 1, so a declared size
// beyond that bound is a lie and is not reserved up front.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// Texts of the package reader, translated in its own context.
struct ZipTexts {
    Q_DECLARE_TR_FUNCTIONS(ZipArchive)
};

// A null error means the caller does not want the reason.
void setError(ConvertError* error, ConvertError value)
{
    if (error)
        *error = std::move(value);
}

ConvertError entryError(ConvertError::Kind kind, const QString& part, const QString& detail = QString())
{
    ConvertError error;
    error.kind = kind;
    error.part = part;
    error.detail = detail;
    return error;
}

// Reads `count` bytes at `offset` of the package file; the count on success, 0 on failure.
std::size_t zipReadCallback(SharedFileReader* file, std::uint64_t offset, void* buffer, std::size_t count)
{
    // A short read counts as a failure. The source never asks for 0 bytes, so 0 is unambiguous
    // here.
    return file->readAt(offset, buffer, count) ? count : 0;
}

// Why the directory alone rules an entry out: a folder, encrypted, of an
// unsupported method, empty or too large. False when it may be read.
bool refusesEntry(const ZipEntryStat& st, const QString& name, ConvertError* error)
{
    using Kind = ConvertError::Kind;
    // The order decides which reason is reported: an encrypted entry that is also empty is
    // reported as encrypted.
    if (st.encrypted) {
        setError(error, entryError(Kind::encrypted, name));
        return true;
    }
    if (st.method != ZIP_CM_STORE && st.method != ZIP_CM_DEFLATE) {
        setError(error, entryError(Kind::unsupported, name, ZipTexts::tr("compression method %1").arg(st.method)));
        return true;
    }
    // Empty entries are refused like missing ones, so an empty result from readEntry always means
    // failure.
    if (st.directory || st.uncompressedSize == 0) {
        setError(error, entryError(Kind::missingPart, name));
        return true;
    }
    // This bound of 128 MiB also keeps the int casts made while inflating within range.
    if (st.uncompressedSize > ZipArchive::kMaxEntryBytes) {
        setError(error, ConvertError::resourceLimitExceeded(
                            QStringLiteral("maxEntryBytes"),
                            ZipTexts::tr("entry declares %1 bytes, more than the %2 bytes allowed")
                                .arg(st.uncompressedSize)
                                .arg(ZipArchive::kMaxEntryBytes),
                            name));
        return true;
    }
    return false;
}

} // namespace

// The libzip archive and the state of the seekable source over the file reader.
struct ZipArchive::Handle {
    // Borrowed from the archive's file_; stays null for a package in memory, which does not use
    // source().
    SharedFileReader* file = nullptr;
    std::uint64_t size = 0;
    std::uint64_t position = 0;
    // While opening: the bytes the directory may still take (0: no bound).
    std::uint64_t openBudget = 0;
    bool bounded = false;
    zip_error_t error {};
    zip_t* zip = nullptr;

    Handle() { zip_error_init(&error); }
    ~Handle()
    {
        // Closes the archive without writing anything. It goes before the error is released,
        // because libzip may still call source() while it closes.
        if (zip)
            zip_discard(zip);
        zip_error_fini(&error);
    }

    // Answers libzip's requests. On failure it stores the reason in self->error and returns -1;
    // libzip then fetches the reason with ZIP_SOURCE_ERROR.
    static zip_int64_t source(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<Handle*>(userdata);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->position = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            // The inner minimum keeps the unsigned subtraction from wrapping if the position lies
            // past the end. With size 100, position 90 and a request for 64 bytes, 10 are
            // available and 10 are read.
            const std::uint64_t available = self->size - std::min(self->position, self->size);
            const std::uint64_t count = std::min<std::uint64_t>(length, available);
            if (count == 0)
                return 0;
            if (self->bounded) {
                // A read that does not fit the budget fails whole. With a budget of 100, a read of
                // 60 leaves 40, and a following read of 50 is refused.
                if (count > self->openBudget) {
                    zip_error_set(&self->error, ZIP_ER_READ, EFBIG);
                    return -1;
                }
                self->openBudget -= count;
            }
            if (zipReadCallback(self->file, self->position, data, std::size_t(count)) != count) {
                zip_error_set(&self->error, ZIP_ER_READ, EIO);
                return -1;
            }
            // The position moves only after a successful read.
            self->position += count;
            return zip_int64_t(count);
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = self->size;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_FREE: return 0; // the handle owns this state
        case ZIP_SOURCE_SEEK: {
            // The helper works out the target from the seek request and records an error for an
            // invalid one, in which case the position stays as it was.
            const zip_int64_t offset =
                zip_source_seek_compute_offset(self->position, self->size, data, length, &self->error);
            if (offset < 0)
                return -1;
            self->position = std::uint64_t(offset);
            return 0;
        }
        case ZIP_SOURCE_TELL: return zip_int64_t(self->position);
        case ZIP_SOURCE_ACCEPT_EMPTY: return 0; // an empty file is no package
        case ZIP_SOURCE_SUPPORTS:
            // Must name the same commands as the switch handles, with -1 ending the list. Seek and
            // tell are needed because libzip reads the directory at the end of the package first.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                                  ZIP_SOURCE_ACCEPT_EMPTY, ZIP_SOURCE_SUPPORTS, -1);
        default: break;
        }
        zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }

    // Opens the archive read-only over the source that makeSource(error) creates;
    // a source the archive did not take is freed again.
    template <typename MakeSource>
    bool openArchive(MakeSource makeSource)
    {
        // The reason for a failed open stays local and is dropped; callers learn only that it
        // failed.
        zip_error_t openError;
        zip_error_init(&openError);
        zip_source_t* source = makeSource(&openError);
        if (source) {
            zip = zip_open_from_source(source, ZIP_RDONLY, &openError);
            if (!zip)
                zip_source_free(source);
        }
        zip_error_fini(&openError);
        return zip != nullptr;
    }

    // Index of the entry with this whole stored path (ASCII case ignored), or -1.
    zip_int64_t locate(const QString& name) const
    {
        // The name is passed as a C string, so an embedded null would cut it short and could match
        // a different, shorter entry name.
        if (name.contains(QChar(0)))
            return -1;
        return zip_name_locate(zip, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW);
    }

    // Copies the directory record into out. Fields libzip does not mark as valid get values that
    // lead to a refusal where it matters: size 0 counts as missing, method -1 as unsupported.
    bool stat(zip_int64_t index, ZipEntryStat* out) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(index), ZIP_FL_ENC_RAW, &st) != 0)
            return false;
        out->index = zip_uint64_t(index);
        out->name = (st.valid & ZIP_STAT_NAME) && st.name ? QString::fromUtf8(st.name) : QString();
        out->compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        out->uncompressedSize = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        out->crc32 = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        out->method = (st.valid & ZIP_STAT_COMP_METHOD) ? int(st.comp_method) : -1;
        out->encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        const bool dosDirectory =
            zip_file_get_external_attributes(zip, zip_uint64_t(index), 0, &opsys, &attributes) == 0
            && (attributes & 0x10u) != 0;
        // Either sign is enough: a trailing slash in the name or the directory attribute.
        out->directory = out->name.endsWith(QLatin1Char('/')) || dosDirectory;
        return true;
    }
};

ZipArchive::ZipArchive() = default;

// handle_ is declared after file_ and buffer_, so it is destroyed before them. libzip still points
// into both until then, so that member order must stay.
ZipArchive::~ZipArchive() = default;

bool ZipArchive::openPackage(const QString& path, QString* error)
{
    SharedFileReader file;
    const bool opened = file.open(path, error);
    // A file that cannot be opened still drops what the archive held.
    return openPackage(std::move(file)) && opened;
}

bool ZipArchive::openPackage(SharedFileReader file, std::uint64_t maxOpenBytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The old handle goes first, since its source reads through file_, which is replaced below.
    handle_.reset();
    inMemory_ = false;
    buffer_.clear();
    file_ = std::move(file);
    if (!file_.isOpen())
        return false;

    auto handle = std::make_unique<Handle>();
    // Points at the member, not at the parameter, which has been moved from.
    handle->file = &file_;
    handle->size = std::uint64_t(file_.size());
    // With maxOpenBytes 0 the reads made while opening are not counted.
    handle->bounded = maxOpenBytes > 0;
    handle->openBudget = maxOpenBytes;
    // libzip keeps this raw pointer as its callback data. Moving the unique_ptr later does not
    // move the Handle itself, so the pointer stays valid.
    Handle* state = handle.get();
    if (!handle->openArchive([state](zip_error_t* e) { return zip_source_function_create(&Handle::source, state, e); }))
        return false;
    // The budget covers only the reading of the directory; entry reads later must not be charged
    // to it.
    handle->bounded = false;
    handle_ = std::move(handle);
    // False when the file changed while its directory was being read.
    return unchanged();
}

bool ZipArchive::openBuffer(const QByteArray& bytes, QString* error)
{
    Q_UNUSED(error);
    std::lock_guard<std::mutex> lock(mutex_);
    // Released before buffer_ is replaced, because a previous in-memory archive still reads from
    // the old bytes.
    handle_.reset();
    inMemory_ = true;
    buffer_ = bytes;
    if (buffer_.isEmpty())
        return false;

    auto handle = std::make_unique<Handle>();
    // Used later only to cap the compressed size an entry claims.
    handle->size = std::uint64_t(buffer_.size());
    const QByteArray& data = buffer_;
    if (!handle->openArchive([&data](zip_error_t* e) {
            // The 0 tells libzip not to free the data: buffer_ owns it and must stay unmodified as
            // long as the handle lives.
            return zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, e);
        }))
        return false;
    handle_ = std::move(handle);
    return true;
}

bool ZipArchive::unchanged() const
{
    // Bytes held in memory cannot change behind the archive, so only files are asked.
    return inMemory_ || file_.isUnchanged();
}

QByteArray ZipArchive::readEntry(const QString& name, ConvertError* error) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return readEntryLocked(name, error);
}

// The caller must hold mutex_. Returns the complete, verified bytes or an empty array with the
// reason in error; on success error is not touched.
QByteArray ZipArchive::readEntryLocked(const QString& name, ConvertError* error) const
{
    using Kind = ConvertError::Kind;
    if (!handle_) {
        setError(error, entryError(Kind::missingPart, name));
        return QByteArray();
    }
    const zip_int64_t index = handle_->locate(name);
    ZipEntryStat st;
    if (index < 0 || !handle_->stat(index, &st)) {
        setError(error, entryError(Kind::missingPart, name));
        return QByteArray();
    }
    if (refusesEntry(st, name, error))
        return QByteArray();
    // Checked before reading so that offsets from the old directory are not applied to new
    // content, and again at the end for a change during the read.
    if (!unchanged()) {
        setError(error, ConvertError::io(ZipTexts::tr("the file changed after it was opened")));
        return QByteArray();
    }

    zip_file_t* entry = zip_fopen_index(handle_->zip, st.index, 0);
    if (!entry) {
        setError(error, entryError(Kind::malformed, name, QString::fromUtf8(zip_strerror(handle_->zip))));
        return QByteArray();
    }
    const std::uint64_t declared = st.uncompressedSize;
    // Reserve no more than the compressed bytes could possibly inflate to.
    // A larger honest entry grows past the first reservation as its data arrives.
    const std::uint64_t compressed = std::min<std::uint64_t>(st.compressedSize, handle_->size);
    // At least one compressed byte is assumed, so a recorded size of 0 does not give a bound of 0.
    // Example: 1000 deflated bytes declared as 100 MiB can reach 1,032,000 bytes, so only that
    // much is reserved. Stored data cannot grow at all.
    const std::uint64_t attainable =
        st.method == ZIP_CM_STORE ? compressed : std::max<std::uint64_t>(compressed, 1) * kMaxDeflateRatio;
    const std::uint64_t reserve = std::min({declared, attainable, kInitialEntryReserve});

    QByteArray bytes;
    QString failure;
    std::uint64_t done = 0;
    try {
        bytes.reserve(int(reserve));
        while (done < declared) {
            const std::uint64_t chunk = std::min(kInflateChunk, declared - done);
            // Grows to fit the next chunk, counted from the bytes really received. A declared 2.5
            // MiB is requested as 1, 1 and 0.5 MiB when each read is full. data() is taken after
            // the resize, which may move the buffer.
            bytes.resize(int(done + chunk));
            const zip_int64_t got = zip_fread(entry, bytes.data() + done, chunk);
            if (got < 0) {
                failure = QString::fromUtf8(zip_file_strerror(entry));
                break;
            }
            // The data ended early; the comparison of done with declared below turns this into an
            // error.
            if (got == 0)
                break;
            done += std::uint64_t(got);
        }
    } catch (const std::bad_alloc&) {
        // The entry must be closed on this path too, as the exception skips the normal close
        // below.
        zip_fclose(entry);
        setError(error, ConvertError::resourceLimitExceeded(
                            QStringLiteral("memory"), ZipTexts::tr("not enough memory to inflate the entry"), name));
        return QByteArray();
    }
    // Cuts off the part of the last chunk that was requested but not filled.
    bytes.resize(int(done));
    if (failure.isEmpty() && done < declared)
        failure = ZipTexts::tr("the entry ends before its declared size");
    if (failure.isEmpty()) {
        // Read on to the end, where the stream's check runs; nothing may follow.
        char probe = 0;
        const zip_int64_t extra = zip_fread(entry, &probe, 1);
        if (extra < 0)
            failure = QString::fromUtf8(zip_file_strerror(entry));
        else if (extra > 0)
            failure = ZipTexts::tr("the entry holds more data than it declares");
    }
    zip_fclose(entry);
    if (failure.isEmpty()) {
        const auto* data = reinterpret_cast<const Bytef*>(bytes.constData());
        // Compares the inflated bytes with the checksum in the directory record, starting from
        // zlib's initial value.
        if (std::uint32_t(crc32_z(crc32_z(0L, Z_NULL, 0), data, std::size_t(bytes.size()))) != st.crc32)
            failure = ZipTexts::tr("CRC-32 mismatch");
    }
    if (!failure.isEmpty()) {
        setError(error, entryError(Kind::malformed, name, failure));
        return QByteArray();
    }
    if (!unchanged()) {
        setError(error, ConvertError::io(ZipTexts::tr("the file changed after it was opened")));
        return QByteArray();
    }
    return bytes;
}

// Tries the name as given and then its separator variants, and returns the first that yields
// bytes. The lock is held across all attempts, so they see the same package; it is not recursive,
// hence readEntryLocked and not readEntry.
QByteArray ZipArchive::readPart(const QString& name, ConvertError* error) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    ConvertError first;
    QByteArray bytes = readEntryLocked(name, &first);
    if (!bytes.isEmpty())
        return bytes;
    // Packages written with backslash separators, and names given with them.
    ConvertError last = first;
    // For "word\document.xml" the first variant equals the name and is skipped; the second,
    // "word/document.xml", is tried.
    for (const QString& variant : {QString(name).replace(QLatin1Char('/'), QLatin1Char('\\')),
                                   QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))}) {
        if (variant == name)
            continue;
        ConvertError attempt;
        bytes = readEntryLocked(variant, &attempt);
        if (!bytes.isEmpty())
            return bytes;
        // Only a missing part gives way to a later error, so the first more telling reason, such
        // as encrypted, is kept.
        if (last.kind == ConvertError::Kind::missingPart)
            last = attempt;
    }
    // A missing variant says less than why the entry that exists failed.
    if (last.kind == ConvertError::Kind::missingPart)
        last.part = name;
    setError(error, last);
    return QByteArray();
}

// Reads no entry data, and does not check whether the file has changed. Only the given spelling is
// looked up, without the variants of readPart.
bool ZipArchive::statEntry(const QString& name, ZipEntryStat* out) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle_)
        return false;
    const zip_int64_t index = handle_->locate(name);
    ZipEntryStat st;
    if (index < 0 || !handle_->stat(index, &st))
        return false;
    // Filled even when the entry is then refused, so a caller can see the directory's facts after
    // a false result.
    if (out)
        *out = st;
    return !refusesEntry(st, name, nullptr);
}

QStringList ZipArchive::entryNames() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QStringList names;
    if (!handle_)
        return names;
    const zip_int64_t count = zip_get_num_entries(handle_->zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // An entry whose directory record cannot be read is left out.
        const char* name = zip_get_name(handle_->zip, zip_uint64_t(index), ZIP_FL_ENC_RAW);
        // An entry stored as "word\a.xml" is listed as "word/a.xml". readEntry would not find it
        // under that name, but readPart does through its backslash variant.
        if (name)
            names.append(QString::fromUtf8(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
    return names;
}
