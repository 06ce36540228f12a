#pragma once

#include "handler/host_client.h"

#include <QString>

#include <cstdint>

// Private copies of previewed files, made when GLIMRA_COPY_PREVIEW_SOURCE is
// on, so the host reads a copy while the user's own path travels as the
// display path. The cache folder is the user's alone (0700, owned by the
// user, never a link); a copy is a new regular file made exclusively (0600,
// never over an existing name or through a link); pruning looks at regular
// files only and never follows a link.
namespace preview_cache {

// A cached copy older than this (by its last write) is deleted.
constexpr std::int64_t kMaxCopyAgeSeconds = 24 * 60 * 60;
// At most this many copies stay, the most recently written.
constexpr int kMaxCopies = 128;
// The switch's value counts only with 1 to this many characters.
constexpr int kMaxSwitchLength = 15;

// Whether GLIMRA_COPY_PREVIEW_SOURCE switches copies on: "1" or "true" in
// any case.
bool copiesEnabled();

// The path to hand to the host in *out: the user's file, or a copy of it when
// copies are on. E_POINTER for a null out, E_FAIL without a file path; every
// copy failure falls back to the user's path with S_OK.
HRESULT copyPreviewSource(PreviewState& state, QString* out);

// The cache folder, created and pruned; empty when none can be had. It
// lies in the home (the missing folders above it made 0700), in the private
// temporary folder only when the home has no room for it.
QString previewCacheDirectory();
// Prunes the cache folders that exist, when copies are on; makes nothing.
void pruneExistingPreviewCache();
void prunePreviewCache(const QString& folder);
// A new copy name in the cache folder; empty without a folder.
QString previewCopyPath(const QString& source);
// Deletes the handler's copies and forgets them.
void deletePreviewCopies(PreviewState& state);
// From the last '.' after the last separator, the dot included; else empty.
QString pathExtension(const QString& path);

} // namespace preview_cache
