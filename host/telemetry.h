#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// The server's one start-up event: opt-in by a "telemetry.json" marker
// beside the program, off with the per-user "DeveloperDisabled" switch,
// fire and forget. The repository carries no key and no endpoint: the
// built-in values are empty unless the build supplies them.

// The per-user store (organisation "Glimra", application "Telemetry"),
// readable by its owner only.
QSettings openTelemetrySettings();

bool hasTelemetryMarker();
bool isTelemetryDeveloperDisabled();
// The stored installation id (trimmed), or a new lower-case UUID stored now.
QString telemetryInstallationId();
// The compact JSON body of "app.started".
QByteArray buildStartupEvent(const QString& projectKey);

// The build's own key and endpoint (empty CMake cache values by default).
QString builtInTelemetryKey();
QString builtInTelemetryUrl();

// Sends the event when key, marker and switch allow; true when a request
// went out. The reply is never read.
bool sendStartupTelemetry(const QString& builtInKey, const QString& builtInUrl);
void sendStartupTelemetry();
