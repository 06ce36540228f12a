#pragma once

#include "core/document_backend.h"
#include "legacy_office/legacy_office_document.h"

#include <QString>

#include <memory>
#include <mutex>

// Word, Excel and PowerPoint 97-2003 files read by the legacy reader
// (core/document_backend.h): the file read and parsed once, the parsed
// document kept for every later render and refresh of the open document.
class LegacyBackend : public DocumentBackend {
public:
    static constexpr BackendFamily kFamily = BackendFamily::Legacy;
    using DocumentBackend::DocumentBackend;
    BackendFamily family() const override { return kFamily; }

    // The parsed document, read on the first call that succeeds (a read that
    // failed or was cancelled is tried again by the next call); null with
    // the reader's message. Any thread; calls wait for each other.
    std::shared_ptr<const LegacyOfficeDocument> document(QString* error) const;

private:
    mutable std::mutex mutex_;
    mutable std::shared_ptr<const LegacyOfficeDocument> parsed_;
};

// The legacy backend's factory, for the composition root.
void installLegacyBackend();
