#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EndlessBattle.h"
#include "ScreenOpeners.h"
#include "app/Game.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/core/Memory.h"
#include "engine/render/Gpu.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Time.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time of the whole process so far, the driver's rasterising threads among it.
double ProcessMilliseconds() {
  return 1000.0 * static_cast<double>(std::clock()) / static_cast<double>(CLOCKS_PER_SEC);
}

/// A frame's figures: its time, and the GL draw calls that it made. With the processor time of all the turns in which
/// they were drawn, which a busy machine sways far less than their wall time.
struct Frames {
  std::vector<double> milliseconds;
  std::vector<double> drawCalls;
  double processorMilliseconds = 0;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() * 99 / 100];
}

double ProcessorTimeAFrame(const Frames& frames) {
  return frames.milliseconds.empty() ? 0
                                     : frames.processorMilliseconds / static_cast<double>(frames.milliseconds.size());
}

void Report(benchmark::State& state, const std::string& name, const Frames& frames) {
  state.counters[name + "_ms_median"] = Median(frames.milliseconds);
  state.counters[name + "_ms_p99"] = Percentile99(frames.milliseconds);
  state.counters[name + "_cpu_ms_a_frame"] = ProcessorTimeAFrame(frames);
  if (frames.drawCalls.empty()) return;
  state.counters[name + "_draw_calls_median"] = Median(frames.drawCalls);
  state.counters[name + "_draw_calls_p99"] = Percentile99(frames.drawCalls);
}

GLuint CompileProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glBindAttribLocation(program, 0, "placeIn");
  glBindAttribLocation(program, 1, "uvIn");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The floor's shader does not link.");
  return program;
}

/// The least that a frame of a size costs on this machine, with none of the game: a backdrop over all of it and 600
/// turned quads of 40 pixels, of a small round picture with soft edges, blended, through SDL and OpenGL ES 2 alone.
class Floor {
 public:
  Floor(int width, int height) : width(width), height(height) {
    Gpu::RequestContext();
    window = SDL_CreateWindow("Floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !(context = SDL_GL_CreateContext(window))) throw std::runtime_error(SDL_GetError());
    program = CompileProgram(R"(
      uniform vec2 targetSize;
      attribute vec2 placeIn, uvIn;
      varying vec2 uv;
      void main() {
        uv = uvIn;
        gl_Position = vec4((placeIn / targetSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
      })",
                             R"(
      precision mediump float;
      uniform sampler2D art;
      varying vec2 uv;
      void main() { gl_FragColor = texture2D(art, uv); })");
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "targetSize"), static_cast<float>(width), static_cast<float>(height));
    MakeTexture();
    MakeQuads();
    glGenBuffers(1, &buffer);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  ~Floor() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  void TakeOn() { SDL_GL_MakeCurrent(window, context); }

  /// In milliseconds, until the window has it.
  double Frame() {
    const Clock::time_point start = Clock::now();
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<const void*>(2 * sizeof(float)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    SDL_GL_SwapWindow(window);
    glFinish();
    return MillisecondsSince(start);
  }

 private:
  struct Corner {
    float x, y, u, v;
  };
  static constexpr int kArtSide = 64;
  static constexpr int kQuads = 600;
  static constexpr float kQuadSide = 40;

  /// An orange disc with a dark rim, premultiplied, clear round it.
  void MakeTexture() {
    std::vector<std::uint8_t> pixels(kArtSide * kArtSide * 4);
    for (int y = 0; y < kArtSide; ++y) {
      for (int x = 0; x < kArtSide; ++x) {
        const float distance = std::hypot(x + 0.5f - kArtSide / 2.f, y + 0.5f - kArtSide / 2.f) / (kArtSide / 2.f);
        const float alpha = std::clamp((1 - distance) * kArtSide / 2, 0.f, 1.f);
        const float light = distance > 0.85f ? 0.15f : 1 - 0.6f * distance;
        const std::array<float, 4> color{light, light * 0.7f, light * 0.3f, 1};
        for (int channel = 0; channel < 4; ++channel) {
          pixels[(y * kArtSide + x) * 4 + channel] = static_cast<std::uint8_t>(255 * color[channel] * alpha);
        }
      }
    }
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kArtSide, kArtSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }

  void AddQuad(std::array<Corner, 4> quad) {
    for (const int index : {0, 1, 2, 0, 2, 3}) corners.push_back(quad[index]);
  }

  /// The backdrop first, stretched over all of the target, and the quads strewn over it, each turned a little.
  void MakeQuads() {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    AddQuad({{{0, 0, 0, 0}, {w, 0, 1, 0}, {w, h, 1, 1}, {0, h, 0, 1}}});
    for (int quad = 0; quad < kQuads; ++quad) {
      const auto x = static_cast<float>(quad * 37 % (width - 48)), y = static_cast<float>(quad * 91 % (height - 48));
      const float in = kQuadSide / 8;
      AddQuad({{{x + in, y, 0, 0},
                {x + kQuadSide + in, y + in, 1, 0},
                {x + kQuadSide, y + kQuadSide + in, 1, 1},
                {x, y + kQuadSide, 0, 1}}});
    }
  }

  int width, height;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint program = 0, texture = 0, buffer = 0;
  std::vector<Corner> corners;
};

/// The game's window, or none, with the benchmark skipped, where there is no display.
std::optional<Window> OpenWindowFor(benchmark::State& state) {
  try {
    return std::optional<Window>(std::in_place, "Quillmoor", Picture::Load("App/icon"));
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
    return std::nullopt;
  }
}

constexpr int kWarmUpFrames = 600;
constexpr int kRounds = 6;
constexpr int kFramesARound = 300;

/// The battle of `BattleFrame` shown in the game's window, which the window's renderer draws where it changed, beside
/// the floor's frame at the size of the window's drawing, in turns of a few seconds each so that both meet the same
/// load. The battle runs as the game's loop does when it is late: the driver fills a frame while the next one is
/// stepped and laid out, and the display is handed it as the next one draws. So a frame is timed from its step until
/// the window has had the frame before and the driver this one, and the last of a turn until the window has it. Needs
/// a display.
void WindowBattleFrame(benchmark::State& state) {
  std::optional<Window> window = OpenWindowFor(state);
  if (!window) return;
  EndlessBattle battle(kBenchWaveSize);
  const auto showFrame = [&] {
    battle.Step();
    window->PollEvents();
    return window->Show(battle.GetWorld());
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) showFrame();
  window->HandOver();
  Gpu& gpu = *Gpu::TakenOn();
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
  Floor floor(width, height);
  Frames shown, floorFrames;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const double windowTurnStart = ProcessMilliseconds();
      gpu.TakeOn();
      for (int frame = 0; frame < kFramesARound; ++frame) {
        const Clock::time_point start = Clock::now();
        if (!showFrame()) continue;
        shown.milliseconds.push_back(MillisecondsSince(start));
        shown.drawCalls.push_back(static_cast<double>(gpu.DrawCalls()));
      }
      const Clock::time_point lastHandedOver = Clock::now();
      window->HandOver();
      if (!shown.milliseconds.empty()) shown.milliseconds.back() += MillisecondsSince(lastHandedOver);
      const double floorTurnStart = ProcessMilliseconds();
      shown.processorMilliseconds += floorTurnStart - windowTurnStart;
      floor.TakeOn();
      for (int frame = 0; frame < kFramesARound; ++frame) floorFrames.milliseconds.push_back(floor.Frame());
      floorFrames.processorMilliseconds += ProcessMilliseconds() - floorTurnStart;
    }
  }
  gpu.TakeOn();
  Report(state, "window", shown);
  Report(state, "floor", floorFrames);
  // The battle's slow frames against the floor's usual one, and against its slow ones.
  state.counters["window_p99_to_floor_median"] = Percentile99(shown.milliseconds) / Median(floorFrames.milliseconds);
  state.counters["window_p99_to_floor_p99"] = Percentile99(shown.milliseconds) / Percentile99(floorFrames.milliseconds);
  state.counters["window_cpu_to_floor_cpu"] = ProcessorTimeAFrame(shown) / ProcessorTimeAFrame(floorFrames);
  state.counters["width"] = width;
  state.counters["height"] = height;
}
BENCHMARK(WindowBattleFrame)->Iterations(1)->Unit(benchmark::kSecond);

