/*
 * The handler does no more than raise the quit request, which Raised reads back; SA_RESETHAND
 * restores the default action after one signal, and SA_RESTART resumes interrupted system calls.
 */
#include "QuitSignal.h"

#include <signal.h>

#include "platform/core/QuitRequest.h"

namespace {

void OnSignal(int) {
    platform::QuitRequest::Raise();
}

}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignal::Raised() {
    return platform::QuitRequest::Raised();
}
