#include "QuitSignal.h"

#include <signal.h>

#include <csignal>

#include "platform/core/QuitRequest.h"

namespace {

void OnSignal(int) {
    platform::QuitRequest::Raise();
}

}  // namespace

void QuitSignal::Install() {
#ifdef _WIN32
    // Windows' C runtime puts the default back before it calls the handler.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
#else
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

bool QuitSignal::Raised() {
    return platform::QuitRequest::Raised();
}
