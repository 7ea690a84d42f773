/*
 * Plays a script by reading it line by line and looking up each line's first word in a command
 * table shared by the whole process. The command found receives the driver and its parsed
 * arguments, and moves the game on through Step, on which Wait, WaitUntil, Tap and Drag are built.
 * Failures travel as exceptions: Run adds the source, line number and text, and the rest of the
 * script is not played. Errors that the engine reports are turned into the same kind of failure.
 */
#include "driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <sstream>

#include "app/Game.h"
#include "data/GameData.h"
#include "data/StaticGameData.h"
#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace qm {
namespace {

constexpr std::string_view kBlanks = " \t";
/// Within one wait, how long frames may keep to real time for the network's answers without using up its patience.
constexpr std::chrono::seconds kMostTimeOnAnswers{60};

// Built on first use, because REGISTER_COMMAND adds to it while static objects of other source
// files are still being initialized, in no fixed order. The keys are views into each usage text,
// which must therefore outlive the table, as string literals do.
std::map<std::string_view, Driver::Command>& Commands() {
  static std::map<std::string_view, Driver::Command> commands;
  return commands;
}

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find_first_of(kBlanks)); }

float FrameSeconds() { return 1.f / Time::TargetFrameRate(); }

// At least one frame, even for no time at all: at 60 frames a second, 0.5 gives 30 and 0 gives 1.
int FramesIn(float seconds) { return std::max(RoundToInt(seconds / FrameSeconds()), 1); }

void FailOnErrorReports() {
  const std::vector<std::string> reports = TakeErrorReports();
  if (!reports.empty()) throw StepError("the engine reported: " + Join(reports, "; "));
}

}  // namespace

void RequireLoadedGame() {
  // The tables load together, when the player first taps to play.
  if (!GameData::staticData->IsLoaded()) {
    throw StepError("the game is not loaded yet: begin the script with newgame");
  }
}

Arguments::Arguments(std::string_view text) : line(text) {
  // A quote opens a quoted word only at the word's start, and there is no escape for a quote
  // inside it. The text ` "Buy now" 3` gives the quoted word `Buy now`, starting at 1 where its
  // quote stands, then `3`, starting at 11.
  for (size_t at = line.find_first_not_of(kBlanks); at != line.npos; at = line.find_first_not_of(kBlanks, at)) {
    const bool isQuoted = line[at] == '"';
    const size_t first = at + isQuoted;
    // Without a closing quote or a further blank the search gives npos, which the minimum turns
    // into the end of the line.
    const size_t end = std::min(line.find_first_of(isQuoted ? "\"" : kBlanks, first), line.size());
    words.push_back({line.substr(first, end - first), at, isQuoted});
    at = end + isQuoted;
  }
}

const Arguments::Token& Arguments::At(size_t index) const {
  if (index >= words.size()) throw StepError("an argument is missing");
  return words[index];
}

bool Arguments::IsNumber(size_t index) const { return !IsQuoted(index) && ParseNumber(Word(index)); }

float Arguments::Number(size_t index) const {
  const std::string_view word = Word(index);
  // Drops one leading plus sign, so "+2.5" is parsed as "2.5".
  const std::optional<double> number = ParseNumber(word.substr(word.starts_with('+')));
  if (!number) throw StepError(fmt::format("\"{}\" is not a number", word));
  return static_cast<float>(*number);
}

int64_t Arguments::Integer(size_t index) const {
  const std::optional<int64_t> number = ParseInteger(Word(index));
  if (!number) throw StepError(fmt::format("\"{}\" is not a whole number", Word(index)));
  return *number;
}

int Arguments::EnumValue(size_t index, const EnumTable& table) const {
  for (const EnumTable::Entry& entry : table.Entries()) {
    // Names match in any case; a number must equal the value of an entry, so one outside the table
    // fails the step.
    if (ToLower(entry.name) == ToLower(Word(index)) || ParseInteger(Word(index)) == entry.value) return entry.value;
  }
  throw StepError(fmt::format("\"{}\" is no {}", Word(index), table.TypeName()));
}

// The first command of a name stays: adding another returns false and changes nothing.
bool Driver::AddCommand(const Command& command) { return Commands().emplace(FirstWord(command.usage), command).second; }

std::string Driver::Help() {
  std::string help;
  for (const auto& [name, command] : Commands()) help += fmt::format("  {:<32}{}\n", command.usage, command.summary);
  return help;
}

Driver::Driver() : output(std::cout) {}

void Driver::Run(std::string_view script, std::string_view source) {
  std::istringstream lines{std::string(script)};
  Run(lines, source);
}

void Driver::Run(std::istream& script, std::string_view source) {
  std::string line;
  // Blank lines and comments count too, so the number matches the line in the script's file.
  for (int number = 1; WaitForLine(script, line); ++number) {
    try {
      RunLine(Trim(line));
    } catch (const std::exception& error) {
      throw StepError(fmt::format("{}:{}: {}: {}", source, number, Trim(line), error.what()));
    }
  }
}

bool Driver::WaitForLine(std::istream& script, std::string& line) {
  if (beforeWaiting) beforeWaiting();
  return static_cast<bool>(std::getline(script, line));
}

void Driver::RunLine(std::string_view line) {
  if (line.empty() || line.starts_with('#')) return;
  const std::string_view name = FirstWord(line);
  const auto command = Commands().find(name);
  if (command == Commands().end()) throw StepError("there is no such command");
  command->second.run(*this, Arguments(line.substr(name.size())));
  // Whoever feeds the script line by line sees the command's output before the next read blocks.
  output.flush();
  // Step checks after each frame; this catches what a command causes without stepping one.
  FailOnErrorReports();
}

void Driver::Step() {
  Game::Current().Step(FrameSeconds());
  // Shown before the check for errors, so that the frame that caused one can still be seen.
  if (showFrame) showFrame();
  FailOnErrorReports();
}

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

// Patience is the game's time, which a busy machine does not shorten, but for the frames that wait for an answer in
// real time: a server slowed by a busy machine would use it up. Those frames count once they have taken long enough
// for any answer, so that what never comes still fails the wait.
bool Driver::WaitUntil(const std::function<bool()>& isMet, float seconds) {
  using SteadyClock = std::chrono::steady_clock;
  SteadyClock::duration onAnswers{};
  for (int frames = FramesIn(seconds); frames > 0;) {
    // Asked before stepping, so a condition that already holds costs no frame.
    if (isMet()) return true;
    // Read before the step, since the answer may arrive during it and the frame that waited for it
    // would then be counted.
    const bool isOnAnswer = Game::Current().IsAwaitingAnswer() && onAnswers < kMostTimeOnAnswers;
    const SteadyClock::time_point start = SteadyClock::now();
    Step();
    if (isOnAnswer) {
      onAnswers += SteadyClock::now() - start;
    } else {
      --frames;
    }
  }
  // The last frame may have met the condition after the loop's last question.
  return isMet();
}

void Driver::Tap(Vec2 point, float holdSeconds) {
  Input::FeedPointerDown(point);
  // Steps at least one frame even with no hold time, so that press and release fall in different
  // frames.
  Wait(holdSeconds);
  Input::FeedPointerUp(point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::FeedPointerDown(from);
  Step();
  const int frames = FramesIn(seconds);
  // Starts at 1 because the press has had its own frame at the starting point. With 4 frames the
  // pointer moves to 0.25, 0.5, 0.75 and 1 of the way, so it reaches the end before the release.
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
    Step();
  }
  Input::FeedPointerUp(to);
  Step();
}

}  // namespace qm
