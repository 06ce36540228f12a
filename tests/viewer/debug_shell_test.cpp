/*
 * Checks the open-file dialog: its filter patterns must cover the format catalog without
 * duplicates, and its blocking call must return an empty string on cancel and the chosen path on
 * accept. The modal call runs its own event loop, so a callback queued beforehand can act on the
 * dialog while the call is still waiting.
 */
#include "tests/viewer/viewer_test_support.h"
#include "core/format_catalog.h"
#include "tests/support/test_environment.h"
#include "viewer/viewer_entry.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(DebugShellTest, OpenDialogOffersEveryCatalogExtensionOnce)
{
    const QStringList patterns = supportedFilePatterns();
    QStringList lower;
    for (const QString& pattern : patterns) {
        EXPECT_TRUE(pattern.startsWith(QStringLiteral("*.")));
        // Compared in lower case, so "*.PDF" after "*.pdf" would count as a duplicate.
        EXPECT_FALSE(lower.contains(pattern.toLower())) << pattern.toStdString();
        lower.append(pattern.toLower());
    }
    for (const FormatCatalogEntry& row : builtinFormatCatalog()) {
        for (const std::wstring& extension : row.extensions)
            EXPECT_TRUE(lower.contains(QLatin1Char('*') + QString::fromStdWString(extension).toLower()));
    }
}

// Drives the modal dialog from a timer: cancel it, or pick a file.
QString runDialog(const std::function<void(QFileDialog*)>& act)
{
    // Must be queued before the blocking call below; after it, nothing would be left to close the
    // dialog.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog)
            act(dialog);
    });
    return openFileWithoutRecent();
}

TEST(DebugShellTest, OpenDialogCancelledOrConfirmed)
{
    EXPECT_TRUE(runDialog([](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open preview file"));
        EXPECT_EQ(dialog->nameFilters().size(), 2);
        EXPECT_TRUE(dialog->selectedNameFilter().startsWith(QStringLiteral("Supported preview files (")));
        dialog->reject();
    }).isEmpty());

    const QString file = glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("pick")) + QStringLiteral("/a.pdf"), "%PDF");
    EXPECT_EQ(runDialog([file](QFileDialog* dialog) {
        dialog->selectFile(file);
        // accept() is protected in QFileDialog, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    }), file);
}

} // namespace
