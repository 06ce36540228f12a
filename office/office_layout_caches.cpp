#include "office/office_layout_caches.h"

#include "layout/layout_cache.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <set>

namespace {

struct Entry {
    QPointer<QObject> guard;
    // The render the cache belongs to; none for a cache a refresh made.
    std::weak_ptr<std::atomic<bool>> render;
    bool forRender = false;
    std::shared_ptr<docmodel::DocxLayoutCache> cache;
};

// Never destroyed: a receiver may die after the statics of the process.
std::map<const QObject*, Entry>& entries()
{
    static auto* table = new std::map<const QObject*, Entry>;
    return *table;
}

// The receivers whose destruction drops their entry.
std::set<const QObject*>& watched()
{
    static auto* objects = new std::set<const QObject*>;
    return *objects;
}

bool isStale(const Entry& entry)
{
    if (!entry.guard)
        return true;
    if (!entry.forRender)
        return false;
    const RenderToken render = entry.render.lock();
    return !render || isCancelled(render);
}

// Drops the caches of receivers that are gone or show something else now.
void prune()
{
    auto& table = entries();
    for (auto it = table.begin(); it != table.end();)
        it = isStale(it->second) ? table.erase(it) : std::next(it);
}

std::shared_ptr<docmodel::DocxLayoutCache> keep(PageReceiver& receiver, const RenderToken& token, bool forRender)
{
    QObject* object = receiver.receiverObject();
    if (watched().insert(object).second) {
        // The entry goes with its receiver, not only at the next look.
        QObject::connect(object, &QObject::destroyed, [object] {
            entries().erase(object);
            watched().erase(object);
        });
    }
    Entry& entry = entries()[object];
    entry.guard = object;
    entry.render = token;
    entry.forRender = forRender;
    entry.cache = std::make_shared<docmodel::DocxLayoutCache>();
    return entry.cache;
}

} // namespace

namespace office_layout_caches {

std::shared_ptr<docmodel::DocxLayoutCache> startRender(PageReceiver& receiver, const RenderToken& token)
{
    prune();
    return keep(receiver, token, true);
}

void forget(PageReceiver& receiver)
{
    entries().erase(receiver.receiverObject());
    prune();
}

std::shared_ptr<docmodel::DocxLayoutCache> forRefresh(PageReceiver& receiver)
{
    if (std::shared_ptr<docmodel::DocxLayoutCache> cache = find(receiver))
        return cache;
    return keep(receiver, RenderToken(), false);
}

std::shared_ptr<docmodel::DocxLayoutCache> find(PageReceiver& receiver)
{
    prune();
    const auto found = entries().find(receiver.receiverObject());
    return found == entries().end() ? nullptr : found->second.cache;
}

} // namespace office_layout_caches
