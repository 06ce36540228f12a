#pragma once

#include <QCoreApplication>

// The translation context of the texts that office/'s producers show, so
// that they need not include the renderer for its tr().
class OfficeTexts {
    Q_DECLARE_TR_FUNCTIONS(OfficeTexts)
};
