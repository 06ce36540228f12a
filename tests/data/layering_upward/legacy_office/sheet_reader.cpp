#include "legacy_office/sheet_reader.h"
#include "views/spreadsheet_preview_widget.h"
