/*
 * Finds the link target in a Word field's instruction and strips field instructions from text that
 * is shown. wordFieldLinkTarget cuts the target out of a HYPERLINK instruction and passes it to
 * sanitizeWordLinkTarget, which answers with an empty string when it refuses one.
 * withoutWordFieldInstructions sends a string through one WordFieldSkipper, whose state carries
 * over between characters, so they must arrive in text order.
 */
#include "legacy_office/word_reader.h"

#include "core/html_safety.h"


namespace {

constexpr int kMaxLinkTargetChars = 2048;

bool startsWithInsensitive(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

} // namespace

QString sanitizeWordLinkTarget(const QString& target)
{
    QString t = target.trimmed();
    t.remove(QChar(0));
    if (t.isEmpty() || t.size() > kMaxLinkTargetChars || t.contains(QLatin1Char('"')))
        return QString();
    // These schemes are refused before html::isSafeLink is asked, so its answer cannot let them
    // through.
    for (const char* scheme : {"javascript:", "vbscript:", "data:", "file:", "mk:"})
        if (startsWithInsensitive(t, scheme))
            return QString();
    if (html::isSafeLink(t))
        return t;
    // What isSafeLink turned down is taken for a bookmark name if it has no colon, slash or
    // backslash: Chapter2 becomes #Chapter2.
    if (!t.contains(QLatin1Char(':')) && !t.contains(QLatin1Char('\\')) && !t.contains(QLatin1Char('/')))
        return QLatin1Char('#') + t;
    return QString();
}

QString wordFieldLinkTarget(const QString& instruction)
{
    QString text = instruction;
    for (QChar& c : text)
        if (c == QChar(0x0D) || c == QChar(0x0A) || c == QChar(0x09))
            c = QLatin1Char(' ');
    text = text.simplified();
    if (text.isEmpty())
        return QString();
    const QString upper = text.toUpper();
    if (upper.startsWith(QLatin1String("MACROBUTTON")) || upper.startsWith(QLatin1String("GOTOBUTTON"))
        || upper.startsWith(QLatin1String("DDE")) || !upper.startsWith(QLatin1String("HYPERLINK")))
        return QString();
    // Skips the nine letters of HYPERLINK.
    const QString arguments = text.mid(9).trimmed();

    QString target;
    const int open = arguments.indexOf(QLatin1Char('"'));
    const int close = open >= 0 ? arguments.indexOf(QLatin1Char('"'), open + 1) : -1;
    if (close > open) {
        target = arguments.mid(open + 1, close - open - 1);
    } else {
        for (const QString& part : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!part.startsWith(QLatin1Char('\\'))) {
                target = part;
                break;
            }
        }
    }
    // The \l switch names a place inside a document: the arguments \l "Part1" give #Part1.
    if (arguments.contains(QLatin1String("\\l"), Qt::CaseInsensitive) && !target.contains(QLatin1Char(':'))
        && !target.startsWith(QLatin1Char('#')))
        target.prepend(QLatin1Char('#'));
    return sanitizeWordLinkTarget(target);
}

QString withoutWordFieldInstructions(const QString& text)
{
    // The same field rules as the run walk, so cells, text boxes and runs
    // show the same result text.
    if (!text.contains(QChar(0x0013)) && !text.contains(QChar(0x0014)) && !text.contains(QChar(0x0015)))
        return text;
    QString visible;
    visible.reserve(text.size());
    WordFieldSkipper fields;
    for (const QChar c : text)
        if (fields.shows(c.unicode()))
            visible.append(c);
    return visible;
}

bool WordFieldSkipper::shows(std::uint16_t c)
{
    if (c == 0x13) {
        inResult_.push_back(false);
        ++instructions_;
        return false;
    }
    if (c == 0x14) {
        // A second separator, or one outside a field, changes nothing: instructions_ is unsigned
        // and may drop only once per field.
        if (!inResult_.empty() && !inResult_.back()) {
            inResult_.back() = true;
            --instructions_;
        }
        return false;
    }
    if (c == 0x15) {
        if (!inResult_.empty()) {
            if (!inResult_.back())
                --instructions_;
            inResult_.pop_back();
        }
        return false;
    }
    // One open instruction at any depth hides the character, so a nested field's result stays
    // hidden while the outer field is still in its instruction.
    return instructions_ == 0;
}
