#include "ui/session.h"

#include "ui/save_rect.h"

namespace zentavo {

namespace {

// The session used until main installs its own (and by the tests).
Session*& Installed() {
    static Session fallback;
    static Session* current = &fallback;
    return current;
}

}  // namespace

void InstallSession(Session& session) {
    Installed() = &session;
}

Session& CurrentSession() {
    return *Installed();
}

void ResetSession() {
    CurrentSession() = Session{};
    ReleaseAllRects();
}

}  // namespace zentavo
