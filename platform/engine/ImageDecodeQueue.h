#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Image.h"

namespace engine {

// Internal to the engine: decodes image files on one long-lived worker thread,
// in the order they were asked for. Only the queue and the results cross
// threads, under one mutex; an image is touched by one thread at a time.
class ImageDecodeQueue {
  public:
    struct ReleaseImage {
        void operator()(Image* image) const { image->release(); }
    };
    using ImagePtr = std::unique_ptr<Image, ReleaseImage>;

    struct Result {
        std::string key;
        ImagePtr image;  // null when the file could not be read or decoded
    };

    ImageDecodeQueue() = default;
    ~ImageDecodeQueue();
    ImageDecodeQueue(const ImageDecodeQueue&) = delete;
    ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

    // `key` comes back with the result. The worker starts on the first push.
    void push(const std::string& key, const std::string& file);
    std::vector<Result> takeResults();
    // Blocks until every pushed file has a result.
    void waitUntilIdle();
    // Drops the queued files and unclaimed results, lets the file in progress
    // finish, and joins the worker. A later push starts a new one.
    void stop();

  private:
    struct Job {
        std::string key;
        std::string file;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable becameIdle_;
    std::deque<Job> jobs_;
    std::vector<Result> results_;
    std::thread worker_;
    bool decoding_ = false;
    bool stopping_ = false;
};

}  // namespace engine
