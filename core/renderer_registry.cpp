/*
 * Maps files to renderers through two tables: one by suffix, one by step. Factories are installed
 * first, then the registry's first use runs build, which creates one renderer per installed step
 * and enters it in both tables. A lookup tries the window's override, then the file's detected
 * content against its suffix, then the suffix alone. The pointers returned belong to the registry.
 */
#include "core/renderer_registry.h"

#include "core/document_format.h"
#include "core/format_catalog.h"
#include "core/log.h"

#include <QFileInfo>

#include <array>
#include <mutex>

namespace {

// Sized by the value of Code, so a step numbered above it would be refused by the range checks
// below.
constexpr std::size_t kStepCount = std::size_t(RendererStep::Code) + 1;

struct FactoryTable {
    // Guards the factories, which may be installed and read from different threads.
    std::mutex mutex;
    std::array<RendererFactory, kStepCount> factories;
};

FactoryTable& factoryTable()
{
    // A function-local static exists by the first call, so factories can be installed even during
    // static initialization.
    static FactoryTable table;
    return table;
}

QStringList catalogKeys(const wchar_t* rendererName)
{
    return RendererRegistry::catalogExtensionKeys(extensionsForRenderer(rendererName));
}

} // namespace

void installRendererFactory(RendererStep step, RendererFactory factory)
{
    const std::size_t index = std::size_t(step);
    if (index >= kStepCount)
        return;
    FactoryTable& table = factoryTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    // A later install for the same step replaces the earlier one, but renderers already built stay
    // as they are.
    table.factories[index] = std::move(factory);
}

std::unique_ptr<IRenderer> createStepRenderer(RendererStep step)
{
    const std::size_t index = std::size_t(step);
    if (index >= kStepCount)
        return nullptr;
    RendererFactory factory;
    {
        FactoryTable& table = factoryTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        // The factory is copied under the lock and run after its release, so a factory that itself
        // reaches this table does not deadlock.
        factory = table.factories[index];
    }
    return factory ? factory() : nullptr;
}

RendererRegistry& RendererRegistry::instance()
{
    static RendererRegistry registry;
    return registry;
}

void RendererRegistry::rebuildInstanceForTesting()
{
    RendererRegistry& registry = instance();
    // Drops the renderers held by suffix, so pointers obtained before this call must not be used
    // after it.
    registry.renderers_.clear();
    registry.build();
}

RendererRegistry::RendererRegistry()
{
    build();
}

QStringList RendererRegistry::catalogExtensionKeys(const std::vector<std::wstring>& extensions)
{
    QStringList keys;
    for (const std::wstring& extension : extensions) {
        QString key = QString::fromStdWString(extension).toLower();
        // Keys have no leading dot, to match what QFileInfo::suffix gives: ".PDF" becomes "pdf",
        // and a lone "." is left out.
        if (key.startsWith(QLatin1Char('.')))
            key.remove(0, 1);
        if (!key.isEmpty())
            keys.append(key);
    }
    return keys;
}

void RendererRegistry::registerRenderer(const QStringList& extensions, std::unique_ptr<IRenderer> renderer)
{
    if (!renderer)
        return;
    // One instance serves all its suffixes and lives until the last table entry for it goes.
    const std::shared_ptr<IRenderer> shared(std::move(renderer));
    // Fills the suffix table alone; lookups by step or by detected content do not see a renderer
    // added here.
    for (const QString& extension : extensions)
        renderers_.insert(extension.toLower(), shared);
}

void RendererRegistry::build()
{
    // Later steps replace the keys of earlier ones: this order decides, for
    // example, that workbooks open in the grid rather than as pages.
    auto step = [this](RendererStep which, const QStringList& extensions) {
        const std::shared_ptr<IRenderer> renderer(createStepRenderer(which));
        // A step without a factory claims nothing, so its suffixes stay with the earlier step that
        // had them.
        if (!renderer)
            return;
        // Kept by step as well, so the renderer can still be reached by content after later steps
        // have taken its suffixes.
        steps_[std::size_t(which)] = renderer;
        for (const QString& extension : extensions)
            renderers_.insert(extension.toLower(), renderer);
    };

    step(RendererStep::Markdown, catalogKeys(L"MarkdownRenderer"));
    step(RendererStep::Image, catalogKeys(L"ImageRenderer"));
    step(RendererStep::Pdf, catalogKeys(L"PdfRenderer"));
    step(RendererStep::OfficeMarkdown, catalogKeys(L"OfficeMarkdownRenderer"));

    QStringList office = catalogKeys(L"OfficeRenderer");
    // Added when the catalog does not list them, so these suffixes have a renderer whatever the
    // catalog says.
    for (const char* macroEnabled : {"docm", "pptm", "xlsm"}) {
        if (!office.contains(QLatin1String(macroEnabled), Qt::CaseInsensitive))
            office.append(QLatin1String(macroEnabled));
    }
    step(RendererStep::Office, office);

    step(RendererStep::LegacyWord, {QStringLiteral("doc"), QStringLiteral("dot")});
    step(RendererStep::LegacyPowerPoint, {QStringLiteral("ppt"), QStringLiteral("pps"), QStringLiteral("pot")});
    step(RendererStep::LegacySpreadsheet, catalogKeys(L"LegacySpreadsheetRenderer"));
    // Takes both suffixes over from the Office step above when a factory for this step is
    // installed.
    step(RendererStep::Xlsx, {QStringLiteral("xlsx"), QStringLiteral("xlsm")});
    step(RendererStep::Csv, catalogKeys(L"CsvRenderer"));
    step(RendererStep::Code, catalogKeys(L"CodeRenderer"));
}

IRenderer* RendererRegistry::rendererForFile(const QString& path, const FormatDetection& detection) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Null for an unknown or empty suffix, which leaves the choice to the content.
    const std::shared_ptr<IRenderer> bySuffix = renderers_.value(suffix);

    // Read errors are ignored: the fallback is the suffix's own format, which
    // never disagrees with the suffix.
    const DocumentFormat detected = detection.format;
    const FormatTraits& traits = formatTraits(detected);
    if (traits.hasStep) {
        const std::shared_ptr<IRenderer>& byContent = steps_[std::size_t(traits.step)];
        // Content wins when the suffix has no renderer or stands for another format. A PDF named
        // "a.docx" thus goes to the renderer of the detected format, while a file whose suffix
        // agrees keeps its suffix's renderer, including one that replaced an earlier step.
        if (byContent && (!bySuffix || documentFormatFromSuffix(suffix) != detected)) {
            writeLog(L"GlimraHost", QStringLiteral("RendererRegistry.contentDetect suffix=") + suffix
                                        + QStringLiteral(" rematch=") + documentFormatName(detected)
                                        + QStringLiteral(" path=") + path);
            return byContent.get();
        }
    }
    // May be null, when neither content nor suffix leads to a renderer.
    return bySuffix.get();
}

IRenderer* RendererRegistry::rendererFor(const RenderRequest& request, OfficePreviewMode mode) const
{
    // A placeholder: the value counts only if windowStepOverride returns true.
    RendererStep step = RendererStep::Code;
    if (windowStepOverride(request, mode, &step)) {
        // An override whose step has no renderer falls through to the usual choice by file.
        if (IRenderer* renderer = stepRenderer(step))
            return renderer;
    }
    return rendererForFile(request.path, request.detection);
}

IRenderer* RendererRegistry::stepRenderer(RendererStep step) const
{
    const std::size_t index = std::size_t(step);
    // Null for a step out of range or one that was never built.
    return index < steps_.size() ? steps_[index].get() : nullptr;
}
