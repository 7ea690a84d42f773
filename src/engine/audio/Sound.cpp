/*
 * Builds the list of known sounds from the text sources and looks names up in it. Music gets one
 * entry for each file, effects one for each recipe within a file. Find does the search, FromText
 * makes a failure an exception, and Load turns that into a report.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Lists.h"

namespace qm {
namespace {

constexpr std::string_view kAudioFolder = "Audio/";
constexpr std::string_view kMusicFolder = "Music/";

/// A recipe starts in the first column with its name.
void AddEffectsOf(const std::string& file, std::vector<std::string>& paths) {
  const std::string text = Assets::Read(file);
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // The last line may lack a line break, and removing one character more than is left would be
    // undefined.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    // A line "rain(2)" yields "Sfx/rain". Lines that are indented, empty or begin with "#" give an
    // empty name and are passed over.
    const std::string_view name = line.substr(0, line.find_first_of(" \t(:#"));
    if (!name.empty()) paths.push_back("Sfx/" + std::string(name));
  }
}

std::vector<std::string> ListSources() {
  std::vector<std::string> paths;
  for (const std::filesystem::path file : Assets::List("Audio/Music", ".abc")) {
    paths.push_back(std::string(kMusicFolder) + file.stem().string());
  }
  for (const std::string& file : Assets::List("Audio/Sfx", ".sfx")) AddEffectsOf(file, paths);
  return paths;
}

}  // namespace

const std::vector<Sound>& Sound::All() {
  // Listed once, on first use, so an overlay added after that contributes no sounds.
  static const std::vector<Sound> sounds = [] {
    std::vector<Sound> found;
    for (std::string& path : ListSources()) found.push_back(Sound(std::move(path)));
    return found;
  }();
  return sounds;
}

Sound Sound::Find(std::string_view name) {
  if (name.starts_with(kAudioFolder)) name.remove_prefix(kAudioFolder.size());
  // The first match wins, and music is listed before effects: a bare name shared by both finds the
  // music.
  const Sound* found = FindIf(All(), [name](const Sound& sound) { return sound.path == name || sound.Name() == name; });
  return found ? *found : Sound();
}

Sound Sound::FromText(std::string_view name) {
  Sound sound = Find(name);
  if (!sound && !name.empty()) throw ContentError("unknown sound \"" + std::string(name) + "\"");
  return sound;
}

Sound Sound::Load(std::string_view name) {
  Sound sound;
  Guarded([&] { sound = FromText(name); });
  return sound;
}

// The empty sound has no slash; npos + 1 wraps to 0, so its name is empty too.
std::string_view Sound::Name() const { return std::string_view(path).substr(path.find('/') + 1); }

bool Sound::IsMusic() const { return path.starts_with(kMusicFolder); }

}  // namespace qm
