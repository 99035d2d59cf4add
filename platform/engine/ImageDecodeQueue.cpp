/*
 * Decodes image files on a worker thread and hands the results back in push order. push() queues a
 * job, run() turns it into a Result, and takeResults() collects what is finished without waiting.
 * The mutex guards the jobs, the results and both flags, but not worker_, so push() and stop()
 * must not run at the same time.
 */
#include "engine/ImageDecodeQueue.h"

namespace engine {

ImageDecodeQueue::~ImageDecodeQueue() {
    stop();
}

void ImageDecodeQueue::push(const std::string& key, const std::string& file) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({key, file});
    }
    if (!worker_.joinable())
        worker_ = std::thread(&ImageDecodeQueue::run, this);
    workAvailable_.notify_one();
}

std::vector<ImageDecodeQueue::Result> ImageDecodeQueue::takeResults() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Result> taken;
    taken.swap(results_);
    return taken;
}

void ImageDecodeQueue::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // run() sets decoding_ in the same locked block that removes the job, so a file in progress is
    // never mistaken for an idle queue.
    becameIdle_.wait(lock, [this] { return jobs_.empty() && !decoding_; });
}

void ImageDecodeQueue::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    workAvailable_.notify_all();
    if (worker_.joinable())
        worker_.join();
    // Declared outside the locked block, so the images are released after the mutex is free.
    std::vector<Result> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared only after the join; otherwise the old worker could miss the request and keep
        // waiting.
        stopping_ = false;
        dropped.swap(results_);
    }
    becameIdle_.notify_all();
}

void ImageDecodeQueue::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            decoding_ = true;
        }
        // Decoding runs without the lock, so push() and takeResults() are not held up by a slow
        // file.
        ImagePtr image(new Image());
        if (!image->initWithImageFile(job.file))
            image.reset();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            results_.push_back({std::move(job.key), std::move(image)});
            decoding_ = false;
        }
        becameIdle_.notify_all();
    }
}

}  // namespace engine
