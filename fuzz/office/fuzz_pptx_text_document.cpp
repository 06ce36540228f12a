// A presentation as one text document in a text view.
#include "fuzz/office/fuzz_office_support.h"
#include "fuzz/office/fuzz_pptx_deck.h"
#include "fuzz/support/gui_application.h"
#include "office/pptx_text_document.h"

#include <QApplication>
#include <QTextEdit>

// Writes each input to a .pptx file and renders it into a QTextEdit, a widget, which needs a
// QApplication.
GLIMRA_FUZZ_APPLICATION(QApplication)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString path = office_fuzz::writeInput(pptx_fuzz::fileFor(data, size), QStringLiteral("pptx"));
    // One view serves every input, so a render starts from whatever the previous one left in it.
    static QTextEdit* edit = new QTextEdit;
    QString error;
    renderPptxTextDocument(path, edit, &error);
    return 0;
}
