#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// A service that a lower folder calls and a higher folder provides, for the
// few places where a lower subsystem truly needs a higher one (two folders
// that merely share a piece move it below both instead). The lower folder
// declares the slot in its own header (a function returning a
// function-local static ServiceSlot) and calls it; the composition root
// (renderers/install_renderers.cpp) installs the provider at start. So the
// lower folder never includes the higher one, and tests install stubs.
//
// ServiceSlot<Interface> holds an implementation of an abstract class of
// several functions; ServiceSlot<Result(Args...)> holds one function.
template <typename Interface>
class ServiceSlot {
public:
    // Installs (or replaces, or with null removes) the implementation. Calls
    // already running keep the implementation they started with.
    void install(std::shared_ptr<const Interface> provider)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        provider_ = std::move(provider);
    }

    // The installed implementation, or null. Safe from any thread.
    std::shared_ptr<const Interface> provider() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return provider_;
    }

    bool isInstalled() const { return provider() != nullptr; }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Interface> provider_;
};

template <typename Result, typename... Args>
class ServiceSlot<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    // Installs (or replaces, or with an empty function removes) the provider.
    // Calls already running keep the provider they started with.
    void install(Function function)
    {
        std::shared_ptr<const Function> installed;
        if (function)
            installed = std::make_shared<const Function>(std::move(function));
        std::lock_guard<std::mutex> lock(mutex_);
        function_ = std::move(installed);
    }

    // The installed provider, or null. Safe from any thread.
    std::shared_ptr<const Function> provider() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return function_;
    }

    bool isInstalled() const { return provider() != nullptr; }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Function> function_;
};
