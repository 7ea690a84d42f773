#include "engine/render/PaintQueue.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/Artwork.h"
#include "engine/render/SvgArtwork.h"

namespace qm::PaintQueue {
namespace {

/// Painting threads besides the main one, which paints too while it waits.
constexpr unsigned kMostPainters = 4;

struct Job {
  std::shared_ptr<const Artwork> artwork;
  Rect area;
  int width = 0, height = 0;
  Atlas::Place place;
  std::vector<std::uint32_t> pixels;
  std::vector<std::string> errors;
  bool isDone = false;
};

/// The errors of the job that this thread paints, if it is a painting thread.
thread_local std::vector<std::string>* jobErrors = nullptr;

void Paint(Job& job) {
  const int stride = job.width + 2;
  job.pixels.assign(static_cast<std::size_t>(stride) * (job.height + 2), 0);
  jobErrors = &job.errors;
  job.artwork->PaintInto(&job.pixels[stride + 1], job.width, job.height, stride, job.area);
  jobErrors = nullptr;
}

class Painters {
 public:
  Painters() {
    const unsigned count = std::min(kMostPainters, std::max(1u, std::thread::hardware_concurrency()) - 1);
    for (unsigned index = 0; index < count; ++index) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  }

  Painters(const Painters&) = delete;
  Painters& operator=(const Painters&) = delete;

  void Add(std::unique_ptr<Job> job, bool startsAtOnce) {
    jobs.push_back(std::move(job));
    if (startsAtOnce) StartHeld();
  }

  void Settle() {
    if (!jobs.empty()) PaintAndStore();
    SvgArtwork::ReleaseParsedDocuments();
  }

 private:
  void PaintAndStore() {
    StartHeld();
    while (Job* job = Take()) Run(*job);
    {
      std::unique_lock lock(mutex);
      done.wait(lock, [this] { return std::ranges::all_of(jobs, [](const auto& job) { return job->isDone; }); });
    }
    started = 0;
    for (const std::unique_ptr<Job>& job : std::exchange(jobs, {})) {
      for (const std::string& error : job->errors) qm::ReportError(error);
      Atlas::Fill(job->place, std::move(job->pixels));
    }
  }

  /// Hands the painters the jobs that have not been handed to them yet.
  void StartHeld() {
    if (started == jobs.size()) return;
    {
      const std::scoped_lock lock(mutex);
      for (std::size_t index = started; index < jobs.size(); ++index) waiting.push_back(jobs[index].get());
    }
    started = jobs.size();
    wake.notify_all();
  }

  Job* Take() {
    const std::scoped_lock lock(mutex);
    if (waiting.empty()) return nullptr;
    Job* job = waiting.front();
    waiting.pop_front();
    return job;
  }

  void Run(Job& job) {
    Paint(job);
    {
      const std::scoped_lock lock(mutex);
      job.isDone = true;
    }
    done.notify_all();
  }

  void Work(const std::stop_token& stop) {
    while (true) {
      Job* job = nullptr;
      {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
        job = waiting.front();
        waiting.pop_front();
      }
      Run(*job);
    }
  }

  /// Touched by the main thread only, in the order asked for.
  std::vector<std::unique_ptr<Job>> jobs;
  /// Jobs before this one have been handed to the painters.
  std::size_t started = 0;
  std::mutex mutex;
  std::deque<Job*> waiting;
  std::condition_variable_any wake;
  std::condition_variable done;
  std::vector<std::jthread> threads;
};

Painters& Shared() {
  static Painters painters;
  return painters;
}

}  // namespace

void Add(std::shared_ptr<const Artwork> artwork, const Rect& area, int width, int height, const Atlas::Place& place) {
  auto job = std::make_unique<Job>();
  job->artwork = std::move(artwork);
  job->area = area;
  job->width = width;
  job->height = height;
  job->place = place;
  Shared().Add(std::move(job), !Atlas::Shared().IsOverBudget());
}

void Settle() { Shared().Settle(); }

void ReportError(std::string message) {
  if (jobErrors) {
    jobErrors->push_back(std::move(message));
  } else {
    qm::ReportError(message);
  }
}

}  // namespace qm::PaintQueue
