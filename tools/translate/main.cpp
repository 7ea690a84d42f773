/*
 * Runs the translator over the language tables below the asset root, with the address and key
 * taken from the environment. It succeeds only if no entry is left empty.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Assets.h"
#include "foundation/localize/Translator.h"
#include "platform/Http.h"

int main() {
  using namespace qm;
  // The key comes from the environment, since a command line can be read by every user of the machine.
  const char* url = std::getenv("QUILLMOOR_TRANSLATE_URL");
  const char* key = std::getenv("QUILLMOOR_TRANSLATE_KEY");
  if (!url || !key) {
    fmt::print(stderr,
               "Fills the empty entries of the language tables by machine translation.\n"
               "Set QUILLMOOR_TRANSLATE_URL and QUILLMOOR_TRANSLATE_KEY to the service's address and key.\n");
    return EXIT_FAILURE;
  }
  try {
    Services services;
    services.Provide<Http, ThreadedHttp>();
    const int missing =
        Translator(url, key).ScanFileAndTranslate(Assets::Root() / LocalizeManager::PATH_LOCALIZE_FILES);
    if (missing == 0) return EXIT_SUCCESS;
    // Entries left over and a caught exception both fall through to the failure code below, so a
    // calling script can't take partly filled tables for finished ones.
    fmt::print(stderr, "{} entries are still empty.\n", missing);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return EXIT_FAILURE;
}
