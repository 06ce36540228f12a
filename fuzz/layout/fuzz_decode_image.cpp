// Document pictures as decodeImageBytes gets them: the first four bytes choose
// the drawn size (0 .. 4095 on each side, 0 for none), the rest is the
// picture. No result may pass the bounded decoder's pixel limit.
#include "core/bounded_image.h"
#include "fuzz/support/gui_application.h"
#include "layout/page_painter.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>

GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const QSize target((data[0] << 8 | data[1]) & 0xfff, (data[2] << 8 | data[3]) & 0xfff);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 4), int(size - 4));
    const QImage image = docmodel::decodeImageBytes(bytes, target);
    if (bounded_image::pixelCount(image.size()) > bounded_image::kMaxPixels)
        std::abort();
    return 0;
}
