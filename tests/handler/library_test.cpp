// The shared library as a caller loads it: a copy in a folder of its own.
#include "handler/handler_classes.h"
#include "tests/handler/handler_test_support.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

using namespace handler_test;

// The answers of canUnloadNow frame the test: S_OK before the first object and after the last,
// S_FALSE while a factory or a handler is held. In between, a real preview attempt shows in the
// log where the library looked for its host.
TEST(HandlerLibraryTest, ItsObjectsHoldItAndItLooksForTheHostBesideItself)
{
    HandlerLibrary library;
    ASSERT_TRUE(library.loaded());
    ASSERT_TRUE(library.getClassObject && library.canUnloadNow && library.registerServer && library.unregisterServer);
    // The mangled name of a C++ method must not resolve, so the classes inside stay out of the
    // exported symbols.
    EXPECT_EQ(library.symbol("_ZN14PreviewHandler9DoPreviewEv"), nullptr);
    EXPECT_EQ(library.canUnloadNow(), S_OK);

    Ref<IClassFactory> factory;
    ASSERT_EQ(library.getClassObject(kProductClsid, IID_IClassFactory, factory.out()), S_OK);
    EXPECT_EQ(library.canUnloadNow(), S_FALSE);
    Ref<IPreviewHandler> handler;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IPreviewHandler, handler.out()), S_OK);
    // With the factory gone the handler is the only object left, so the S_FALSE below is due to it
    // alone.
    factory.reset();
    EXPECT_EQ(library.canUnloadNow(), S_FALSE);

    Ref<IInitializeWithFile> init = handler.query<IInitializeWithFile>(IID_IInitializeWithFile);
    const QString file = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/a.csv"), "a,b\n");
    const std::wstring wide = file.toStdWString();
    ASSERT_EQ(init->Initialize(wide.c_str(), 0), S_OK);
    MessageOnlyWindow pane(QStringLiteral("TestPane"));
    const RECT rect = rectOf(0, 0, 200, 100);
    handler->SetWindow(pane.handle(), &rect);
    // No host program lies beside this copy: the start fails with the
    // system's "file not found", after the desktop route was tried.
    EXPECT_EQ(handler->DoPreview(), hresultFromWin32(2));
    const QStringList log = handlerLog();
    EXPECT_EQ(countLines(log, QStringLiteral("Explorer desktop automation failed hr=0x80040154")), 1);
    EXPECT_EQ(countLines(log, QStringLiteral("ShellDispatch failed, fallback to CreateProcessW")), 1);
    EXPECT_EQ(countLines(log, QStringLiteral("CreateProcessW.reusableHost ")), 1);
    // Both lines must name the folder of this copy, not the folder of the test program that loaded
    // it.
    EXPECT_EQ(countLines(log, QStringLiteral("host=") + library.folder() + QStringLiteral("/GlimraHost")), 2);
    EXPECT_EQ(countLines(log, QStringLiteral("CreateProcessW reusable host failed ")), 1);

    // This reference was queried from the handler and keeps the same object alive, so both must go
    // before S_OK can come back.
    init.reset();
    handler.reset();
    EXPECT_EQ(library.canUnloadNow(), S_OK);
}
