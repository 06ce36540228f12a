#pragma once

#include "host/host_command.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// What the server window's commands do; the host's registry of previews
// implements it, tests record the calls.
class HostServerOperations {
public:
    virtual ~HostServerOperations() = default;
    virtual std::uint64_t createHostedPreview(const CreatePreviewRequest& request) = 0;
    virtual bool setHostedPreviewRect(std::uint64_t container, int left, int top, int width, int height) = 0;
    virtual bool closeHostedPreview(std::uint64_t container) = 0;
    virtual bool focusHostedPreview(std::uint64_t container, bool reverse) = 0;
    // Whether the container is registered and its record holds a widget.
    virtual bool hasPreviewWidget(std::uint64_t container) const = 0;
    virtual void handleForwardedKey(std::uint64_t container, int virtualKey) = 0;
    virtual QString describeWindow(std::uint64_t window) const = 0;
    virtual QString describeParentChain(std::uint64_t window) const = 0;
};

// The server window's WM_COPYDATA: decodes the command, logs it, carries it
// out and returns the reply (0 for an unknown code).
std::int64_t handleServerCopyData(HostServerOperations& operations, std::uint64_t dwData, const QByteArray& data);

// "left,top widthxheight".
QString formatRect(int left, int top, int width, int height);
