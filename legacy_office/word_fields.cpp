#include "legacy_office/word_reader.h"

#include "core/html_safety.h"

#include <algorithm>
#include <vector>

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
    for (const char* scheme : {"javascript:", "vbscript:", "data:", "file:", "mk:"})
        if (startsWithInsensitive(t, scheme))
            return QString();
    if (html::isSafeLink(t))
        return t;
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
    if (arguments.contains(QLatin1String("\\l"), Qt::CaseInsensitive) && !target.contains(QLatin1Char(':'))
        && !target.startsWith(QLatin1Char('#')))
        target.prepend(QLatin1Char('#'));
    return sanitizeWordLinkTarget(target);
}

QString withoutWordFieldInstructions(const QString& text)
{
    // The same field rules as the run walk, so cells, text boxes and runs
    // show the same result text.
    constexpr QChar kBegin(0x0013);
    constexpr QChar kSeparator(0x0014);
    constexpr QChar kEnd(0x0015);
    if (!text.contains(kBegin) && !text.contains(kSeparator) && !text.contains(kEnd))
        return text;
    QString visible;
    visible.reserve(text.size());
    // Per open field, innermost last; a field inside another's instruction
    // belongs to that instruction, its result too.
    std::vector<bool> inResult;
    for (const QChar c : text) {
        if (c == kBegin) {
            inResult.push_back(false);
        } else if (c == kSeparator) {
            if (!inResult.empty())
                inResult.back() = true;
        } else if (c == kEnd) {
            if (!inResult.empty())
                inResult.pop_back();
        } else if (std::all_of(inResult.begin(), inResult.end(), [](bool result) { return result; })) {
            visible.append(c);
        }
    }
    return visible;
}
