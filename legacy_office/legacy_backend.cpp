/*
 * Fills a local document and stores it only once the parser has succeeded, so a half-read one is
 * never handed out.
 */
#include "legacy_office/legacy_backend.h"

#include "legacy_office/legacy_office_parser.h"

std::shared_ptr<const LegacyOfficeDocument> LegacyBackend::document(QString* error) const
{
    // Held during the parse as well, so a waiting caller finds the result ready.
    std::lock_guard<std::mutex> lock(mutex_);
    if (parsed_)
        return parsed_;
    auto parsed = std::make_shared<LegacyOfficeDocument>();
    if (!LegacyOfficeParser::parseFile(path(), format(), detection(), parsed.get(), error))
        return nullptr;
    parsed_ = std::move(parsed);
    return parsed_;
}

void installLegacyBackend()
{
    installDocumentBackend(BackendFamily::Legacy,
                           [](const RenderRequest& request) { return std::make_shared<LegacyBackend>(request); });
}
