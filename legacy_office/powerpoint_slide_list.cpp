#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_read_cancel.h"
#include "legacy_office/legacy_text.h"
#include "legacy_office/powerpoint_reader.h"

#include <set>

using namespace legacy_bytes;
using namespace legacy_limits;

namespace {

enum SlideListRecord : std::uint16_t {
    kDocument = 1000,
    kSlideContainer = 1006,
    kSlidePersist = 1011,
    kSlideListWithText = 4080,
    kTextCharsAtom = 4000,
    kTextBytesAtom = 4008,
    kUserEdit = 4085,
    kCurrentUser = 4086,
    kPersistDirectory = 6002,
    kCryptSession = 12052,
};

// The Current User atom's header token of an encrypted deck, and the length
// of a user edit that carries a crypt session's persist id.
constexpr std::uint32_t kEncryptedUserToken = 0xF3D1C4DF;
constexpr std::int64_t kEncryptedUserEditLength = 0x20;

constexpr int kSlideListInstance = 0; // 1 lists the masters, 2 the notes
constexpr int kMaxEdits = 4096;

struct RecordAt {
    bool valid = false;
    int version = 0;
    int instance = 0;
    std::uint16_t type = 0;
    std::int64_t content = 0;
    std::int64_t end = 0;
};

// The record whose header starts at `pos`, when it lies wholly before `limit`.
RecordAt recordAt(const QByteArray& bytes, std::int64_t pos, std::int64_t limit)
{
    RecordAt r;
    if (pos < 0 || pos + 8 > limit || !fits(bytes, pos, 8))
        return r;
    const std::uint16_t verInstance = u16(bytes, pos);
    const std::int64_t length = u32(bytes, pos + 4);
    if (length > limit - (pos + 8))
        return r;
    r.valid = true;
    r.version = verInstance & 0x0F;
    r.instance = verInstance >> 4;
    r.type = u16(bytes, pos + 2);
    r.content = pos + 8;
    r.end = pos + 8 + length;
    return r;
}

// Each edit of the file appends a user edit and a persist directory; the
// newest edit's entry for an id wins. Edits may name one directory many
// times, and directories may overlap: each is read once, and the entries read
// in all stay within what the stream can hold (four bytes each).
struct PersistReader {
    explicit PersistReader(const QByteArray& bytes) : stream(bytes) {}

    const QByteArray& stream;
    std::map<std::uint32_t, std::uint32_t> persist;
    std::set<std::int64_t> directoriesRead;
    std::int64_t entriesLeft = stream.size() / 4;

    void read(std::uint32_t offset)
    {
        if (!directoriesRead.insert(offset).second)
            return;
        const RecordAt dir = recordAt(stream, offset, stream.size());
        if (!dir.valid || dir.type != kPersistDirectory)
            return;
        std::int64_t pos = dir.content;
        while (pos + 4 <= dir.end && entriesLeft > 0 && !legacyReadCancelled()) {
            const std::uint32_t entry = u32(stream, pos);
            const std::uint32_t firstId = entry & 0xFFFFF;
            const std::uint32_t count = entry >> 20;
            pos += 4;
            for (std::uint32_t k = 0; k < count && pos + 4 <= dir.end && entriesLeft > 0; ++k, pos += 4, --entriesLeft)
                persist.emplace(firstId + k, u32(stream, pos));
        }
    }
};

// The newest user edit: the one the "Current User" stream names, else the
// last one at the top level of the stream.
std::int64_t currentEditOffset(const QByteArray& stream, const QByteArray& currentUser)
{
    const RecordAt user = recordAt(currentUser, 0, currentUser.size());
    if (user.valid && user.type == kCurrentUser && user.end - user.content >= 12) {
        const std::int64_t offset = u32(currentUser, user.content + 8);
        const RecordAt edit = recordAt(stream, offset, stream.size());
        if (edit.valid && edit.type == kUserEdit)
            return offset;
    }
    std::int64_t last = -1;
    for (std::int64_t pos = 0;;) {
        const RecordAt r = recordAt(stream, pos, stream.size());
        if (!r.valid)
            break;
        if (r.type == kUserEdit)
            last = pos;
        pos = r.end;
    }
    return last;
}

bool isContainer(const RecordAt& r, std::uint16_t type)
{
    return r.valid && r.type == type && r.version == 0xF;
}

// The document container: the one the newest edit names, else the last one
// at the top level of the stream.
RecordAt documentContainer(const QByteArray& stream, const std::map<std::uint32_t, std::uint32_t>& persist,
                           std::uint32_t documentId, bool haveEdit)
{
    if (haveEdit) {
        const auto found = persist.find(documentId);
        if (found != persist.end()) {
            const RecordAt r = recordAt(stream, found->second, stream.size());
            if (isContainer(r, kDocument))
                return r;
        }
    }
    RecordAt last;
    for (std::int64_t pos = 0;;) {
        const RecordAt r = recordAt(stream, pos, stream.size());
        if (!r.valid)
            break;
        if (isContainer(r, kDocument))
            last = r;
        pos = r.end;
    }
    return last;
}

} // namespace

