#include "comm/HTransferWorker.h"

#include "comm/HPL46Communication.h"

void HTransferWorker::Disposer::operator()(HTransferWorker* worker) const {
    worker->m_transfer->SetObserver(nullptr);
    worker->m_transfer->RequestCancel();
    // The window's thread never waits for a transfer to notice.
    worker->SetStopTimeout(std::chrono::milliseconds(0));
    Dispose(std::unique_ptr<HDlgBase>(worker));
}

HTransferWorker::Handle HTransferWorker::Start(std::unique_ptr<HPL46Communication> transfer,
                                               HCommParam record) {
    Handle worker(new HTransferWorker(std::move(transfer), std::move(record)));
    worker->StartThread();
    worker->PTMessage1(std::make_unique<HEventData>());
    return worker;
}

HTransferWorker::HTransferWorker(std::unique_ptr<HPL46Communication> transfer, HCommParam record)
    : m_transfer(std::move(transfer)), m_record(std::move(record)) {}

HTransferWorker::~HTransferWorker() {
    StopThread();
}

int HTransferWorker::OnEvent(HEventData&) {
    return m_transfer->Run(m_record);
}
