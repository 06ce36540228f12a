/*
 * Decides which reader warnings are worth showing and gathers them across threads. Both print and
 * other callers go through shown, so a list without the limit text yields nothing, whatever else
 * it holds.
 */
#include "core/reader_warnings.h"

#include "core/convert_error.h"

#include <cstdio>

namespace reader_warnings {

QStringList shown(const QStringList& warnings)
{
    if (!warnings.contains(ConvertError::contentLimitWarning()))
        return {};
    QStringList once;
    for (const QString& warning : warnings)
        if (!warning.isEmpty() && !once.contains(warning))
            once.append(warning);
    return once;
}

void print(const QStringList& warnings)
{
    for (const QString& warning : shown(warnings)) {
        const QByteArray line = warning.toLocal8Bit() + '\n';
        // Written by length from the local 8-bit form, with no format string involved.
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    }
    std::fflush(stderr);
}

void Collected::add(const QStringList& warnings)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const QString& warning : warnings)
        if (!warnings_.contains(warning))
            warnings_.append(warning);
}

QStringList Collected::all() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while other threads add.
    return warnings_;
}

} // namespace reader_warnings
