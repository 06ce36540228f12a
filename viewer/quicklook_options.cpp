#include "viewer/quicklook_options.h"

#include <QtGlobal>

namespace quicklook {

QuickLookOptions parseQuickLookOptions(const QStringList& arguments)
{
    QuickLookOptions options;
    // An option's value is always the next argument; missing, it is empty.
    auto value = [&arguments](int* index) {
        ++*index;
        return *index < arguments.size() ? arguments.at(*index) : QString();
    };
    auto milliseconds = [&value](int* index, int* field) {
        bool ok = false;
        const int parsed = value(index).toInt(&ok, 10);
        if (ok)
            *field = qBound(kMinOptionMs, parsed, kMaxOptionMs);
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--file"))
            options.file = value(&i);
        else if (argument == QLatin1String("--self-test-file"))
            options.selfTestFile = value(&i);
        else if (argument == QLatin1String("--screenshot"))
            options.screenshotPath = value(&i);
        else if (argument == QLatin1String("--screenshot-after-ms"))
            milliseconds(&i, &options.screenshotAfterMs);
        else if (argument == QLatin1String("--exit-after-ms"))
            milliseconds(&i, &options.exitAfterMs);
        else if (argument == QLatin1String("--allow-injected-keys-for-testing"))
            options.allowInjectedKeys = true;
        else if (argument == QLatin1String("--tray-check"))
            options.trayCheck = true;
    }
    return options;
}

} // namespace quicklook
