#pragma once

#include "platform/com_types.h"

#include <QString>

#include <functional>

// Shows a file selected in the desktop's file manager: the file manager's
// D-Bus interface (org.freedesktop.FileManager1.ShowItems) when one serves
// it, else the file's folder is opened. 0x80070002 when the file is missing.
HRESULT selectFileInFileManager(const QString& path);

// Tests record the request instead of reaching a file manager.
void setFileSelectorForTesting(std::function<HRESULT(const QString& path)> selector);
