#pragma once

#include "office/office_render_request.h"

#include <QString>

#include <functional>

// The worker of one Office render: waits for the process's render lock while
// its render is current, runs the producer, and completes the render.

// Runs on the worker thread while the render lock is held (a producer may
// hand it back early through request.renderLock). False with a message on failure.
using OfficeProducer = std::function<bool(OfficeRenderRequest& request, QString* error)>;

// Starts a thread of its own for the render (startBackgroundWork, as every
// Office worker starts). False with the reason in *error when none can start.
bool startOfficeRenderWorker(OfficeRenderRequest request, OfficeProducer producer, QString* error = nullptr);

// The worker's body on the calling thread.
void runOfficeRenderWorker(OfficeRenderRequest& request, const OfficeProducer& producer);
