// PowerPoint slides painted 320 px wide, at most three per input.
#include "fuzz/office/fuzz_office_support.h"
#include "fuzz/office/fuzz_pptx_deck.h"
#include "fuzz/support/gui_application.h"
#include "office/pptx_slides.h"

// Turns each input into a .pptx file on disk and renders its slides from that path, ignoring the
// error text.
GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fileFor reads data[0] and takes size - 1, so an empty input must stop here.
    if (size < 1)
        return 0;
    const QString path = office_fuzz::writeInput(pptx_fuzz::fileFor(data, size), QStringLiteral("pptx"));
    QString error;
    OfficePageJob job;
    job.path = path;
    job.widthPx = 320;
    job.lastPage = 2;
    job.onSlide = [](PptxRenderedPage) { return true; };
    renderPptxSlideRange(job, PptxSlideRun(), &error);
    return 0;
}
