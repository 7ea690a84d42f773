#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

/// Makes `function` a command of play scripts. `usage` begins with the command's name.
#define REGISTER_COMMAND(function, usage, summary) \
  [[maybe_unused]] static const bool kIsRegistered##function = ::qm::Driver::AddCommand({usage, summary, function});

namespace qm {

/// A step of a script could not be done, or did not find what it expected.
struct StepError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// For commands that set up the save: fails the step until the game's tables and save are loaded, as they are from
/// `newgame` on.
void RequireLoadedGame();

/// The words of a line after the command. Asking for one that is missing or malformed fails the step.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  size_t Count() const { return words.size(); }
  const std::string& Word(size_t index) const { return At(index).text; }
  bool IsQuoted(size_t index) const { return At(index).isQuoted; }
  bool IsNumber(size_t index) const;
  float Number(size_t index) const;
  float Number(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }
  int64_t Integer(size_t index) const;
  /// By its name or its number.
  template <NamedEnum E>
  E Enum(size_t index) const {
    return static_cast<E>(EnumValue(index, EnumTableOf(E{})));
  }
  Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
  /// The line as it was written, from that word on.
  std::string_view Rest(size_t index) const { return std::string_view(line).substr(At(index).start); }

 private:
  struct Token {
    std::string text;
    size_t start;
    bool isQuoted;
  };
  const Token& At(size_t index) const;
  int EnumValue(size_t index, const EnumTable& table) const;

  std::string line;
  std::vector<Token> words;
};

/// Plays the current `Game` as a player would, from lines such as `tap btBuy`. See docs/screens.md.
class Driver {
 public:
  struct Command {
    std::string_view usage;
    std::string_view summary;
    void (*run)(Driver&, const Arguments&);
  };

  static bool AddCommand(const Command& command);
  /// One line for each command.
  static std::string Help();

  /// Prints to the standard output.
  Driver();
  explicit Driver(std::ostream& output) : output(output) {}

  /// Runs one line or many. A failed step or an engine error is a `StepError` that names the line.
  void Run(std::string_view script, std::string_view source = "script");
  void Run(std::istream& script, std::string_view source);

  // For commands. Times are in the game's real seconds, which pass as fast as the processor allows.

  void Step();
  void Wait(float seconds);
  /// Asks before each frame. False if the time ran out, which frames that wait for the network's answers take no part
  /// of until they have taken a minute.
  bool WaitUntil(const std::function<bool()>& isMet, float seconds);
  void Tap(Vec2 point, float holdSeconds = 0);
  void Drag(Vec2 from, Vec2 to, float seconds);

  std::ostream& output;
  /// Closes the game and opens it again on the same data; set by whoever owns the game.
  std::function<void()> restart;
  /// After each frame, as a window shows it; none without a window.
  std::function<void()> showFrame;
  /// Before the script's next line is read, which may wait for it, and after its last, as the game's loop does before
  /// it waits for the next frame: a window hands the display the frame last drawn then.
  std::function<void()> beforeWaiting;

 private:
  /// False once the script has ended.
  bool WaitForLine(std::istream& script, std::string& line);
  void RunLine(std::string_view line);
};

}  // namespace qm
