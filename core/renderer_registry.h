#pragma once

#include "core/document_format.h"
#include "core/format_traits.h"
#include "core/renderer.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Each build step's renderer (RendererStep, core/format_traits.h) comes
// from a factory that the composition root installs before the registry's
// first use, so the core never includes the renderer folders.
using RendererFactory = std::function<std::unique_ptr<IRenderer>()>;

// Installs (or replaces) the factory of one step. Registries built afterwards
// use it; the process-wide registry is built once, on its first use.
void installRendererFactory(RendererStep step, RendererFactory factory);
// A new renderer from the step's installed factory; null when none is installed.
// Renderers hold no state, so such a temporary instance serves like the registry's.
std::unique_ptr<IRenderer> createStepRenderer(RendererStep step);

// Which renderer shows a file: the step of the format its content shows
// (formatTraits), else the renderer of its lower-case extension.
class RendererRegistry {
public:
    // The process-wide registry, built on the first call.
    static RendererRegistry& instance();
    // For tests that install other factories: the process-wide registry is
    // built again from the factories installed now, at the same address. The
    // renderers it handed out go with it, so none may be in use.
    static void rebuildInstanceForTesting();

    // Builds a registry from the installed factories and the format catalog.
    RendererRegistry();
    RendererRegistry(const RendererRegistry&) = delete;
    RendererRegistry& operator=(const RendererRegistry&) = delete;

    // Not owned; valid as long as the registry. Null: the file is not
    // supported. `detection` is the dispatch's, so a request reads the file's
    // head once.
    IRenderer* rendererForFile(const QString& path, const FormatDetection& detection) const;
    // The renderer the window shows the request's file with under the Office
    // preview mode: the step windowStepOverride names where it is installed,
    // else rendererForFile.
    IRenderer* rendererFor(const RenderRequest& request, OfficePreviewMode mode) const;
    // The renderer of one build step; null when its factory was not installed.
    IRenderer* stepRenderer(RendererStep step) const;

    // Lower case, one leading '.' removed, empty entries dropped; order and duplicates kept.
    static QStringList catalogExtensionKeys(const std::vector<std::wstring>& extensions);
    void registerRenderer(const QStringList& extensions, std::unique_ptr<IRenderer> renderer);

private:
    void build();

    QHash<QString, std::shared_ptr<IRenderer>> renderers_;
    std::array<std::shared_ptr<IRenderer>, std::size_t(RendererStep::Code) + 1> steps_;
};
