// Hive files can be edited or damaged outside the program: parsing must never
// crash, and whatever parses must survive a write and a re-read unchanged.
#include "platform/registry_store.h"

#include <cstdint>
#include <cstdlib>

namespace store = platform::registry::store;

// Qt 5.15's QJsonDocument::fromJson leaks a few hundred bytes on some
// malformed documents. The registry parses each file version once, so the
// leak is bounded there; here it is suppressed by that one frame, which needs
// full stacks for allocations.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

namespace {

bool sameTree(const store::Node& a, const store::Node& b)
{
    if (a.name != b.name || a.values.size() != b.values.size() || a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        if (a.values[i].name != b.values[i].name || a.values[i].type != b.values[i].type
            || a.values[i].data != b.values[i].data)
            return false;
    }
    for (size_t i = 0; i < a.children.size(); ++i) {
        if (!sameTree(a.children[i], b.children[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    store::Node root;
    QString error;
    if (store::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), &root, &error) != 0)
        return 0;
    store::Node again;
    if (store::parse(store::serialize(root), &again, &error) != 0 || !sameTree(root, again))
        std::abort();
    return 0;
}
