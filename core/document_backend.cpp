/*
 * Keeps one process-wide table of factories by family and builds a request's backend from it. The
 * request is mapped to its family, the factory is looked up under the mutex and then run without
 * it. The base class reads the file only when contents() is first called.
 */
#include "core/document_backend.h"

#include "core/format_traits.h"
#include "core/shared_file_reader.h"

#include <map>

namespace {

std::map<BackendFamily, DocumentBackendFactory>& factories()
{
    static std::map<BackendFamily, DocumentBackendFactory> installed;
    return installed;
}

std::mutex& factoriesMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

BackendFamily backendFamilyOf(const RenderRequest& request)
{
    const FormatTraits& traits = formatTraits(request.format);
    // With docViaModel off, such a format goes to Legacy whatever family its traits name.
    if (traits.modelPagesOptional && !request.switches.docViaModel)
        return BackendFamily::Legacy;
    return traits.backend;
}

DocumentBackend::DocumentBackend(const RenderRequest& request)
    : path_(request.path), format_(request.format), detection_(request.detection)
{
}

DocumentBackend::~DocumentBackend() = default;

bool DocumentBackend::contents(QByteArray* out, QString* error) const
{
    // Concurrent first callers wait here until the read ends, so the results need no lock
    // afterwards. A failure is kept too, not retried.
    std::call_once(read_, [this] { readOk_ = SharedFileReader::readAll(path_, &bytes_, &readError_); });
    if (!readOk_) {
        if (error)
            *error = readError_;
        return false;
    }
    if (out)
        *out = bytes_;
    return true;
}

void installDocumentBackend(BackendFamily family, DocumentBackendFactory factory)
{
    std::lock_guard<std::mutex> lock(factoriesMutex());
    factories()[family] = std::move(factory);
}

std::shared_ptr<DocumentBackend> createDocumentBackend(const RenderRequest& request)
{
    DocumentBackendFactory factory;
    {
        std::lock_guard<std::mutex> lock(factoriesMutex());
        const auto found = factories().find(backendFamilyOf(request));
        if (found == factories().end())
            return nullptr;
        // Copied so the factory runs unlocked; one that installs another factory would otherwise
        // deadlock on this non-recursive mutex.
        factory = found->second;
    }
    return factory ? factory(request) : nullptr;
}
