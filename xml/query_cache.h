#pragma once
// Each thread that queries documents keeps its own compiled queries, since a compiled query
// carries the values of its last run. A thread that ends before the program (a worker) holds a
// ThreadQueryCache while it queries, and the cache goes with it; any other thread gets one that
// lives until the program ends.
//
// The cache is not a thread_local object with a destructor: MinGW's runtime runs such
// destructors after the ending thread's storage is freed, and a worker crashed at its end.
#include <memory>

namespace orv::xml {

struct QueryCache;

class ThreadQueryCache {
public:
    ThreadQueryCache();
    ~ThreadQueryCache();
    ThreadQueryCache(const ThreadQueryCache&) = delete;
    ThreadQueryCache& operator=(const ThreadQueryCache&) = delete;

private:
    std::unique_ptr<QueryCache> own_;
    QueryCache* outer_;
};

}  // namespace orv::xml
