/*
 * Turns the command line into one sheet and saves it as a PNG. The overlay is added and the world
 * created before the sheet is made, because making it loads assets and steps that world.
 */
#include <CLI/CLI.hpp>

#include "Sheets.h"
#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/scene/World.h"

namespace {

qm::Sheet MakeSheet(const std::string& subject, const std::vector<std::string>& names,
                    const qm::StripOptions& options) {
  if (subject == "figures") return qm::FigureSheet(names);
  if (subject == "effects") return qm::EffectSheet(names, options);
  // Has to come before the clips, which take the first name without looking. Figures and effects
  // have already returned, as an empty list means all of them there.
  if (names.empty()) throw std::invalid_argument("Name what to show.");
  // The names "hero walk" show the clip walk of hero; "hero" alone leaves the list empty and shows
  // all its clips.
  if (subject == "clips") return qm::ClipSheet(names.front(), {names.begin() + 1, names.end()}, options);
  return qm::TemplateSheet(names, options);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws contact sheets of figures, of a figure's clips, and of effects and templates over time.");
  std::string subject, file, overlay;
  std::vector<std::string> names;
  qm::StripOptions options;
  app.add_option("subject", subject)->required()->check(CLI::IsMember({"figures", "clips", "effects", "templates"}));
  app.add_option("file", file, "The PNG file to write")->required();
  app.add_option("names", names, "What to show, if not all; for clips, first the figure");
  // The lower bound matters to clips, whose step divides by the frames less one.
  app.add_option("--frames", options.frames, "Frames in a strip")->check(CLI::Range(2, 40));
  app.add_option("--seconds", options.seconds, "The time that the strip of an effect or a template covers");
  app.add_option("--view", options.view, "The height of a frame in world units");
  app.add_option("--overlay", overlay, "A folder to lay over the assets")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  if (!overlay.empty()) qm::Assets::AddOverlay(overlay);
  qm::World world;
  qm::Guarded([&] { MakeSheet(subject, names, options).Save(file); });
  return qm::TakeErrorReports().empty() ? 0 : 1;
}
