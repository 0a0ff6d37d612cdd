#include "HPdfModuleLoader.h"

#include "platform/HExecutablePath.h"
#include "render/HPdfModuleEntry.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif
#include <string>
#include <system_error>

namespace {

// The module's function, or what kept it from loading.
struct Loaded {
    HPdfModuleEntry::Function function = nullptr;
    std::string problem;
};

Loaded Load() {
#ifdef _WIN32
    // The Windows build has no PDF module yet: say so rather than fail to load.
    return {nullptr, "cannot write PDF files: this Windows build of pl46 has no PDF writer; "
                     "print the report from PL46Win instead"};
#else
    // The program's own file, not a link to it (as /proc/self/exe is).
    std::error_code ec;
    const auto programDir =
        std::filesystem::canonical(HExecutablePath::Running(), ec).parent_path();
    std::string tried;
    for (const auto& path : HPdfModuleLoader::Candidates(programDir)) {
        // Kept loaded for the life of the process: Qt does not unload cleanly.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* why = ::dlerror();
            // The loader's text names the file and the reason.
            tried += "\n  " + (why != nullptr ? std::string(why) : path.string());
            continue;
        }
        if (void* entry = ::dlsym(module, HPdfModuleEntry::kSymbol)) {
            return {reinterpret_cast<HPdfModuleEntry::Function>(entry), {}};
        }
        tried += "\n  " + path.string() + ": no " + HPdfModuleEntry::kSymbol;
    }
    return {nullptr, std::string("cannot write PDF files: the PDF writer module ") +
                         PL46_PDF_MODULE + " could not be loaded; reinstall pl46, or build it " +
                         "with Qt 6 Gui present. Looked for:" + tried};
#endif
}

} // namespace

std::vector<std::filesystem::path>
HPdfModuleLoader::Candidates(const std::filesystem::path& programDir) {
    return {programDir / PL46_PDF_MODULE,
            programDir / ".." / PL46_PDF_MODULE_LIBDIR / "pl46" / PL46_PDF_MODULE};
}

HReportCommand::PdfWriter HPdfModuleLoader::Writer() {
    return [](const HReportLayout& layout, const std::string& path,
              HReportCommand::Paper paper) -> std::string {
        static const Loaded loaded = Load();
        if (loaded.function == nullptr) {
            return loaded.problem;
        }
        char problem[512] = {};
        if (loaded.function(layout, path.c_str(), paper == HReportCommand::Paper::Letter ? 1 : 0,
                            problem, sizeof problem) != 0) {
            return problem;
        }
        return {};
    };
}
