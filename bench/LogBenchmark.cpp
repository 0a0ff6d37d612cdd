/*
 * Measures what the two logging calls cost when level 6 is switched off and when it is on. Each
 * benchmark builds a ScratchLog, which writes a log settings file into a new temporary directory,
 * makes that directory the working one and starts the log. When the benchmark ends, ScratchLog
 * ends the log, goes back to the previous directory and removes the scratch one. The settings file
 * is written and the directory entered before LogBegin, and LogEnd runs before the directory is
 * left.
 */
#include "log/HLogClient.h"
#include "log/HLogPrint.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// Starts the log in a scratch directory with channel 0 at the given level
// and puts everything back afterwards.
class ScratchLog {
  public:
    explicit ScratchLog(int level) : m_previous(std::filesystem::current_path()) {
        std::random_device random;
        // The random suffix keeps this directory apart from the directory of another run.
        m_dir =
            std::filesystem::temp_directory_path() / ("pl46-log-bench-" + std::to_string(random()));
        std::filesystem::create_directories(m_dir);
        std::ofstream(m_dir / "INI_LOG.ini")
            << "[LOG_INFO]\nDEF_LOG_NAME=bench.log\nLOG_LEVEL0=" << level << "\n";
        std::filesystem::current_path(m_dir);
        LogBegin();
    }
    ~ScratchLog() {
        LogEnd();
        std::filesystem::current_path(m_previous);
        std::error_code ec;
        // The error_code overload means a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(m_dir, ec);
    }
    ScratchLog(const ScratchLog&) = delete;
    ScratchLog& operator=(const ScratchLog&) = delete;

  private:
    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
};

class Client final : public HLogClient {
    std::string GetLogPrefix() const override { return "[Transfer]"; }
};

// What every function entry of the dialog family costs when level 6 is off.
void BM_LogDisabled(benchmark::State& state) {
    // At level 3, both level-6 calls in the loop take the disabled path.
    const ScratchLog log(3);
    const Client client;
    for (auto _ : state) {
        Print(client, 6, __FILE__, __LINE__, "%s", "FUNC_IN");
        LogPrint(6, 0, __FILE__, __LINE__, "[%s]%03d", "SendMessage", 1025);
    }
}
BENCHMARK(BM_LogDisabled);

void BM_LogEnabled(benchmark::State& state) {
    // At level 6, the same two calls as BM_LogDisabled take the enabled path, so the two results
    // can be compared.
    const ScratchLog log(6);
    const Client client;
    for (auto _ : state) {
        Print(client, 6, __FILE__, __LINE__, "%s", "FUNC_IN");
        LogPrint(6, 0, __FILE__, __LINE__, "[%s]%03d", "SendMessage", 1025);
    }
}
BENCHMARK(BM_LogEnabled);

} // namespace
