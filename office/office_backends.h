#pragma once

#include "core/document_backend.h"
#include "layout/layout_cache.h"
#include "office/pptx_theme.h"

#include <QString>

#include <memory>
#include <mutex>

// The backends of the Office formats the Office renderer lays out or paints
// (core/document_backend.h): each reads its file once and keeps what its
// producers read of it for every later render and refresh.

// A word-processing document shown as laid pages: the model built once from
// the file and its layout at the current fonts.
class LaidDocumentBackend : public DocumentBackend {
public:
    using DocumentBackend::DocumentBackend;

    // The laid document; built (page 1 handed to `pageFinished` early where
    // the backend gives it early) only when none is kept for the current
    // fonts. `wrap`, when given, wraps the model builder (to watch the model
    // it fills). `enough` may end pagination early (the partial layout is
    // not kept).
    std::shared_ptr<const docmodel::LaidDocument> load(
        QString* error, const RenderToken& cancel, bool* cacheHit,
        const docmodel::DocxLayoutCache::PageFinished& pageFinished = {},
        const std::function<docmodel::DocxLayoutCache::Builder(docmodel::DocxLayoutCache::Builder)>& wrap = {},
        const docmodel::DocxLayoutCache::Enough& enough = {});
    // Drops the laid document (the model is built again from what was read).
    void forgetLayout() { layouts_.forget(); }

protected:
    // Fills `out` with the model of what was read of the file; an importer
    // that can stops once `cancel` is set.
    virtual bool buildModel(docmodel::Document* out, QString* error, const RenderToken& cancel) const = 0;
    virtual bool givesFirstPageEarly() const { return true; }

private:
    docmodel::DocxLayoutCache layouts_;
};

// DOCX and DOCM: a package under kLazyDocxBytes is read whole and built from
// its bytes; a larger one is built lazily from the package (its pictures read
// when painted), decided once here by the size the file has when opened.
class DocxBackend : public LaidDocumentBackend {
public:
    static constexpr BackendFamily kFamily = BackendFamily::Docx;
    static constexpr qint64 kLazyDocxBytes = kWholeFileBytes;

    explicit DocxBackend(const RenderRequest& request);
    BackendFamily family() const override { return kFamily; }
    bool readsLazily() const { return lazy_; }

protected:
    bool buildModel(docmodel::Document* out, QString* error, const RenderToken& cancel) const override;
    // A package read lazily gives its page 1 with the rest.
    bool givesFirstPageEarly() const override { return !lazy_; }

private:
    bool lazy_ = false;
};

// RTF, ODT, EPUB and Word 97-2003 laid out through the document model.
class ImportedTextBackend : public LaidDocumentBackend {
public:
    static constexpr BackendFamily kFamily = BackendFamily::ImportedText;
    using LaidDocumentBackend::LaidDocumentBackend;
    BackendFamily family() const override { return kFamily; }

protected:
    bool buildModel(docmodel::Document* out, QString* error, const RenderToken& cancel) const override;
};

// The laid-document backend of the request's open document for its format,
// or one for this call alone (which refuses a format that is not laid out).
std::shared_ptr<LaidDocumentBackend> laidDocumentBackendFor(const RenderRequest& request);

// PPTX and PPTM: the package and its presentation part (slide list and
// size), opened once. A deck under kWholeDeckBytes is read whole and kept
// in memory, so a refresh paints what was read even after the file was
// written over; a larger one stays open on the file, which a replacement
// renamed into its place leaves as it was (a file written over in place is
// refused entry by entry, never mixed).
class PptxBackend : public DocumentBackend {
public:
    static constexpr BackendFamily kFamily = BackendFamily::Pptx;
    static constexpr qint64 kWholeDeckBytes = kWholeFileBytes;
    explicit PptxBackend(const RenderRequest& request);
    BackendFamily family() const override { return kFamily; }

    // The deck, opened on the first call; null with the reason (the same on
    // every call) when it cannot be shown. The package may be read from any
    // thread; the rest does not change once opened.
    const PptxDeck* deck(QString* error) const;

private:
    bool whole_ = false;
    mutable std::once_flag opened_;
    mutable PptxDeck deck_;
    mutable bool ok_ = false;
    mutable QString error_;
};

// The Office formats' backend factories, for the composition root.
void installOfficeBackends();
