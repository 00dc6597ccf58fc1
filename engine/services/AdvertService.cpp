/*
 * Keeps the current advert service in a function-local static pointer, which is null until
 * SetCurrent first stores one.
 */
#include "engine/services/AdvertService.h"

namespace engine {

namespace {
AdvertService*& CurrentService() {
    static AdvertService* current = nullptr;
    return current;
}
} // namespace

AdvertService* AdvertService::Current() { return CurrentService(); }

void AdvertService::SetCurrent(AdvertService* service) { CurrentService() = service; }

} // namespace engine