bool powerPointStreamIsEncrypted(const QByteArray& stream, const QByteArray& currentUser)
{
    const RecordAt user = recordAt(currentUser, 0, currentUser.size());
    if (user.valid && user.type == kCurrentUser && user.end - user.content >= 8
        && u32(currentUser, user.content + 4) == kEncryptedUserToken)
        return true;
    const std::int64_t edit = currentEditOffset(stream, currentUser);
    if (edit >= 0) {
        const RecordAt r = recordAt(stream, edit, stream.size());
        if (r.end - r.content >= kEncryptedUserEditLength)
            return true;
    }
    // Records after a crypt session may be ciphertext: the walk ends at the
    // first one it cannot follow.
    for (std::int64_t pos = 0;;) {
        const RecordAt r = recordAt(stream, pos, stream.size());
        if (!r.valid)
            return false;
        if (r.type == kCryptSession)
            return true;
        pos = r.end;
    }
}

std::vector<PowerPointSlideEntry> readPowerPointSlideList(const QByteArray& stream, const QByteArray& currentUser,
                                                         bool* textCut, const PowerPointFonts* fonts)
{
    PersistReader directories {stream};
    std::uint32_t documentId = 0;
    bool haveEdit = false;
    std::set<std::int64_t> visited;
    for (std::int64_t offset = currentEditOffset(stream, currentUser);
         offset > 0 && int(visited.size()) < kMaxEdits && visited.insert(offset).second && !legacyReadCancelled();) {
        const RecordAt edit = recordAt(stream, offset, stream.size());
        if (!edit.valid || edit.type != kUserEdit || edit.end - edit.content < 20)
            break;
        if (!haveEdit)
            documentId = u32(stream, edit.content + 16);
        haveEdit = true;
        directories.read(u32(stream, edit.content + 12));
        offset = u32(stream, edit.content + 8); // the edit before this one; 0 ends the chain
    }
    const std::map<std::uint32_t, std::uint32_t>& persist = directories.persist;

    std::vector<PowerPointSlideEntry> slides;
    const RecordAt document = documentContainer(stream, persist, documentId, haveEdit);
    if (!document.valid)
        return slides;
    std::int64_t textLeft = kMaxSlideListTextChars;
    // A text atom's characters of `unitBytes` bytes each, while the slide and
    // the deck have room; text beyond is never decoded.
    const auto keepText = [&](const RecordAt& atom, int unitBytes, std::int64_t limit) {
        QStringList& texts = slides.back().texts;
        const std::int64_t units = (atom.end - atom.content) / unitBytes;
        if (texts.size() >= kMaxStringsPerSlide || units > textLeft) {
            if (textCut)
                *textCut = true;
            if (texts.size() >= kMaxStringsPerSlide || textLeft <= 0)
                return;
        }
        const int bytes = int(std::min(units, textLeft) * unitBytes);
        QString text = unitBytes == 2 ? decodeUtf16LeText(stream, int(atom.content), bytes)
                                      : decodeCodePageText(stream.mid(int(atom.content), bytes), 1252);
        textLeft -= text.size();
        if (fonts)
            text = mapPowerPointSymbols(text, units, stream, atom.end, limit, *fonts);
        texts.append(std::move(text));
    };
    for (std::int64_t pos = document.content; !legacyReadCancelled();) {
        const RecordAt list = recordAt(stream, pos, document.end);
        if (!list.valid)
            break;
        pos = list.end;
        if (!isContainer(list, kSlideListWithText) || list.instance != kSlideListInstance)
            continue;
        // A slide persist atom starts each slide; the text atoms after it
        // are that slide's text bodies.
        for (std::int64_t at = list.content; !legacyReadCancelled();) {
            const RecordAt r = recordAt(stream, at, list.end);
            if (!r.valid)
                break;
            at = r.end;
            if (r.type == kSlidePersist && r.end - r.content >= 4) {
                if (int(slides.size()) >= kMaxSlideLists) {
                    if (textCut)
                        *textCut = true;
                    return slides;
                }
                PowerPointSlideEntry slide;
                const auto found = persist.find(u32(stream, r.content));
                const RecordAt container =
                    found != persist.end() ? recordAt(stream, found->second, stream.size()) : RecordAt();
                if (isContainer(container, kSlideContainer)) {
                    slide.offset = found->second;
                    slide.end = container.end;
                }
                slides.push_back(std::move(slide));
            } else if (!slides.empty() && r.type == kTextCharsAtom) {
                keepText(r, 2, list.end);
            } else if (!slides.empty() && r.type == kTextBytesAtom) {
                keepText(r, 1, list.end);
            }
        }
    }
    return slides;
}
