#pragma once

#include "comm/HWorker.h"

#include <memory>
#include <utility>

// A worker thread that takes events of one type: Post hands one over, and
// OnEvent handles it on the thread. An event belongs to the worker once
// posted and is destroyed on the thread once handled.
template <typename Event> class HEventWorker : public HWorker {
  public:
    // False (and the event destroyed) when the thread does not run.
    bool Post(Event event) { return Queue(std::make_unique<Delivery>(*this, std::move(event))); }

  protected:
    virtual void OnEvent(Event& event) = 0;

  private:
    struct Delivery final : Job {
        Delivery(HEventWorker& to, Event what) : worker(to), event(std::move(what)) {}
        void Run() override { worker.OnEvent(event); }

        HEventWorker& worker;
        Event event;
    };
};
