/*
 * Decodes a command sent to the server window and carries it out through HostServerOperations, so
 * that the decoding does not depend on how previews are kept. The command code selects a parser
 * for the text payload, the request is passed to one operation, and that operation's outcome
 * becomes the number sent back. No state is kept between calls.
 */
#include "host/host_protocol.h"

#include "core/log.h"
#include "host/host_windows.h"

QString formatRect(int left, int top, int width, int height)
{
    return QStringLiteral("%1,%2 %3x%4").arg(left).arg(top).arg(width).arg(height);
}

std::int64_t handleServerCopyData(HostServerOperations& operations, std::uint64_t dwData, const QByteArray& data)
{
    const QString text = serverPayloadText(data);
    switch (HostCommand(dwData)) {
    case HostCommand::Create: {
        const CreatePreviewRequest request = parseCreatePreviewRequest(text);
        // Logged before the preview is created, so the request is on record even when creating it
        // fails.
        hostLog(QStringLiteral("WM_COPYDATA.create parentChain=") + operations.describeParentChain(request.parentWindow)
                + QStringLiteral(" ownerPid=") + QString::number(request.ownerPid) + QStringLiteral(" rect=")
                + formatRect(request.left, request.top, request.width, request.height) + QStringLiteral(" file=")
                + request.filePath + QStringLiteral(" displayFile=") + request.displayPath);
        // Unlike the other commands, the reply carries the operation's own value, not just 1 or 0.
        return std::int64_t(operations.createHostedPreview(request));
    }
    case HostCommand::SetRect: {
        const SetRectRequest request = parseSetRectRequest(text);
        hostLog(QStringLiteral("WM_COPYDATA.setRect server preview{") + operations.describeWindow(request.previewWindow)
                + QStringLiteral("} rect=") + formatRect(request.left, request.top, request.width, request.height));
        return operations.setHostedPreviewRect(request.previewWindow, request.left, request.top, request.width,
                                               request.height)
            ? 1
            : 0;
    }
    case HostCommand::Close: {
        const std::uint64_t window = parseClosePreviewRequest(text);
        hostLog(QStringLiteral("WM_COPYDATA.close preview{") + operations.describeWindow(window) + QLatin1Char('}'));
        return operations.closeHostedPreview(window) ? 1 : 0;
    }
    case HostCommand::FocusIn: {
        const FocusInRequest request = parseFocusInRequest(text);
        // Success and failure are reported only through the reply; this command writes no log line
        // here.
        return operations.focusHostedPreview(request.previewWindow, request.reverse) ? 1 : 0;
    }
    case HostCommand::KeyEvent: {
        const auto request = parseKeyEventRequest(text);
        // A malformed request or a container without a widget gets 0 before anything is logged or
        // forwarded.
        if (!request || !operations.hasPreviewWidget(request->previewWindow))
            return 0;
        hostLog(QStringLiteral("WM_COPYDATA.keyEvent vk=") + request->keyLine + QStringLiteral(" preview{")
                + operations.describeWindow(request->previewWindow) + QLatin1Char('}'));
        operations.handleForwardedKey(request->previewWindow, request->virtualKey);
        // 1 says that the key was passed on, not that the preview did something with it, as the
        // operation returns nothing.
        return 1;
    }
    // Changing the file is a command for the content window, so the server answers it with 0 like
    // an unknown code.
    case HostCommand::SetFile:
        break;
    }
    return 0;
}