/// The same battle drawn offscreen through the same renderer, at 1080 x 1920, and read back: what a screenshot costs.
void OffscreenBattleFrame(benchmark::State& state) {
  constexpr float kScale = 1.5f;
  EndlessBattle battle(kBenchWaveSize);
  const auto drawFrame = [&] {
    battle.Step();
    battle.Draw(kScale);
    RenderOffscreen(battle.drawList);
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
  Frames drawn;
  const double processorStart = ProcessMilliseconds();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    drawFrame();
    drawn.milliseconds.push_back(MillisecondsSince(start));
    drawn.drawCalls.push_back(static_cast<double>(Gpu::TakenOn()->DrawCalls()));
  }
  drawn.processorMilliseconds = ProcessMilliseconds() - processorStart;
  Report(state, "offscreen", drawn);
}
BENCHMARK(OffscreenBattleFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

/// A first opening in the window is within a frame at most this long.
constexpr double kOneFrameMilliseconds = 16;
/// How long a screen's opener shows before the tap, as in the screens' benchmarks: sixty of the window's frames at the
/// game's own pace, which the lobby and its screens keep at thirty a second.
constexpr int kRestingFrames = 60;
constexpr std::size_t kSlowestListed = 10;

/// The game of the screens' benchmarks shown in its window, a frame at a time as the program's own loop runs it: the
/// window's events, a step of the seconds since the frame before, the window's frame, then the wait for the next frame
/// at the game's rate. The driver's frames are shown in the window too.
class WindowedGame {
 public:
  explicit WindowedGame(Window& shownIn) : window(shownIn), game({.seed = 1}) {
    driver.showFrame = [this] {
      window.PollEvents();
      window.Show(game.GetWorld());
    };
    game.Launch();
    // As the program does once its first frame is shown.
    if (window.Show(game.GetWorld())) ReturnLargeBlocksWhenFreed();
    driver.Run(kLateLobby);
  }

  /// `tapped` runs where a tap read from the window's events acts: in the game's step. False when nothing was handed
  /// to the display.
  bool Frame(const std::function<void()>& tapped = {}) {
    window.PollEvents();
    if (tapped) tapped();
    game.Step(seconds);
    return window.Show(game.GetWorld());
  }
  void WaitForNextFrame() {
    seconds = pacer.WaitForFrame(Time::TargetFrameRate(), [this] { window.HandOver(); });
  }
  void HandOver() { window.HandOver(); }
  void Rest() {
    for (int frame = 0; frame < kRestingFrames; ++frame) {
      Frame();
      WaitForNextFrame();
    }
  }

  Driver driver;

 private:
  Window& window;
  Game game;
  FramePacer pacer;
  float seconds = 0;
};

struct WindowOpening {
  double milliseconds = 0;
  double threadMilliseconds = 0;
  std::size_t drawCalls = 0;
  bool isShown = false;
};

/// From the frame that opens the screen until the window has that frame finished, then closed.
WindowOpening OpenInWindow(WindowedGame& shown, const std::string& key) {
  const Clock::time_point start = Clock::now();
  const double threadStart = ThreadMilliseconds();
  Ref<BaseUI> screen;
  WindowOpening opening;
  opening.isShown = shown.Frame([&] { screen = UIManager::LoadUI(key); });
  shown.HandOver();
  opening.milliseconds = MillisecondsSince(start);
  opening.threadMilliseconds = ThreadMilliseconds() - threadStart;
  if (opening.isShown) opening.drawCalls = Gpu::TakenOn()->DrawCalls();
  shown.WaitForNextFrame();
  if (screen) screen->BaseUI::Close();
  return opening;
}

/// The counters of the screens' benchmarks for each screen, milliseconds to its first frame and the main thread's
/// processor time in them (`.cpu`), with the GL draw calls of that frame (`.calls`); how many took over a frame by
/// either, how many the window did not show, and the slowest ten in the label.
class WindowOpenings {
 public:
  void Add(benchmark::State& state, const std::string& key, const WindowOpening& opening) {
    state.counters[key] = opening.milliseconds;
    state.counters[key + ".cpu"] = opening.threadMilliseconds;
    state.counters[key + ".calls"] = static_cast<double>(opening.drawCalls);
    milliseconds.emplace_back(opening.milliseconds, key);
    overAFrame += opening.milliseconds > kOneFrameMilliseconds;
    overAFrameOfProcessorTime += opening.threadMilliseconds > kOneFrameMilliseconds;
    unshown += !opening.isShown;
  }

  void Report(benchmark::State& state) {
    state.counters["screens"] = static_cast<double>(milliseconds.size());
    state.counters["over_16_ms"] = overAFrame;
    state.counters["cpu_over_16_ms"] = overAFrameOfProcessorTime;
    state.counters["unshown"] = unshown;
    std::ranges::sort(milliseconds, std::greater{});
    std::string slowest;
    for (const auto& [spent, key] : milliseconds | std::views::take(kSlowestListed)) {
      slowest += fmt::format("{}{} {:.1f}", slowest.empty() ? "" : ", ", key, spent);
    }
    state.SetLabel(slowest);
  }

 private:
  std::vector<std::pair<double, std::string>> milliseconds;
  int overAFrame = 0;
  int overAFrameOfProcessorTime = 0;
  int unshown = 0;
};

/// Screens, in the order that `openEach` hands their keys over, each opened in the window after its opener has shown
/// for sixty frames.
using OpenEach = std::function<void(WindowedGame& shown, const std::function<void(const std::string& key)>& open)>;

void OpenInWindowInTurn(benchmark::State& state, const OpenEach& openEach) {
  std::optional<Window> window = OpenWindowFor(state);
  if (!window) return;
  WindowedGame shown(*window);
  WindowOpenings openings;
  for (auto _ : state) {
    openEach(shown, [&](const std::string& key) {
      shown.Rest();
      openings.Add(state, key, OpenInWindow(shown, key));
    });
  }
  openings.Report(state);
}

/// Every screen's first opening in the game's window as a player meets it, after the late lobby of the screens'
/// benchmarks has shown for sixty frames: laid out at the window's size, its art painted ahead only in the frames that
/// the window paces, uploaded and drawn by the window's renderer. Needs a display.
void WindowOpenEveryScreenFromTheLobby(benchmark::State& state) {
  OpenInWindowInTurn(state, [](WindowedGame&, const auto& open) {
    for (const std::string& key : Sight::ScreenKeys()) open(key);
  });
}
BENCHMARK(WindowOpenEveryScreenFromTheLobby)->Iterations(1)->Unit(benchmark::kSecond);

/// The same, each screen opened from its opener in play (`OpenFromEachOpener`) after that has shown for sixty frames.
void WindowOpenEveryScreenFromItsOpener(benchmark::State& state) {
  OpenInWindowInTurn(state, [](WindowedGame& shown, const auto& open) { OpenFromEachOpener(shown.driver, open); });
}
BENCHMARK(WindowOpenEveryScreenFromItsOpener)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qm
