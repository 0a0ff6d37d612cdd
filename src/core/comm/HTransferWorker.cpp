/*
 * Start builds the worker, starts its thread and queues the record, so OnEvent runs the transfer
 * once on that thread. The Handle's Disposer detaches the observer and cancels the transfer, then
 * hands the worker to Dispose.
 */
#include "comm/HTransferWorker.h"

#include "comm/HPL46Communication.h"

void HTransferWorker::Disposer::operator()(HTransferWorker* worker) const {
    worker->m_transfer->SetObserver(nullptr);
    worker->m_transfer->RequestCancel();
    // The window's thread never waits for a transfer to notice.
    worker->SetStopTimeout(std::chrono::milliseconds(0));
    Dispose(std::unique_ptr<HWorker>(worker));
}

HTransferWorker::Handle HTransferWorker::Start(std::unique_ptr<HPL46Communication> transfer,
                                               HCommParam record) {
    Handle worker(new HTransferWorker(std::move(transfer)));
    // The thread has to run first, because Queue refuses jobs while no thread runs.
    worker->HWorker::Start();
    worker->Post(std::move(record));
    return worker;
}

HTransferWorker::HTransferWorker(std::unique_ptr<HPL46Communication> transfer)
    : m_transfer(std::move(transfer)) {}

HTransferWorker::~HTransferWorker() {
    Stop();
}

void HTransferWorker::OnEvent(HCommParam& record) {
    m_transfer->Run(record);
}
