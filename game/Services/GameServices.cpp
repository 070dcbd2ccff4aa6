/*
 * Keeps one process-wide services object that Get builds on first need and Use replaces; pointers
 * handed out earlier keep the old object alive.
 */
#include "Services/GameServices.h"

namespace {

std::shared_ptr<platform::PlatformServices> services_;

}  // namespace

std::shared_ptr<platform::PlatformServices> GameServices::Get() {
    if (!services_) {
        Use(platform::PlatformServices::Local(platform::ServiceSettings::Load()));
    }
    return services_;
}

void GameServices::Use(platform::PlatformServices services) {
    services_ = std::make_shared<platform::PlatformServices>(std::move(services));
}

void GameServices::Reset() {
    services_.reset();
}
