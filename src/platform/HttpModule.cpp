/*
 * Finds the HTTP module with `dlopen`, keeps the address of its entry and passes requests on to
 * it. The constructor tries the places in order and stops at the first with a usable entry; until
 * then `failure` collects the reasons.
 */
#include "platform/HttpModule.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/Assets.h"

namespace qm {

namespace fs = std::filesystem;

HttpModule::HttpModule(const std::vector<fs::path>& places) {
  for (const fs::path& place : places) {
    if (!failure.empty()) failure += "; ";
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      failure += dlerror();
      continue;
    }
    perform = reinterpret_cast<PerformHttpRequest*>(dlsym(module, kPerformHttpRequestName));
    if (perform != nullptr) {
      // Reasons from earlier places no longer matter, and `Failure` must be empty once a module is
      // held.
      failure.clear();
      return;
    }
    failure += dlerror();
    dlclose(module);
  }
}

HttpResponse HttpModule::Perform(const HttpRequest& request, std::chrono::steady_clock::time_point readUntil) const {
  HttpResponse response;
  // Without a module the default response goes back, whose status of 0 is no success.
  if (perform != nullptr) perform(request, readUntil, response);
  return response;
}

const HttpModule& HttpModule::OfTheProgram() {
  // Never destroyed: the module stays loaded to the end.
  static const HttpModule* const module = [] {
    const fs::path& folder = Assets::ProgramFolder();
    const auto* loaded = new HttpModule({folder / kFileName, folder.parent_path() / "lib" / "quillmoor" / kFileName});
    if (!loaded->Failure().empty()) {
      fmt::print(stderr, "No server can be reached, as the network module does not load: {}.\n", loaded->Failure());
    }
    return loaded;
  }();
  return *module;
}

}  // namespace qm
