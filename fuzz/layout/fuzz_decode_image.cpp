// Document pictures as decodeImageBytes gets them: the first four bytes choose
// the drawn size (0 .. 4095 on each side, 0 for none), the rest is the
// picture. No result may pass the bounded decoder's pixel limit.
#include "core/bounded_image.h"
#include "layout/page_painter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

// Fontconfig keeps pattern caches (the SVG reader looks fonts up); they are
// its own, released at exit only.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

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
