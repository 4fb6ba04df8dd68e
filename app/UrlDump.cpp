/*
 * Registers a dump section that lists the URLs the application recorded as opened.
 */
#include "app/UrlDump.h"

#include "app/StateDump.h"
#include "engine/platform/Application.h"

namespace app {

void RegisterUrlDump() {
    StateDump::AddSection("urls", [](GameHost&) { return engine::Json(engine::Application::OpenedUrls()); });
}

}  // namespace app
