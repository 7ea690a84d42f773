/*
 * Keeps art that no frame draws yet in a list and a lane of its own, and moves a job over to the
 * frame's once a raster is wanted. Finished jobs leave the list under the lock but are stored
 * after it is released, so that painting threads are not held up.
 */
#include <memory>
#include <mutex>
#include <vector>

#include "engine/render/Painters.h"

namespace qm::PaintQueue {

void Painters::AddAhead(std::unique_ptr<Job> job) {
  if (beforePainting) beforePainting();
  if (threads.empty()) {
    job->packs = false;
    return Add(std::move(job), false);
  }
  {
    const std::scoped_lock lock(mutex);
    aheadWaiting.InsertBySize(*job);
  }
  aheadJobs.push_back(std::move(job));
  wake.notify_all();
}

void Painters::Hurry(const Raster& raster) {
  auto wanted = aheadJobs.begin();
  while (wanted != aheadJobs.end() && (*wanted)->place.outline != raster.outline) ++wanted;
  if (wanted == aheadJobs.end()) return UnpackForTheFrame(raster);
  {
    const std::scoped_lock lock(mutex);
    // Unless its last band has begun packing it already: the renderer then unpacks it as it takes it.
    (*wanted)->packs = false;
    aheadWaiting.MoveFirst(**wanted, waiting);
  }
  // Its bands are with the painters already, so it joins the started jobs at the front: 2 started
  // of 3 become 3 of 4. Were `started` left at 2, `StartHeld` would queue a started job's bands
  // again.
  jobs.insert(jobs.begin(), std::move(*wanted));
  aheadJobs.erase(wanted);
  ++started;
}

void Painters::UnpackForTheFrame(const Raster& raster) {
  const std::vector<Texture::Patch>& patches = raster.texture->pendingPatches;
  if (patches.size() != 1 || !patches.front().packed) return;
  auto job = std::make_unique<Job>();
  job->unpacks = patches.front().packed;
  job->place = {raster.texture, 0, 0, job->unpacks->Width(), job->unpacks->Height()};
  // The packed size includes a border pixel on each side, which a job's size leaves out: 66 gives
  // 64.
  job->width = job->unpacks->Width() - 2;
  job->height = job->unpacks->Height() - 2;
  job->bands.resize(job->unpacks->BandCount());
  Add(std::move(job), !Atlas::Shared().IsOverBudget());
}

std::int64_t Painters::StoreAheadDone() {
  std::vector<std::unique_ptr<Job>> done;
  {
    const std::scoped_lock lock(mutex);
    // Goes before the loop, so that jobs whose last waiting bands are dropped here count as done
    // in it.
    aheadWaiting.DropLetGo();
    std::size_t kept = 0;
    for (std::unique_ptr<Job>& job : aheadJobs) {
      if (IsDone(*job)) {
        done.push_back(std::move(job));
      } else {
        aheadJobs[kept++] = std::move(job);
      }
    }
    aheadJobs.resize(kept);
  }
  std::int64_t painted = 0;
  for (const std::unique_ptr<Job>& job : done) {
    ReportErrorsOf(*job);
    painted += PixelsOf(*job);
    Store(*job);
  }
  return painted;
}

}  // namespace qm::PaintQueue
