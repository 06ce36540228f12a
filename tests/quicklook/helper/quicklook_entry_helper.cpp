// Runs the quick-look entry of libGlimraViewer.so in a process whose setup a
// test chooses (GLIMRA_ENTRY_HELPER_MODE):
//   core-application  a non-widget application exists before the entry runs
//   teardown          reports whether a worker could still post to the
//                     application while the entry was deleting it
#include "core/application_guard.h"
#include "viewer/viewer_entry.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

std::atomic<int> postedDuringTeardown {-1};

// Runs while the application object is being deleted (it still exists).
void probeTeardown()
{
    std::thread worker([] { postedDuringTeardown = postToApplication([] {}) ? 1 : 0; });
    worker.join();
}

void addProbe()
{
    if (qgetenv("GLIMRA_ENTRY_HELPER_MODE") == "teardown")
        qAddPostRoutine(probeTeardown);
}
Q_COREAPP_STARTUP_FUNCTION(addProbe)

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("GLIMRA_ENTRY_HELPER_MODE") == "core-application") {
        QCoreApplication application(argc, argv);
        return glimra_viewer::runGlimraQuickLook(argc, argv);
    }
    const int result = glimra_viewer::runGlimraQuickLook(argc, argv);
    std::printf("postedDuringTeardown=%d\n", postedDuringTeardown.load());
    return result;
}
