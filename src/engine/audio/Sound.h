#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// A handle to a piece of music or an effect, named "Music/music_lobby" or "Sfx/sfx_click", or by the last part alone.
/// Names are checked against the text sources under assets/Audio, so nothing is rendered or decoded to load one.
class Sound {
 public:
  Sound() = default;

  /// The empty sound if there is none of that name. A leading "Audio/" is allowed.
  static Sound Find(std::string_view name);
  /// An unknown name is reported as an error and gives the empty sound, as does (silently) the empty name.
  static Sound Load(std::string_view name);
  /// As `Load`, but an unknown name is a `ContentError`.
  static Sound FromText(std::string_view name);
  static const std::vector<Sound>& All();

  /// Without its folder.
  std::string_view Name() const;
  /// With its folder: "Sfx/sfx_click".
  const std::string& Path() const { return path; }
  bool IsMusic() const;

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Sound&) const = default;

 private:
  explicit Sound(std::string path) : path(std::move(path)) {}

  std::string path;
};

}  // namespace qm
