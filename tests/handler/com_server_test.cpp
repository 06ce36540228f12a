// The server's exports, class factory and object counts, in process.
#include "handler/class_factory.h"
#include "handler/handler_classes.h"
#include "handler/handler_module.h"
#include "tests/handler/handler_test_support.h"

#include <gtest/gtest.h>

using namespace handler_test;

namespace {

// A class id that is neither the product's nor the demonstration handler's, so the server has to
// refuse it.
constexpr CLSID kForeignClsid = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

class ComServerTest : public HandlerTest {};

} // namespace

// Runs each class and interface pair against the export and checks the result code, the returned
// pointer and the library's counts together. The counts must be back at zero after each case, so a
// refused request that left an object behind would show in its own case.
TEST_F(ComServerTest, DllGetClassObjectAnswersByClassAndInterface)
{
    struct Case {
        const char* name;
        CLSID clsid;
        IID iid;
        HRESULT expected;
    } cases[] = {
        {"product factory", kProductClsid, IID_IClassFactory, S_OK},
        {"demonstration factory as IUnknown", kTxtDemoClsid, IID_IUnknown, S_OK},
        {"foreign class", kForeignClsid, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {"interface a factory lacks", kProductClsid, IID_IPreviewHandler, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* out = reinterpret_cast<void*>(0x1); // must be cleared
        EXPECT_EQ(DllGetClassObject(c.clsid, c.iid, &out), c.expected);
        if (c.expected == S_OK) {
            // Stops the test here on null, because the cast and Release below would dereference
            // it.
            ASSERT_NE(out, nullptr);
            // A live factory counts as an object, and that alone must keep the library from
            // unloading.
            EXPECT_EQ(handler_module::objectCount(), 1);
            EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
            // The caller's reference is the only one.
            EXPECT_EQ(static_cast<IUnknown*>(out)->Release(), 0u);
        } else {
            EXPECT_EQ(out, nullptr);
        }
        EXPECT_EQ(handler_module::objectCount(), 0);
        EXPECT_EQ(DllCanUnloadNow(), S_OK);
    }
    // Checked apart from the table, since without an out pointer there is nothing to read back.
    EXPECT_EQ(DllGetClassObject(kProductClsid, IID_IClassFactory, nullptr), E_POINTER);
    EXPECT_EQ(handler_module::objectCount(), 0);
}

TEST_F(ComServerTest, CreateInstanceRefusesAggregationAndUnknownInterfaces)
{
    Ref<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(kProductClsid, IID_IClassFactory, factory.out()), S_OK);
    // Aggregation is asked for by any non-null outer object, so the factory itself serves as one.
    IUnknown* outer = factory.get();
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(factory->CreateInstance(outer, IID_IPreviewHandler, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPreviewHandler, nullptr), E_POINTER);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPreviewHandlerVisuals, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // Only the factory is left.
    EXPECT_EQ(handler_module::objectCount(), 1);
}

// Locks are counted: two locks and one unlock leave 1, which must hold the library even after the
// factory is gone.
TEST_F(ComServerTest, LockServerHoldsTheLibrary)
{
    Ref<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(kProductClsid, IID_IClassFactory, factory.out()), S_OK);
    EXPECT_EQ(factory->LockServer(1), S_OK);
    EXPECT_EQ(factory->LockServer(1), S_OK);
    EXPECT_EQ(factory->LockServer(0), S_OK);
    factory.reset();
    EXPECT_EQ(handler_module::lockCount(), 1);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    Ref<IClassFactory> again;
    ASSERT_EQ(DllGetClassObject(kProductClsid, IID_IClassFactory, again.out()), S_OK);
    // The unlock comes through a second factory, which shows that the count belongs to the library
    // and not to the factory that raised it.
    again->LockServer(0);
    // This factory is a live object too, so it must go before the library can report that it may
    // unload.
    again.reset();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

TEST_F(ComServerTest, BothKindsAnswerTheSameInterfacesWithOneIdentity)
{
    for (const CLSID& clsid : {kProductClsid, kTxtDemoClsid}) {
        Ref<IPreviewHandler> handler = createHandler(clsid);
        ASSERT_TRUE(handler);
        // Only the handler is counted, because createHandler has already released its factory.
        EXPECT_EQ(handler_module::objectCount(), 1);
        Ref<IUnknown> identity = handler.query<IUnknown>(IID_IUnknown);
        for (const IID& iid : {IID_IInitializeWithFile, IID_IObjectWithSite, IID_IOleWindow}) {
            Ref<IUnknown> secondary = handler.query<IUnknown>(iid);
            ASSERT_TRUE(secondary);
            // Every interface leads back to the one object and its one count.
            Ref<IUnknown> back = secondary.query<IUnknown>(IID_IUnknown);
            // COM requires a query for IUnknown to give the same pointer whichever interface it
            // starts from.
            EXPECT_EQ(back.get(), identity.get());
        }
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(handler->QueryInterface(IID_IPreviewHandlerVisuals, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(handler->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
        // The loop's references were released at the end of each pass, so two are held here and
        // AddRef returns 3.
        EXPECT_EQ(handler->AddRef(), 3u); // handler, identity, this one
        EXPECT_EQ(handler->Release(), 2u);
        // The kinds differ: only the demonstration handler accepts focus
        // without a preview.
        EXPECT_EQ(handler->SetFocus(), clsid == kTxtDemoClsid ? S_OK : E_FAIL);
        // Both references must be dropped before the object goes; identity alone would keep it
        // alive.
        identity.reset();
        handler.reset();
        EXPECT_EQ(handler_module::objectCount(), 0);
    }
}
