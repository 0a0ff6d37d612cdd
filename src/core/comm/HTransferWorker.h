#pragma once

#include "comm/HCommParam.h"
#include "comm/HEventWorker.h"

#include <memory>

class HPL46Communication;

// Runs one transfer on a worker thread of its own, so that the window that
// shows it keeps painting. The worker owns the transfer, and its event is the
// transfer's record, both images included, so nothing it writes belongs to
// anyone else; what the window needs it copies from the observer's
// TransferFinished call.
//
// A worker is only ever ended through its Handle: the deleter detaches the
// observer (waiting for a call in progress), asks the transfer to stop and
// disposes of the worker without waiting. A thread stuck in a read is left
// to finish; the worker is destroyed once it has.
class HTransferWorker final : public HEventWorker<HCommParam> {
  public:
    struct Disposer {
        void operator()(HTransferWorker* worker) const;
    };
    using Handle = std::unique_ptr<HTransferWorker, Disposer>;

    // Starts the thread and hands it the transfer to run once.
    static Handle Start(std::unique_ptr<HPL46Communication> transfer, HCommParam record);

    HPL46Communication& Transfer() { return *m_transfer; }

  protected:
    void OnEvent(HCommParam& record) override;

  private:
    explicit HTransferWorker(std::unique_ptr<HPL46Communication> transfer);
    ~HTransferWorker() override;

    std::unique_ptr<HPL46Communication> m_transfer;
};
