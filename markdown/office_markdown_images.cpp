// Relationships and pictures of the Office-to-Markdown conversion: pictures
// are copied into the file's cache folder and linked by relative paths.

#include "markdown/office_markdown_support.h"
#include "platform/file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace office_markdown {

namespace {

const char* const kImageSuffixes[] = {"png", "jpg", "jpeg", "gif", "bmp", "svg"};

// Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole name is kept.
QString fileNameOf(const QString& partName)
{
    return partName.mid(partName.lastIndexOf(QLatin1Char('/')) + 1);
}

// Judges by the name alone, not by the bytes. The suffix is lowered first, so photo.JPG passes; a
// name without a dot is refused.
bool isAcceptedImage(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    for (const char* accepted : kImageSuffixes) {
        if (suffix == QLatin1String(accepted))
            return true;
    }
    return false;
}

// Two digits are enough because the callers pass only ASCII characters: a space gives "%20" and an
// opening bracket "%28". The first percent sign of the pattern stays as it is and only "%1" is
// replaced.
QString percentEncoded(QChar c)
{
    return QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

// Characters that would end or break a link destination, or turn it into
// something else once the link no longer parses.
bool breaksDestination(QChar c)
{
    const ushort u = c.unicode();
    return u <= 0x20 || u == 0x7F || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('<')
        || c == QLatin1Char('>');
}

} // namespace

Relationships readRelationships(const ZipArchive& package, const QString& partName)
{
    // A relationship part over the XML size limit counts as absent too.
    ZipEntryStat stat;
    // The size is taken from the archive entry before the part is read. With an empty result, the
    // ids in the text find no relationship and their pictures are left out.
    if (!statPart(package, ooxml::relationshipsPartPath(partName), &stat)
        || stat.uncompressedSize > std::uint64_t(kMaxXmlPartBytes))
        return Relationships();
    return ooxml::readRelationships(package, partName);
}

// Returns the ids in document order, each once, so a picture used twice within one paragraph or
// table is shown once there.
QStringList imageRelationshipIds(const pugi::xml_node& node)
{
    QStringList ids;
    QSet<QString> seen;
    auto take = [&](const pugi::xml_node& item) {
        // blip is the picture reference of DrawingML and names its relationship in embed;
        // imagedata is the older VML form and uses id.
        if (hasLocalName(item, "blip") || hasLocalName(item, "imagedata")) {
            QString id = ooxml::attribute(item, QStringLiteral("embed"));
            if (id.isEmpty())
                id = ooxml::attribute(item, QStringLiteral("id"));
            if (!id.isEmpty() && !seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
        return Walk::Descend;
    };
    // The node handed in may itself be a picture element, so it is tried as well. If it were met
    // again in the walk, the set of seen ids would drop the repeat.
    if (node.type() == pugi::node_element)
        take(node);
    walkElements(node, take);
    return ids;
}

// Slashes stay, so the folders remain readable: "docx/media/a b&1.png" becomes
// "docx/media/a%20b%261.png".
QString markdownLinkPath(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString out;
    out.reserve(path.size());
    for (const QChar c : qAsConst(path)) {
        // '%' and '&' too: the link names the file whatever its name holds,
        // never a character reference ("&#47;") that the reader would decode.
        if (breaksDestination(c) || c == QLatin1Char('%') || c == QLatin1Char('&'))
            out += percentEncoded(c);
        else
            out += c;
    }
    return out;
}

QString externalImageMarkdown(const QString& target)
{
    const bool web = target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!web) {
        // Any other scheme (file:, javascript:, a local path) is only shown.
        const QString text = OfficeMarkdownConverter::tr("[External image](%1)\n\n").arg(normalizeWhitespace(target));
        // Escaping the whole text, brackets included, makes it show as words instead of a link.
        return escapeMarkdown(text.trimmed()) + QStringLiteral("\n\n");
    }
    QString encoded;
    encoded.reserve(target.size());
    // Unlike in markdownLinkPath, '%' and '&' stay, because in a web address they already carry
    // meaning: "a%20b?x=1&y=2" is kept, while "a (1)" becomes "a%20%281%29".
    for (const QChar c : target)
        encoded += breaksDestination(c) || c == QLatin1Char('\\') ? percentEncoded(c) : QString(c);
    return OfficeMarkdownConverter::tr("[External image](%1)\n\n").arg(encoded);
}

// Joins the Markdown for the pictures below one node. External targets are only linked, never
// fetched, and do not count towards the picture limits; ids without a relationship are skipped
// silently.
QString imagesMarkdown(const ZipArchive& package, const pugi::xml_node& node, const Relationships& relationships,
                       ResourceContext* context, const QString& mediaFolder, const QString& label)
{
    if (!context)
        return QString();
    QString result;
    for (const QString& id : imageRelationshipIds(node)) {
        const auto found = relationships.constFind(id);
        if (found == relationships.constEnd())
            continue;
        if (found->external)
            appendLimited(&result, externalImageMarkdown(found->target));
        else
            appendLimited(&result, context->imageMarkdown(package, found->target, mediaFolder, label));
    }
    return result;
}

// Gives each part one file name per media folder for the life of the context. Asking again for the
// same part returns the same name, so a picture used in several places shares one file.
QString ResourceContext::cacheFileFor(const QString& partName, const QString& relativePath)
{
    // The folder without the file name, then the part: "docx/media/a.png" for the part
    // word/media/a.png gives "docx/media|word/media/a.png".
    const QString key = relativePath.section(QLatin1Char('/'), 0, -2) + QLatin1Char('|') + partName;
    const auto known = cacheFileOfPart_.constFind(key);
    if (known != cacheFileOfPart_.constEnd())
        return known.value();
    // Another part already wrote this name: number the new one.
    QString candidate = relativePath;
    const int slash = relativePath.lastIndexOf(QLatin1Char('/'));
    const int dot = relativePath.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder name, so the number then goes at the very
    // end instead of into the folder.
    const int split = dot > slash ? dot : relativePath.size();
    // Names are compared in lower case, because some file systems treat a.png and A.png as one
    // file; the second becomes A-2.png, a third one ending in -3.
    for (int n = 2; takenCacheFiles_.contains(candidate.toLower()); ++n)
        candidate = relativePath.left(split) + QLatin1Char('-') + QString::number(n) + relativePath.mid(split);
    takenCacheFiles_.insert(candidate.toLower());
    cacheFileOfPart_.insert(key, candidate);
    return candidate;
}

// Copies one picture into the cache and returns its link. Unsupported and oversized pictures leave
// a notice in the text; other failures only add a warning and return an empty string.
QString ResourceContext::imageMarkdown(const ZipArchive& package, const QString& partName, const QString& mediaFolder,
                                       const QString& label)
{
    if (partName.isEmpty())
        return QString();
    const QString fileName = fileNameOf(partName);
    if (!isAcceptedImage(fileName)) {
        warnings.append(OfficeMarkdownConverter::tr("Unsupported image format: %1").arg(fileName));
        return OfficeMarkdownConverter::tr("_[Unsupported image: %1]_\n\n").arg(escapeMarkdown(fileName));
    }
    if (imageCount >= kMaxImages) {
        warnings.append(OfficeMarkdownConverter::tr("The image preview limit has been reached."));
        return QString();
    }
    // The declared size decides before anything is inflated.
    ZipEntryStat stat;
    if (!statPart(package, partName, &stat)) {
        warnings.append(OfficeMarkdownConverter::tr("Unable to read image: %1").arg(partName));
        return QString();
    }
    auto tooLarge = [&](qint64 size) {
        return size > kMaxImageBytes || totalImageBytes + size > kMaxTotalImageBytes;
    };
    auto skipped = [&] {
        warnings.append(OfficeMarkdownConverter::tr("Image is too large and was skipped: %1").arg(fileName));
        return OfficeMarkdownConverter::tr("_[Skipped image: %1]_\n\n").arg(escapeMarkdown(fileName));
    };
    // The first comparison is made unsigned, so a huge declared size is refused before the cast
    // could turn it negative and let it pass the signed limits.
    if (stat.uncompressedSize > std::uint64_t(kMaxTotalImageBytes) || tooLarge(qint64(stat.uncompressedSize)))
        return skipped();
    const QByteArray bytes = package.readPart(partName);
    if (bytes.isEmpty()) {
        warnings.append(OfficeMarkdownConverter::tr("Unable to read image: %1").arg(partName));
        return QString();
    }
    // The declared size may differ from what was really read, so the limits are applied again to
    // the actual bytes.
    if (tooLarge(bytes.size()))
        return skipped();

    QString folder;
    if (!ooxml::normalizePartPath(mediaFolder, &folder))
        folder = QStringLiteral("media");
    QString relative;
    // The part name comes from the document, so the joined path has to pass normalization before
    // it names a file on disk.
    if (!ooxml::normalizePartPath(folder + QLatin1Char('/') + fileName, &relative)) {
        warnings.append(OfficeMarkdownConverter::tr("Image path is unsafe and was skipped: %1").arg(partName));
        return QString();
    }
    // Must follow normalization, since the name is compared and stored in its final form.
    relative = cacheFileFor(partName, relative);

    // Never relative to the working folder: no cache folder, no pictures.
    QFile file(assetDirectory.isEmpty() ? QString() : QDir(assetDirectory).absoluteFilePath(relative));
    // The media folder lies below the cache folder and has to exist before the file can be opened.
    if (!file.fileName().isEmpty())
        platform::makePrivateFolder(QFileInfo(file.fileName()).absolutePath());
    if (file.fileName().isEmpty() || !platform::openOwnerOnly(&file, QIODevice::WriteOnly | QIODevice::Truncate)) {
        warnings.append(OfficeMarkdownConverter::tr("Unable to write image cache: %1").arg(fileName));
        return QString();
    }
    // write may only fill a buffer, so a full disk can show up as late as the flush.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        warnings.append(OfficeMarkdownConverter::tr("Unable to finish writing image cache: %1").arg(fileName));
        return QString();
    }
    // Counted only after a complete write, so failed pictures use up none of the limits. A picture
    // placed twice counts twice, although it shares one file.
    ++imageCount;
    totalImageBytes += bytes.size();
    // Both arguments go in together: the path may hold "%20", which a second, chained arg call
    // would take for a placeholder. The link is relative to assetDirectory.
    return QStringLiteral("![%1](%2)\n\n").arg(escapeMarkdown(label), markdownLinkPath(relative));
}

} // namespace office_markdown
