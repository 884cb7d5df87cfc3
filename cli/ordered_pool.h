#pragma once
// A pool of threads that works on numbered items in parallel and hands the results back in
// their order, on the calling thread: what many files give is printed as the files were given,
// however long each takes.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace swatchcraft::cli {

// The threads to use when --jobs is not given: the processors this process may run on.
int DefaultJobs();

// Calls work(i) for every i in [0, count) on `jobs` threads, and deliver(i, result) on the
// calling thread in order of i, each as soon as it and every result before it are done. At most
// `ahead` results wait to be delivered, so a slow item does not let the others pile up.
template <class Work, class Deliver>
void RunInOrder(std::size_t count, int jobs, Work work, Deliver deliver, std::size_t ahead = 0) {
  using Result = decltype(work(std::size_t{}));
  const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), count);
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) deliver(i, work(i));
    return;
  }
  if (ahead == 0) ahead = threads * 4;
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::optional<Result>> done(count);
  std::size_t next = 0;       // the next item to take
  std::size_t delivered = 0;  // items handed back so far

  auto worker = [&] {
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return next == count || next < delivered + ahead; });
        if (next == count) return;
        i = next++;
      }
      Result result = work(i);
      {
        std::lock_guard held(lock);
        done[i].emplace(std::move(result));
      }
      changed.notify_all();
    }
  };
  std::vector<std::jthread> pool;
  pool.reserve(threads);
  for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(worker);

  for (std::size_t i = 0; i < count; ++i) {
    std::optional<Result> result;
    {
      std::unique_lock held(lock);
      changed.wait(held, [&] { return done[i].has_value(); });
      result = std::move(done[i]);
      done[i].reset();
      ++delivered;
    }
    changed.notify_all();
    deliver(i, std::move(*result));
  }
}

}  // namespace swatchcraft::cli
