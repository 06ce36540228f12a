#pragma once

#include <QByteArray>
#include <QGuiApplication>

// For fuzz targets that paint or measure text: an offscreen QGuiApplication
// made once before the first input, and fontconfig's pattern caches (its own,
// released at exit only) kept out of the leak report.
#define GLIMRA_FUZZ_GUI_APPLICATION() GLIMRA_FUZZ_APPLICATION(QGuiApplication)

// The same with an application of the given class (QApplication for targets
// that fill widgets).
#define GLIMRA_FUZZ_APPLICATION(ApplicationClass)                                                                     \
    extern "C" const char* __lsan_default_suppressions()                                                              \
    {                                                                                                                  \
        return "leak:libfontconfig.so\n";                                                                              \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                                      \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        static ApplicationClass* app = new ApplicationClass(*argc, *argv);                                             \
        Q_UNUSED(app);                                                                                                 \
        return 0;                                                                                                      \
    }
