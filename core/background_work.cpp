#include "core/background_work.h"

#include <thread>

void startBackgroundWork(std::function<void()> work)
{
    std::thread(std::move(work)).detach();
}
